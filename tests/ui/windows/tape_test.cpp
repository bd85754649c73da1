#include "window/tapecontrol.h"
#include "window/tapepanel.h"
#include "window/tfkalvex.h"
#include "widgets/bevelpanel.h"
#include "widgets/contrast.h"
#include "widgets/speedbutton.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

// The tape panel in the main window, at the screen scale the test is run
// with: Ctrl+T opens it beside the calculator and closes it again, the
// calculator takes every key and click meanwhile, and the panel's commands
// copy, recall and clear entries.
class TapeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void opensbesideandcloses();
    void keysandclicksreachthecalculator();
    void enterorDoubleclickrecalls();
    void copiesplaintext();
    void clearisundoneuntilthenextentry();
    void saysonceafileisnotatape();
    void saysanentrywasnotsaved();
    void savesarefusedentrylater();
    void readsanentryasasentence();
    void readableondarktheme();

private:
    std::unique_ptr<QTemporaryDir> state_;
};

namespace {

const QSize clientsize(368, 262);
constexpr int tapewidth = 320;

void opentape(TFkalvex &window)
{
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
}

TapePanel *panel(const TFkalvex &window)
{
    return window.tape()->panel();
}

int rows(const TFkalvex &window)
{
    return panel(window)->list()->model()->rowCount();
}

void clickrow(TapeList *list, int row, bool twice = false)
{
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // QTest sends a widget the double-click alone, the window system sends
    // it after the second press.
    if (twice) {
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    }
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

// 100 DM to euro, and the square root of 2.
void convertandroot(TFkalvex &window)
{
    QTest::keyClicks(&window, "100");
    QTest::mouseClick(window.kalvex, Qt::LeftButton);
    QTest::keyClicks(&window, "2@");
}

void show(TFkalvex &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

// Every test gets a state directory of its own, so that nothing reaches
// the tape of whoever runs the tests.
void TapeTest::init()
{
    state_ = std::make_unique<QTemporaryDir>();
    QVERIFY(state_->isValid());
    qputenv("XDG_STATE_HOME", state_->path().toLocal8Bit());
}

void TapeTest::opensbesideandcloses()
{
    TFkalvex window(',');
    show(window);
    QCOMPARE(window.centralWidget()->size(), clientsize);

    opentape(window);
    QVERIFY(panel(window)->isVisible());
    QCOMPARE(window.centralWidget()->size(), clientsize + QSize(tapewidth, 0));
    QCOMPARE(panel(window)->geometry(), QRect(QPoint(clientsize.width(), 0),
                                              QSize(tapewidth, clientsize.height())));
    QCOMPARE(window.display1->width(), clientsize.width());

    opentape(window);
    QVERIFY(!panel(window)->isVisible());
    QCOMPARE(window.centralWidget()->size(), clientsize);
    if (window.devicePixelRatio() != 1)
        return;
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture =
        QImage(QStringLiteral(KALVEX_WINDOW_PICTURE)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(drawn == picture);
}

void TapeTest::keysandclicksreachthecalculator()
{
    TFkalvex window(',');
    show(window);
    opentape(window);
    QTest::keyClicks(&window, "12,3+0,5=");
    QCOMPARE(window.display1->caption(), QStringLiteral("12,8 "));
    QCOMPARE(rows(window), 1);

    // With the keyboard in the list, what the list does not use still
    // reaches the calculator.
    TapeList *list = panel(window)->list();
    clickrow(list, 0);
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClicks(list, "7*2=");
    QCOMPARE(window.display1->caption(), QStringLiteral("14 "));
    QTest::keyClick(list, Qt::Key_Escape);
    QCOMPARE(window.display1->caption(), QStringLiteral("0 "));
    QTest::mouseClick(window.SpeedButton7, Qt::LeftButton);
    QCOMPARE(window.display1->caption(), QStringLiteral("7 "));
    QCOMPARE(rows(window), 2);
}

void TapeTest::enterorDoubleclickrecalls()
{
    TFkalvex window(',');
    show(window);
    opentape(window);
    QTest::keyClicks(&window, "12,3+0,5=7*2=");
    TapeList *list = panel(window)->list();
    clickrow(list, 0);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(window.display1->caption(), QStringLiteral("12,8 "));
    // The keyboard is back with the calculator: Enter is "=" again, which
    // repeats "* 2" on the recalled number.
    QCOMPARE(QApplication::focusWidget(), window.display1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window.display1->caption(), QStringLiteral("25,6 "));

    clickrow(list, 1, true);
    QCOMPARE(window.display1->caption(), QStringLiteral("14 "));
}

void TapeTest::copiesplaintext()
{
    TFkalvex window(',');
    show(window);
    opentape(window);
    convertandroot(window);

    panel(window)->findChild<QPushButton *>(QStringLiteral("copytape"))->click();
    QCOMPARE(clipboard(), QStringLiteral("100\tDM\t=\t51,13\tEUR\n√\t2\t=\t1,4142135623731\n"));

    TapeList *list = panel(window)->list();
    clickrow(list, 1);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard(), QStringLiteral("√\t2\t=\t1,4142135623731\n"));

    // With the keyboard at the calculator, Ctrl+C copies the display.
    window.setFocus();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard(), QStringLiteral("1,4142135623731 "));
}

void TapeTest::clearisundoneuntilthenextentry()
{
    TFkalvex window(',');
    show(window);
    opentape(window);
    QTest::keyClicks(&window, "1+1=");
    auto *clear = panel(window)->findChild<QPushButton *>(QStringLiteral("cleartape"));
    clear->click();
    QCOMPARE(rows(window), 0);
    QCOMPARE(clear->text(), QStringLiteral("Undo clear"));
    clear->click();
    QCOMPARE(rows(window), 1);
    QCOMPARE(clear->text(), QStringLiteral("Clear tape"));

    clear->click();
    QTest::keyClicks(&window, "=");
    QCOMPARE(clear->text(), QStringLiteral("Clear tape"));
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rows(window), 1);
    QCOMPARE(window.tape()->panel()->list()->model()->index(0, 0).data().toString(),
             QStringLiteral("2 + 1 = 3"));
}

void TapeTest::saysonceafileisnotatape()
{
    QDir(state_->path()).mkpath(QStringLiteral("kalvex"));
    QFile file(state_->filePath(QStringLiteral("kalvex/tape")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1\t+\t1\t=\t2\n\xff\xfe\n");
    file.close();

    TFkalvex window(',');
    show(window);
    window.loadtape();
    opentape(window);
    QCOMPARE(rows(window), 1);
    QVERIFY2(panel(window)->notice().contains(QStringLiteral("kept as tape-unreadable-")),
             qPrintable(panel(window)->notice()));
    opentape(window);
    opentape(window);
    QCOMPARE(panel(window)->notice(), QString());
}

// A state directory that cannot be made (a file stands in its place), as a
// read-only home refuses the entry.
void TapeTest::saysanentrywasnotsaved()
{
    QFile file(state_->filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_STATE_HOME", file.fileName().toLocal8Bit());

    TFkalvex window(',');
    show(window);
    window.loadtape();
    opentape(window);
    QTest::keyClicks(&window, "1+1=");
    QCOMPARE(rows(window), 1);
    QVERIFY2(panel(window)->notice().contains(QStringLiteral("could not be saved")),
             qPrintable(panel(window)->notice()));
}

// A full disk, which /dev/full is, takes no entry; once there is room
// again, the next entry brings the refused one along.
void TapeTest::savesarefusedentrylater()
{
    TFkalvex window(',');
    show(window);
    window.loadtape();
    opentape(window);
    const QString tape = state_->filePath(QStringLiteral("kalvex/tape"));
    QVERIFY(QDir(state_->path()).mkpath(QStringLiteral("kalvex")));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), tape));
    QTest::keyClicks(&window, "1+1=");
    QCOMPARE(rows(window), 1);
    QVERIFY2(panel(window)->notice().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
             qPrintable(panel(window)->notice()));

    QVERIFY(QFile::remove(tape));
    QTest::keyClicks(&window, "=");
    QCOMPARE(panel(window)->notice(), QString());
    QFile file(tape);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\n1\t+\t1\t=\t2\n2\t+\t1\t=\t3\n"));
}

void TapeTest::readsanentryasasentence()
{
    TFkalvex window(',');
    show(window);
    opentape(window);
    convertandroot(window);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(panel(window)->list());
    QVERIFY(list);
    QCOMPARE(list->childCount(), 2);
    QCOMPARE(list->child(0)->text(QAccessible::Name),
             QStringLiteral("100 DM equals 51,13 EUR"));
    QCOMPARE(list->child(1)->text(QAccessible::Name),
             QStringLiteral("square root of 2 equals 1,4142135623731"));
}

// The entries are drawn in the theme's text colour on its base colour.
void TapeTest::readableondarktheme()
{
    const QPalette before = QApplication::palette();
    QPalette dark(QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    QApplication::setPalette(dark);
    {
        TFkalvex window(',');
        show(window);
        opentape(window);
        QTest::keyClicks(&window, "12,3+0,5=");
        TapeList *list = panel(window)->list();
        const QImage image = list->viewport()->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        const QRect row = list->visualRect(list->model()->index(0, 0));
        double strongest = 1;
        for (int y = int(row.top() * scale); y < int(row.bottom() * scale); ++y)
            for (int x = 0; x < image.width(); ++x)
                strongest = std::max(strongest, contrastratio(image.pixelColor(x, y),
                                                              dark.color(QPalette::Base)));
        QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));
    }
    QApplication::setPalette(before);
}

QTEST_MAIN(TapeTest)
#include "tape_test.moc"
