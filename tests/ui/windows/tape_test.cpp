#include "window/tapecontrol.h"
#include "window/tapepanel.h"
#include "window/tfkalvex.h"
#include "widgets/bevelpanel.h"
#include "widgets/contrast.h"
#include "widgets/speedbutton.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLocale>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/resource.h>

// The tape panel in the main window, at the screen scale the test is run
// with: Ctrl+T opens it beside the calculator and closes it again, the
// calculator takes every key and click meanwhile, and the panel's commands
// copy, recall and clear entries.
class TapeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void opensbesideandcloses();
    void keysandclicksreachthecalculator();
    void enterorDoubleclickrecalls();
    void tabentersonthenewestentry();
    void contextmenufromthekeyboard_data();
    void contextmenufromthekeyboard();
    void menukeysworkinthelist();
    void copiesplaintext();
    void clearisundoneuntilthenextentry();
    void clearbeforereadingclearsthefile();
    void saysonceafileisnotatape_data();
    void saysonceafileisnotatape();
    void saysanentrywasnotsaved();
    void savesarefusedentrylater();
    void asksbeforequittingwithunsavedentries();
    void readsanentryasasentence();
    void readableondarktheme();

private:
    QTemporaryDir config_;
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

// A file size limit of nothing: the disk takes no more, until lifted.
class FileSizeLimit {
public:
    FileSizeLimit()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit none = before_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FileSizeLimit() { lift(); }
    void lift() { ::setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

void show(TFkalvex &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

// Settings of the tests' own, read from the first use on.
void TapeTest::initTestCase()
{
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
}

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
    // Escape in the list gives the keyboard back and clears nothing; at
    // the calculator it clears everything.
    QTest::keyClick(list, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), window.display1);
    QCOMPARE(window.display1->caption(), QStringLiteral("14 "));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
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

// A screen reader reads the entry the keyboard comes in on: the newest,
// also when another was chosen before.
void TapeTest::tabentersonthenewestentry()
{
    TFkalvex window(',');
    show(window);
    opentape(window);
    QTest::keyClicks(&window, "1+2=3+4=");
    TapeList *list = panel(window)->list();
    clickrow(list, 0);
    QTest::keyClick(list, Qt::Key_Escape);
    QTest::keyClicks(&window, "5+6=");
    QCOMPARE(QApplication::focusWidget(), window.display1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentIndex().row(), 2);
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->currentIndex().row(), 0);
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentIndex().row(), 2);
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->child(2)->text(QAccessible::Name),
             QStringLiteral("5 plus 6 equals 11"));
}

void TapeTest::contextmenufromthekeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Menu") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
}

// The menu opens on the entry with its first command chosen, the copy and
// clear commands first, each with its key.
void TapeTest::contextmenufromthekeyboard()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TFkalvex window(',');
    show(window);
    opentape(window);
    QTest::keyClicks(&window, "1+2=");
    TapeList *list = panel(window)->list();
    list->setFocus(Qt::TabFocusReason);

    QStringList entries;
    QString chosen;
    QTimer::singleShot(0, list, [&] {
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QTRY_VERIFY(menu->activeAction());
        chosen = menu->activeAction()->text();
        for (QAction *action : menu->actions())
            entries << action->text() + QLatin1Char('\t') +
                           action->shortcut().toString(QKeySequence::PortableText);
        menu->close();
    });
    QTest::keyClick(list, Qt::Key(key), modifiers);
    QCOMPARE(entries.mid(0, 4), (QStringList{"Copy\tCtrl+C", "Copy all\tCtrl+Shift+C",
                                             "Clear tape\tCtrl+Shift+Backspace",
                                             "Undo clear\tCtrl+Z"}));
    QCOMPARE(chosen, QStringLiteral("Copy"));
    // Closed, it leaves the keyboard in the list, where it was.
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QCOMPARE(window.display1->caption(), QStringLiteral("3 "));
}

void TapeTest::menukeysworkinthelist()
{
    TFkalvex window(',');
    show(window);
    opentape(window);
    QTest::keyClicks(&window, "1+2=3+4=");
    TapeList *list = panel(window)->list();
    clickrow(list, 0);
    // Copy all, though one entry is chosen: as the Copy tape button does.
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString whole = clipboard();
    QGuiApplication::clipboard()->clear();
    panel(window)->findChild<QPushButton *>(QStringLiteral("copytape"))->click();
    QCOMPARE(whole, clipboard());
    QCOMPARE(whole.count(QLatin1Char('\n')), 2);
    QTest::keyClick(list, Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(rows(window), 0);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rows(window), 2);
    // Neither key reaches the calculator.
    QCOMPARE(window.display1->caption(), QStringLiteral("7 "));
}

void TapeTest::copiesplaintext()
{
    TFkalvex window(',');
    show(window);
    opentape(window);
    convertandroot(window);

    panel(window)->findChild<QPushButton *>(QStringLiteral("copytape"))->click();
    // A row each of calculation, result and unit, so that a spreadsheet
    // finds every result in one column.
    QCOMPARE(clipboard(), QStringLiteral("100 DM =\t51,13\tEUR\n√ 2 =\t1,4142135623731\t\n"));

    TapeList *list = panel(window)->list();
    clickrow(list, 1);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard(), QStringLiteral("√ 2 =\t1,4142135623731\t\n"));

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

// Clear tape before the file has been read clears what the file holds,
// and Undo gives back the earlier runs' entries with this run's.
void TapeTest::clearbeforereadingclearsthefile()
{
    QDir(state_->path()).mkpath(QStringLiteral("kalvex"));
    QFile file(state_->filePath(QStringLiteral("kalvex/tape")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1\t+\t1\t=\t2\n");
    file.close();

    TFkalvex window(',');
    show(window);
    opentape(window);
    QTest::keyClicks(&window, "2+2=");
    auto *clear = panel(window)->findChild<QPushButton *>(QStringLiteral("cleartape"));
    clear->click();
    QCOMPARE(rows(window), 0);
    QCOMPARE(QFileInfo(file).size(), 0);
    clear->click();
    QCOMPARE(rows(window), 2);
    QCOMPARE(panel(window)->list()->model()->index(0, 0).data().toString(),
             QStringLiteral("1 + 1 = 2"));
    QCOMPARE(panel(window)->list()->model()->index(1, 0).data().toString(),
             QStringLiteral("2 + 2 = 4"));
}

void TapeTest::saysonceafileisnotatape_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("notice");
    QTest::newRow("no line is an entry") << QByteArray("\xff\xfe\n") << 0
                                         << QStringLiteral("kept as tape-unreadable-");
    QTest::newRow("one line is none") << QByteArray("1\t+\t1\t=\t2\n\xff\xfe\n") << 1
                                      << QStringLiteral("passed over");
}

void TapeTest::saysonceafileisnotatape()
{
    QFETCH(QByteArray, text);
    QDir(state_->path()).mkpath(QStringLiteral("kalvex"));
    QFile file(state_->filePath(QStringLiteral("kalvex/tape")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    TFkalvex window(',');
    show(window);
    window.loadtape();
    opentape(window);
    QTEST(rows(window), "entries");
    QFETCH(QString, notice);
    QVERIFY2(panel(window)->notice().contains(notice), qPrintable(panel(window)->notice()));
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

// A disk that takes no more, as a file size limit makes it: the entry
// waits, and once there is room again the next one brings it along.
void TapeTest::savesarefusedentrylater()
{
    TFkalvex window(',');
    show(window);
    window.loadtape();
    opentape(window);
    FileSizeLimit full;
    QTest::keyClicks(&window, "1+1=");
    QCOMPARE(rows(window), 1);
    QVERIFY2(panel(window)->notice().contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(panel(window)->notice()));

    full.lift();
    QTest::keyClicks(&window, "=");
    QCOMPARE(panel(window)->notice(), QString());
    QFile file(state_->filePath(QStringLiteral("kalvex/tape")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    QVERIFY2(QRegularExpression(QStringLiteral("^\n[-0-9T:Z]+\t1 \\+ 1\t=\t2\t\t\n"
                                               "[-0-9T:Z]+\t2 \\+ 1\t=\t3\t\t\n$"))
                 .match(written)
                 .hasMatch(),
             qPrintable(written));
}

// Quitting with an entry unsaved asks first: Cancel stays, Try again saves
// it once there is room, Quit anyway gives it up.
void TapeTest::asksbeforequittingwithunsavedentries()
{
    TFkalvex window(',');
    show(window);
    window.loadtape();
    FileSizeLimit full;
    QTest::keyClicks(&window, "1+1=");

    const auto answer = [](const QString &button, const std::function<void()> &before = {}) {
        auto *timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [=] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            timer->deleteLater();
            QVERIFY2(box->text().contains(QStringLiteral("could not be saved")),
                     qPrintable(box->text()));
            if (before)
                before();
            for (QAbstractButton *choice : box->buttons())
                if (choice->text() == button)
                    choice->click();
        });
        timer->start(10);
    };
    answer(QStringLiteral("Cancel"));
    QVERIFY(!window.tape()->mayquit());
    answer(QStringLiteral("Quit anyway"));
    QVERIFY(window.tape()->mayquit());
    answer(QStringLiteral("Try again"), [&] { full.lift(); });
    QVERIFY(window.tape()->mayquit());
    QFile file(state_->filePath(QStringLiteral("kalvex/tape")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("1 + 1\t=\t2"));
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
    // The first entry of the tape is read after its heading.
    const QString first = list->child(0)->text(QAccessible::Name);
    QVERIFY2(first.startsWith(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)) &&
                 first.endsWith(QStringLiteral(". 100 DM equals 51,13 EUR")),
             qPrintable(first));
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
