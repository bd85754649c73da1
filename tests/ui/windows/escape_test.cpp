/*
 * Throws from a widget's mouse press and checks that the failure ends in a message box while the
 * program goes on. Each row supplies the throwing function and the text expected in the box.
 * Target runs that function when pressed, and runwithbox performs the press and returns what the
 * box showed.
 */
#include "app/failurereport.h"
#include "app/kalvexapplication.h"
#include "messagebox.h"
#include "numtext/numtext.h"

#include <QTest>

#include <stdexcept>

// Failures that escape an event handler through Qt's event dispatch, the
// last resort behind the handlers' own guard.
class EscapeTest : public QObject {
    Q_OBJECT

private slots:
    void escapedfailureshownandprogramgoeson_data();
    void escapedfailureshownandprogramgoeson();
};

void EscapeTest::escapedfailureshownandprogramgoeson_data()
{
    QTest::addColumn<std::function<void()>>("fail");
    QTest::addColumn<QString>("text");
    // The texts close with a full stop that the thrown message lacks, as "kaputt" becomes
    // "kaputt." below.
    QTest::newRow("conversion failure") << std::function<void()>([] {
        throw numtext::EConvertError("-");
    }) << QString::fromUtf8("'-' ist kein gültiger Fließkommawert.");
    QTest::newRow("arithmetic fault") << std::function<void()>([] {
        throw numtext::EZeroDivide();
    }) << failuremessage(QString::fromUtf8(numtext::EZeroDivide().what()));
    QTest::newRow("library failure") << std::function<void()>([] {
        throw std::runtime_error("kaputt");
    }) << "kaputt.";
    // An int is no std::exception and has no message to show, so a fixed text stands in.
    QTest::newRow("unknown failure") << std::function<void()>([] { throw 42; })
                                     << "Unbekannter Fehler.";
}

void EscapeTest::escapedfailureshownandprogramgoeson()
{
    QFETCH(std::function<void()>, fail);
    QFETCH(QString, text);

    Target target;
    target.resize(50, 50);
    target.show();
    target.onpress = fail;

    const Shown shown = runwithbox([&] { QTest::mousePress(&target, Qt::LeftButton); });
    QTest::mouseRelease(&target, Qt::LeftButton);
    QVERIFY(shown.seen);
    QCOMPARE(shown.title, applicationtitle(QCoreApplication::applicationFilePath()));
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.buttons.size(), 1);

    // The program goes on with the next event.
    target.onpress = nullptr;
    QTest::mouseClick(&target, Qt::LeftButton);
    // The press that failed was counted as well: 1 + 1 = 2.
    QCOMPARE(target.presses, 2);
}

int main(int argc, char *argv[])
{
    // QTEST_MAIN would make a plain application object; here events must pass through the
    // program's own.
    KalvexApplication application(argc, argv);
    EscapeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "escape_test.moc"
