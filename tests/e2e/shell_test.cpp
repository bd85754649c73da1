/*
 * Checks the title made from the program path, the period added to messages, and the box that
 * reports a failure. A test hands its action to runwithbox, which queues a timer before running
 * it; the timer fires while the box is open, copies its contents into a Shown and presses OK, so
 * that the action can return. Target supplies a real mouse handler for an exception to escape
 * from. The tests share the one KalvexApplication made in main and reach it through qApp.
 */
#include "app/failurereport.h"
#include "app/kalvexapplication.h"
#include "numtext/numtext.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// A widget whose mouse press runs whatever the test gives it, so that a
// failure can escape a real event handler.
class Target : public QWidget {
public:
    std::function<void()> onpress;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        // Counted before onpress runs, so a press whose handler throws still counts.
        ++presses;
        if (onpress)
            onpress();
    }
};

// What the message box showed, taken while it is open, before OK closes it.
struct Shown {
    // Stays false when no message box was open, which tells that case from a box with empty texts.
    bool seen = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void titlefromprogramfile_data();
    void titlefromprogramfile();
    void periodappended_data();
    void periodappended();
    void escapedfailureshownandprogramgoeson_data();
    void escapedfailureshownandprogramgoeson();
    void reportedmessageisplaintext();
    void reportreleasesmousecapture();

private:
    Shown runwithbox(const std::function<void()> &action);
};

void ShellTest::titlefromprogramfile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed program") << "/usr/bin/kalvex" << "kalvex";
    // The first letter keeps its case and the rest become small: KALVEX.EXE is cut to KALVEX, then
    // gives Kalvex.
    QTest::newRow("upper case after the first") << "/opt/KALVEX.EXE" << "Kalvex";
    QTest::newRow("cut at the first dot") << "/tmp/Kal.v.ex" << "Kal";
    QTest::newRow("dots in the directory do not count") << "/home/a.b/kalVEX" << "kalvex";
    QTest::newRow("no directory") << "KalVex.bin" << "Kalvex";
    QTest::newRow("letters beyond ASCII") << "/x/ÄRGER.sh" << "Ärger";
}

void ShellTest::titlefromprogramfile()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationtitle(path), title);
}

void ShellTest::periodappended_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Division durch Null" << "Division durch Null.";
    QTest::newRow("already a period") << "Ende." << "Ende.";
    // The last character decides by its code: '!' (0x21), the quote (0x27) and '-' (0x2D) lie
    // below '.' (0x2E) and get no period, while '/' (0x2F) lies just above and gets one.
    QTest::newRow("exclamation sorts before") << "Fehler!" << "Fehler!";
    QTest::newRow("minus sorts before") << "Wert -" << "Wert -";
    QTest::newRow("quote sorts before") << "'1,5'" << "'1,5'";
    QTest::newRow("slash sorts after") << "a/" << "a/.";
    QTest::newRow("digit") << "Fehler 1" << "Fehler 1.";
    QTest::newRow("umlaut") << "gültig ü" << "gültig ü.";
    QTest::newRow("empty message") << "" << "";
}

void ShellTest::periodappended()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(failuremessage(message), shown);
}

Shown ShellTest::runwithbox(const std::function<void()> &action)
{
    // The timer's lambda holds a share of this, so it can still write safely if it fires after the
    // function has returned.
    auto shown = std::make_shared<Shown>();
    // Must be queued before the action, which does not return while the box is open; the box's own
    // event loop then runs the timer.
    QTimer::singleShot(0, qApp, [shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown->seen = true;
        shown->title = box->windowTitle();
        shown->text = box->text();
        shown->format = box->textFormat();
        shown->icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            shown->buttons << button->text();
        // Comes last, because the click closes the box that the lines above read from.
        box->button(QMessageBox::Ok)->click();
    });
    action();
    return *shown;
}

void ShellTest::escapedfailureshownandprogramgoeson_data()
{
    QTest::addColumn<std::function<void()>>("fail");
    QTest::addColumn<QString>("text");
    // The std::function is spelled out because a row's value must have exactly its column's type,
    // and a bare lambda has a type of its own.
    QTest::newRow("conversion failure") << std::function<void()>([] {
        throw numtext::EConvertError("-");
    }) << QString::fromUtf8("'-' ist kein gültiger Fließkommawert.");
    // The expected text comes from the exception's own what(), so this row checks how the failure
    // reaches the box, not its wording.
    QTest::newRow("arithmetic fault") << std::function<void()>([] {
        throw numtext::EZeroDivide();
    }) << failuremessage(QString::fromUtf8(numtext::EZeroDivide().what()));
    QTest::newRow("library failure") << std::function<void()>([] {
        throw std::runtime_error("kaputt");
    }) << "kaputt.";
    QTest::newRow("unknown failure") << std::function<void()>([] { throw 42; })
                                     << "Unbekannter Fehler.";
}

void ShellTest::escapedfailureshownandprogramgoeson()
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
    // One press threw and the click made the other; a count of 1 would mean that events stopped
    // arriving after the failure.
    QCOMPARE(target.presses, 2);
}

void ShellTest::reportedmessageisplaintext()
{
    // Messages quote what the user typed; markup in them must show as typed.
    const QString message = QStringLiteral("'<b>1</b><img src=x>' ist kein gültiger Fließkommawert");
    const Shown shown = runwithbox([&] { static_cast<KalvexApplication *>(qApp)->reportfailure(message); });
    QVERIFY(shown.seen);
    QCOMPARE(shown.format, Qt::PlainText);
    QCOMPARE(shown.text, message + QLatin1Char('.'));
}

void ShellTest::reportreleasesmousecapture()
{
    Target target;
    target.resize(50, 50);
    target.show();
    // A widget that still held the mouse would receive the clicks meant for the box, so reporting
    // has to end the grab.
    target.grabMouse();
    QCOMPARE(QWidget::mouseGrabber(), &target);

    const Shown shown = runwithbox([] { static_cast<KalvexApplication *>(qApp)->reportfailure("x"); });
    QVERIFY(shown.seen);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

int main(int argc, char *argv[])
{
    // Must exist before a widget is made, and must be of this class, since the tests cast qApp to
    // it.
    KalvexApplication application(argc, argv);
    ShellTest test;
    // qExec returns the number of failed tests, so the exit status is zero when they pass.
    return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"
