/*
 * Checks how the application derives its title from the program's path, finishes a failure message
 * and reports it in a message box. The two text functions are tested from tables, and the report
 * tests then expect their results in a real box, which runwithbox() reads and closes. These tests
 * need the running application to be a KalvexApplication, so the program has a main function of
 * its own.
 */
#include "app/failurereport.h"
#include "app/kalvexapplication.h"
#include "messagebox.h"

#include <QFileInfo>
#include <QTest>

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void titlefromprogramfile_data();
    void titlefromprogramfile();
    void periodappended_data();
    void periodappended();
    void reportshowsplaintextinstopbox();
    void reportreleasesmousecapture();
    void desktopfilenameisthedesktopentry();
};

void ShellTest::titlefromprogramfile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed program") << "/usr/bin/kalvex" << "kalvex";
    // The first letter is kept as it stands and the rest become lower case, which is why the row
    // above stays entirely lower case.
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
    // A period is added only after a character whose code is higher than the period's own.
    // Exclamation mark, quote and minus lie below it, while the slash, the very next code, and
    // digits and letters lie above.
    QTest::newRow("exclamation sorts before") << "Fehler!" << "Fehler!";
    QTest::newRow("minus sorts before") << "Wert -" << "Wert -";
    QTest::newRow("quote sorts before") << "'1,5'" << "'1,5'";
    QTest::newRow("slash sorts after") << "a/" << "a/.";
    QTest::newRow("digit") << "Fehler 1" << "Fehler 1.";
    QTest::newRow("umlaut") << "gültig ü" << "gültig ü.";
    // There is no last character to judge, so nothing is added.
    QTest::newRow("empty message") << "" << "";
}

void ShellTest::periodappended()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(failuremessage(message), shown);
}

void ShellTest::reportshowsplaintextinstopbox()
{
    // Messages quote what the user typed; markup in them must show as typed.
    const QString message = QStringLiteral("'<b>1</b><img src=x>' ist kein gültiger Fließkommawert");
    // runwithbox() queues its reader before the report starts, so the reader runs inside the box's
    // own event loop. The cast relies on main() having created this type.
    const Shown shown = runwithbox([&] { static_cast<KalvexApplication *>(qApp)->reportfailure(message); });
    QVERIFY(shown.seen);
    QCOMPARE(shown.title, applicationtitle(QCoreApplication::applicationFilePath()));
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.buttons.size(), 1);
    QCOMPARE(shown.format, Qt::PlainText);
    // The message ends in a letter, so it gains a period just as in periodappended_data().
    QCOMPARE(shown.text, message + QLatin1Char('.'));
}

void ShellTest::reportreleasesmousecapture()
{
    Target target;
    target.resize(50, 50);
    target.show();
    target.grabMouse();
    // Makes sure the capture was really held; otherwise the last check would pass without showing
    // anything.
    QCOMPARE(QWidget::mouseGrabber(), &target);

    const Shown shown = runwithbox([] { static_cast<KalvexApplication *>(qApp)->reportfailure("x"); });
    QVERIFY(shown.seen);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

void ShellTest::desktopfilenameisthedesktopentry()
{
    // What a Wayland compositor matches the window with its menu entry by.
    QCOMPARE(QGuiApplication::desktopFileName(), QFileInfo(DESKTOP_ENTRY).completeBaseName());
}

int main(int argc, char *argv[])
{
    // QTEST_MAIN would create a plain QApplication, and the casts of qApp in the report tests
    // would then be invalid.
    KalvexApplication application(argc, argv);
    ShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"
