/*
 * Drives the calculator window by mouse, keyboard, menu and resting pointer, and checks what the
 * display, the clipboard, the menu bar and the hints show. Qt Test calls init before each test and
 * each data row and cleanup after it, so each starts with a new, active window using a comma. Most
 * tests send their input through type() or QTest and then compare caption(), closing blank
 * included. Failures in a handler are watched through the handlerfailed signal, and menu commands
 * through their actions or a SelfClosingBox set in place of the about box.
 */
#include "selfclosingbox.h"
#include "window/tfkalvex.h"
#include "widgets/bevelpanel.h"
#include "widgets/hintdisplay.h"
#include "widgets/hintwindow.h"
#include "widgets/speedbutton.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

namespace {

QString caption(const TFkalvex &window)
{
    return window.display1->caption();
}

// Counts the presses of one key that reach the window's own key handling.
class KeyPressCounter : public QObject {
public:
    explicit KeyPressCounter(Qt::Key key) : key_(key) {}
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A key used up as a shortcut does not arrive here as a KeyPress, so a count of 0 shows
        // that it was used up.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == key_)
            ++count;
        // False lets the event go on, so counting does not change what the window does with the
        // key.
        return false;
    }

private:
    Qt::Key key_;
};

// Types a row of keys: plain characters, and named keys in braces. They
// go where the keyboard's keys go, to the window's focus widget.
void type(QWidget *window, const QString &keys)
{
    // Without a focus widget the keys go to the window itself.
    if (QWidget *focus = window->focusWidget())
        window = focus;
    // Built on the first call and shared by later ones. Names are matched exactly, so a name used
    // in braces has to be listed here.
    static const QMap<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> named{
        {"Return", {Qt::Key_Return, Qt::NoModifier}},
        {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"Esc", {Qt::Key_Escape, Qt::NoModifier}},
        {"Back", {Qt::Key_Backspace, Qt::NoModifier}},
        {"Del", {Qt::Key_Delete, Qt::NoModifier}},
        {"ShiftDel", {Qt::Key_Delete, Qt::ShiftModifier}},
        {"CtrlDel", {Qt::Key_Delete, Qt::ControlModifier}},
        {"AltDel", {Qt::Key_Delete, Qt::AltModifier}},
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"Alt5", {Qt::Key_5, Qt::AltModifier}},
        {"F12", {Qt::Key_F12, Qt::NoModifier}},
    };
    // In "12{Back}" the brace is at 2 and its partner at 7, so mid(3, 4) gives "Back"; i moves to
    // 7 and the loop's own step passes the closing brace. An opening brace needs a closing one.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] == '{') {
            const qsizetype end = keys.indexOf('}', i);
            const auto key = named.value(keys.mid(i + 1, end - i - 1));
            QTest::keyClick(window, key.first, key.second);
            i = end;
        } else {
            // Only Latin-1 characters can be typed this way.
            QTest::keyClick(window, keys[i].toLatin1());
        }
    }
}

} // namespace

class InputTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clicks_data();
    void clicks();
    void doubleclickcountstwice();
    void disabledrecallignoresclicks();
    void buttonsreachtheircalculatoroperations_data();
    void buttonsreachtheircalculatoroperations();
    void failureisreportednotthrown();

    void keys_data();
    void keys();
    void periodinsertsthelocaleseparator();
    void ctrlc_data();
    void ctrlc();
    void copyinerrorstate();

    void menubar();
    void menubarfitsatlargerfonts_data();
    void menubarfitsatlargerfonts();
    void blankentriesdonothing();
    void arrowkeysstepoverblankentries();
    void mnemonics();

    void hintsshowonrestingpointer();
    void hintposition_data();
    void hintposition();

private:
    // Kept out of the private slots, where Qt Test would take it for a test. It lets a test have a
    // window with another separator than the one init chose.
    void open(char decimalsep);

    // Owned by the test: open makes it, cleanup deletes it, and it is null in between.
    TFkalvex *window = nullptr;
};

void InputTest::init()
{
    open(',');
}

void InputTest::open(char decimalsep)
{
    // Overwrites the pointer without deleting, so an earlier window has to go through cleanup
    // first.
    window = new TFkalvex(decimalsep);
    window->show();
    window->activateWindow();
    // The focus check below needs this wait, as an inactive window's child is not the
    // application's focus widget.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The display holds the focus, so that screen readers follow it; the
    // keys typed there are the window's.
    QCOMPARE(QApplication::focusWidget(), window->display1);
}

void InputTest::cleanup()
{
    delete window;
    // With the pointer null, another cleanup without an open in between deletes nothing.
    window = nullptr;
}

void InputTest::clicks_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("shown");
    // A press counts when the left button goes down and comes up inside. Where the button is let
    // go decides, not the way there, so leaving and coming back still types the 7.
    QTest::newRow("click") << "click" << "7 ";
    QTest::newRow("release outside") << "release outside" << "0 ";
    QTest::newRow("out and back in") << "out and back in" << "7 ";
    QTest::newRow("right button") << "right" << "0 ";
    QTest::newRow("middle button") << "middle" << "0 ";
    // Only the buttons press keys.
    QTest::newRow("display and key pad") << "display and key pad" << "5 ";
}

void InputTest::clicks()
{
    QFETCH(QString, gesture);
    QFETCH(QString, shown);
    SpeedButton *seven = window->SpeedButton7;
    // Both points are in the button's own coordinates; the second lies below its lower edge, as
    // the checks of isDown confirm.
    const QPoint inside(15, 12);
    const QPoint outside(15, 60);
    if (gesture == "click") {
        QTest::mouseClick(seven, Qt::LeftButton, {}, inside);
    } else if (gesture == "release outside") {
        QTest::mousePress(seven, Qt::LeftButton, {}, inside);
        QTest::mouseMove(seven, outside);
        QVERIFY(!seven->isDown());
        QTest::mouseRelease(seven, Qt::LeftButton, {}, outside);
    } else if (gesture == "out and back in") {
        // The button follows the pointer while held: down inside, up outside, down again on
        // return. Each change is checked before the release.
        QTest::mousePress(seven, Qt::LeftButton, {}, inside);
        QVERIFY(seven->isDown());
        QTest::mouseMove(seven, outside);
        QVERIFY(!seven->isDown());
        QTest::mouseMove(seven, inside);
        QVERIFY(seven->isDown());
        QTest::mouseRelease(seven, Qt::LeftButton, {}, inside);
    } else if (gesture == "right") {
        QTest::mouseClick(seven, Qt::RightButton, {}, inside);
    } else if (gesture == "middle") {
        QTest::mouseClick(seven, Qt::MiddleButton, {}, inside);
    } else if (gesture == "display and key pad") {
        // The 5 is typed first so that a stray press would show, as another digit or a cleared
        // display.
        type(window, "5");
        QTest::mouseClick(window->display1, Qt::LeftButton);
        QTest::mouseClick(window->Panel2, Qt::LeftButton, {}, QPoint(8, 8));
    }
    // No gesture may leave the button looking pressed, whether it counted or not.
    QVERIFY(!seven->isDown());
    QCOMPARE(caption(*window), shown);
}

void InputTest::doubleclickcountstwice()
{
    // What a widget receives for a double-click: the second press comes as
    // a double-click event.
    SpeedButton *seven = window->SpeedButton7;
    const QPointF at(15, 12);
    const QPointF global = seven->mapToGlobal(at);
    // The order matters: the third event stands where a second press would. A button that handled
    // only plain presses would show 7 and not 77.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // A mouse event reports the buttons held after it, so on a release the left one is no
        // longer among them.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(seven, &event);
    }
    QCOMPARE(caption(*window), QString("77 "));
}

void InputTest::disabledrecallignoresclicks()
{
    // Storing the 5 and then clearing the memory leaves btnmr disabled. The 8 makes the last click
    // telling: a recall of any sort would replace it.
    type(window, "5");
    QTest::mouseClick(window->btnms, Qt::LeftButton);
    QTest::mouseClick(window->btnmc, Qt::LeftButton);
    QVERIFY(!window->btnmr->isEnabled());
    type(window, "8");
    QTest::mouseClick(window->btnmr, Qt::LeftButton);
    QCOMPARE(caption(*window), QString("8 "));
}

void InputTest::buttonsreachtheircalculatoroperations_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("shown");
    // The rows click buttons by object name, one after the other, so each button's wiring is
    // tested along with the operation behind it.
    QTest::newRow("digits, comma, operators, equals")
        << QStringList{"SpeedButton1", "btncomma", "SpeedButton5", "btnplus", "SpeedButton2",
                       "btnequals"}
        << "3,5 ";
    QTest::newRow("minus") << QStringList{"SpeedButton9", "btnminus", "SpeedButton4",
                                          "btnequals"}
                           << "5 ";
    QTest::newRow("times") << QStringList{"SpeedButton6", "btnmultiply", "SpeedButton8",
                                          "btnequals"}
                           << "48 ";
    QTest::newRow("divided by") << QStringList{"SpeedButton3", "btndivide", "SpeedButton4",
                                               "btnequals"}
                                << "0,75 ";
    // Percent takes 10 % of the 200 entered before and shows that share, 20, not the sum 220.
    QTest::newRow("percent") << QStringList{"SpeedButton2", "SpeedButton0", "SpeedButton0",
                                            "btnplus", "SpeedButton1", "SpeedButton0",
                                            "btnprozent"}
                             << "20 ";
    QTest::newRow("square root") << QStringList{"SpeedButton4", "SpeedButton9",
                                                "btnsquareroot"}
                                 << "7 ";
    QTest::newRow("change sign") << QStringList{"SpeedButton4", "btnneg"} << "-4 ";
    QTest::newRow("backspace") << QStringList{"SpeedButton4", "SpeedButton2", "backspace"}
                               << "4 ";
    // Clearing the entry drops the 2 but keeps the 4 and the plus, so 4 + 1 = 5. The full clear in
    // the next row leaves 0.
    QTest::newRow("clear entry") << QStringList{"SpeedButton4", "btnplus", "SpeedButton2",
                                                "btnce", "SpeedButton1", "btnequals"}
                                 << "5 ";
    QTest::newRow("clear") << QStringList{"SpeedButton4", "btnplus", "SpeedButton2", "btnclear"}
                           << "0 ";
    // At 1,95583 DM to the euro, 1 DM is 0,511 euro, shown as 0,51; in the next row 1 euro is
    // 1,95583 DM, shown as 1,96.
    QTest::newRow("DM to euro") << QStringList{"SpeedButton1", "kalvex"} << "0,51 ";
    QTest::newRow("euro to DM") << QStringList{"SpeedButton1", "eurodm"} << "1,96 ";
    // 2,346 goes to 2,35 at two places, and 2,6 in the next row to 3 as a whole number.
    QTest::newRow("round to cents")
        << QStringList{"SpeedButton2", "btncomma", "SpeedButton3", "SpeedButton4",
                       "SpeedButton6", "btnround1"}
        << "2,35 ";
    QTest::newRow("round to whole number")
        << QStringList{"SpeedButton2", "btncomma", "SpeedButton6", "btnround2"} << "3 ";
    // The entry is cleared between store and recall, so the 6 can only come from the memory.
    QTest::newRow("memory store, clear entry, recall")
        << QStringList{"SpeedButton6", "btnms", "btnce", "btnmr"} << "6 ";
    // 6 is stored and 2 added to it there. The recall shows 8, although 2 was the last number
    // entered.
    QTest::newRow("memory add") << QStringList{"SpeedButton6", "btnms", "SpeedButton2",
                                               "btnmplus", "btnmr"}
                                << "8 ";
}

void InputTest::buttonsreachtheircalculatoroperations()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, shown);
    for (const QString &name : buttons) {
        auto *button = window->findChild<SpeedButton *>(name);
        // The message names the button that was not found, since a row clicks several.
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(caption(*window), shown);
}

void InputTest::failureisreportednotthrown()
{
    // Must be listening before the failing click, as a spy records only later signals.
    QSignalSpy failed(window, &TFkalvex::handlerfailed);
    // 5, +/-, backspace leaves a lone minus sign; the sign change cannot read it.
    type(window, "5");
    QTest::mouseClick(window->btnneg, Qt::LeftButton);
    type(window, "{Back}");
    QCOMPARE(caption(*window), QString("- "));
    QTest::mouseClick(window->btnneg, Qt::LeftButton);
    // The failure arrives as one signal carrying its message, and no exception reaches this test
    // through the click.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(),
             QString::fromUtf8("'-' ist kein gültiger Fließkommawert"));
    // The failing handler runs within the click, and the button must still come up again.
    QVERIFY(!window->btnneg->isDown());
    // The calculator goes on from where the failure left it.
    type(window, "{Del}");
    QCOMPARE(caption(*window), QString("0 "));
}

void InputTest::keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    // These rows type the operators and finish with the equals sign; the next two finish with
    // Return and the keypad's Enter, which are different keys to Qt.
    QTest::newRow("digits, operator, equals") << "12+3=" << "15 ";
    QTest::newRow("Return evaluates") << "12+3{Return}" << "15 ";
    QTest::newRow("keypad Enter evaluates") << "12+3{Enter}" << "15 ";
    QTest::newRow("minus") << "5-8=" << "-3 ";
    QTest::newRow("times") << "7*6=" << "42 ";
    QTest::newRow("divided by") << "9/4=" << "2,25 ";
    // Comma and period both insert the window's separator, a comma here.
    QTest::newRow("comma") << "2,5" << "2,5 ";
    QTest::newRow("period") << "2.5" << "2,5 ";
    QTest::newRow("percent") << "200+10%" << "20 ";
    QTest::newRow("square root") << "16@" << "4 ";
    QTest::newRow("Backspace") << "123{Back}" << "12 ";
    // The 15 is a result and not an entry being typed, so there is no digit to take back.
    QTest::newRow("Backspace on a result does nothing") << "12+3={Back}" << "15 ";
    QTest::newRow("Esc clears everything") << "7+3{Esc}" << "0 ";
    // Esc drops the 7 and the plus as well, so 4= gives 4. With Delete, two rows on, both stay and
    // 7 + 4 = 11.
    QTest::newRow("Esc drops the pending operation") << "7+3{Esc}4=" << "4 ";
    QTest::newRow("Delete clears the entry") << "7+3{Del}" << "0 ";
    QTest::newRow("Delete keeps the pending operation") << "7+3{Del}4=" << "11 ";
    QTest::newRow("Shift+Delete") << "123{ShiftDel}" << "0 ";
    QTest::newRow("Ctrl+Delete") << "123{CtrlDel}" << "0 ";
    QTest::newRow("Alt+Delete") << "123{AltDel}" << "0 ";
    // Ignored keys must not end the entry either: the digits around them still join to 123.
    QTest::newRow("letters and blanks are ignored") << "1a2 Z3x" << "123 ";
    QTest::newRow("other punctuation is ignored") << "1;:_#!?&<>2" << "12 ";
    QTest::newRow("Tab does nothing") << "1{Tab}2" << "12 ";
    QTest::newRow("a function key without a command does nothing") << "1{F12}2" << "12 ";
    // With Alt held the 5 is no longer a typed character, so the 1 stays alone.
    QTest::newRow("Alt with a digit types nothing") << "1{Alt5}" << "1 ";
}

void InputTest::keys()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    type(window, keys);
    QCOMPARE(caption(*window), shown);
}

// The window takes the user's separator when it is made.
void InputTest::periodinsertsthelocaleseparator()
{
    // init has already opened a window with a comma, which has to go before one with a period
    // takes its place.
    cleanup();
    open('.');
    type(window, "2,5");
    const QString withcomma = caption(*window);
    type(window, "{Esc}2.5");
    const QString withperiod = caption(*window);
    // Clears what the keys left, so the button is tested on an empty entry.
    QTest::mouseClick(window->btnclear, Qt::LeftButton);
    QTest::mouseClick(window->SpeedButton2, Qt::LeftButton);
    QTest::mouseClick(window->btncomma, Qt::LeftButton);
    const QString withbutton = caption(*window);
    QCOMPARE(withcomma, QString("2.5 "));
    QCOMPARE(withperiod, QString("2.5 "));
    // The button, too, inserts the window's separator, though its label stays a comma, as the next
    // line checks.
    QCOMPARE(withbutton, QString("2. "));
    QCOMPARE(window->btncomma->text(), QString(","));
}

void InputTest::ctrlc_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("copies");
    QTest::newRow("Ctrl+C copies and is used up") << Qt::KeyboardModifiers(Qt::ControlModifier)
                                                  << true;
    QTest::newRow("Ctrl+Shift+C does not copy")
        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << false;
}

void InputTest::ctrlc()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, copies);
    // A known text beforehand makes "nothing copied" visible, whatever the clipboard held.
    QGuiApplication::clipboard()->setText("something else");
    type(window, "42");
    KeyPressCounter counter(Qt::Key_C);
    window->installEventFilter(&counter);
    QTest::keyClick(window, Qt::Key_C, modifiers);
    window->removeEventFilter(&counter);
    // Copying takes the caption as displayed, closing blank included; otherwise the earlier text
    // must still be there.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(copies ? "42 " : "something else"));
    // Checked only when the key copies, since only then must it be used up before the window's own
    // key handling.
    if (copies)
        QCOMPARE(counter.count, 0);
    QCOMPARE(caption(*window), QString("42 "));
}

void InputTest::copyinerrorstate()
{
    // 0 / 0 cannot be evaluated.
    type(window, "5-5=/=");
    QCOMPARE(caption(*window), QString("error "));
    // The error text is copied like a number. The action is triggered directly, so this does not
    // depend on the shortcut.
    window->Copy1->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("error "));
}

void InputTest::menubar()
{
    const QList<QAction *> entries = window->MainMenu1->actions();
    // Three named entries and eighteen blank ones; counted from 1, the names stand at places 1, 4
    // and 21.
    QCOMPARE(entries.size(), 21);
    for (int place = 1; place <= 21; ++place) {
        QAction *entry = entries.at(place - 1);
        const QString expected = place == 1 ? "E&xit" : place == 4 ? "Copy" : place == 21 ? "&About" : "";
        // The ampersands are part of the text and mark the mnemonics, X for Exit and A for About.
        // Copy has none.
        QCOMPARE(entry->text(), expected);
        QVERIFY(!entry->isSeparator());
        QVERIFY(!entry->menu());
        QVERIFY(!entry->isCheckable());
        // The blank entries are no stops for the keyboard.
        QCOMPARE(entry->isEnabled(), !expected.isEmpty());
        QVERIFY(entry->isVisible());
        // Each one takes a slot of its own in the bar.
        QVERIFY(window->MainMenu1->actionGeometry(entry).width() > 0);
    }
    QCOMPARE(entries.at(0), window->Exit1);
    QCOMPARE(entries.at(3), window->Copy1);
    QCOMPARE(entries.at(20), window->About1);
    QCOMPARE(window->Copy1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    // Exit, a small gap, Copy, a wide gap, About, all on one row.
    const QRect exit = window->MainMenu1->actionGeometry(window->Exit1);
    const QRect copy = window->MainMenu1->actionGeometry(window->Copy1);
    const QRect about = window->MainMenu1->actionGeometry(window->About1);
    QCOMPARE(copy.top(), exit.top());
    QCOMPARE(about.top(), exit.top());
    // The blank entries make the gaps: places 2 and 3 lie between Exit and Copy, places 5 to 20
    // between Copy and About.
    QVERIFY(about.left() - copy.right() > copy.left() - exit.right());
    QVERIFY(about.right() < window->MainMenu1->width());
    // The bar shows the caption alone, without the shortcut's text.
    QVERIFY(copy.width() < window->MainMenu1->fontMetrics().horizontalAdvance("Copy Ctrl+C"));
}

void InputTest::menubarfitsatlargerfonts_data()
{
    QTest::addColumn<qreal>("points");
    QTest::newRow("9 pt") << 9.0;
    QTest::newRow("10 pt, a usual desktop default") << 10.0;
    QTest::newRow("11 pt") << 11.0;
    QTest::newRow("12 pt") << 12.0;
}

// The eighteen blank entries must not push About out of the bar into an
// overflow menu when the desktop's menu font is larger.
void InputTest::menubarfitsatlargerfonts()
{
    QFETCH(qreal, points);
    // The larger font is in force only while the window is built, then put back for the tests that
    // follow. The comparison after showing makes sure the bar really kept it; otherwise the layout
    // would be measured at the old size.
    const QFont before = QApplication::font("QMenuBar");
    QFont font = before;
    font.setPointSizeF(points);
    QApplication::setFont(font, "QMenuBar");
    TFkalvex large(',');
    QApplication::setFont(before, "QMenuBar");
    large.show();
    QVERIFY(QTest::qWaitForWindowExposed(&large));
    QCOMPARE(large.MainMenu1->font().pointSizeF(), points);

    const QRect exit = large.MainMenu1->actionGeometry(large.Exit1);
    const QRect copy = large.MainMenu1->actionGeometry(large.Copy1);
    const QRect about = large.MainMenu1->actionGeometry(large.About1);
    // Being inside the bar's width and on Exit's row together show that About has not been moved
    // elsewhere.
    QVERIFY2(about.right() < large.MainMenu1->width(), qPrintable(QString::number(about.right())));
    QCOMPARE(about.top(), exit.top());
    // Still Exit, a small gap, Copy, a wide gap, About.
    QVERIFY(copy.left() - exit.right() > large.MainMenu1->actionGeometry(
                                              large.MainMenu1->actions().at(1)).width());
    // The proportions must hold as well: the gap before Copy is wider than one blank entry, and
    // the one before About wider still.
    QVERIFY(about.left() - copy.right() > copy.left() - exit.right());
}

void InputTest::blankentriesdonothing()
{
    SelfClosingBox box;
    // Takes the about box's place and counts how often it is shown.
    window->setaboutbox(&box);
    QGuiApplication::clipboard()->setText("something else");
    type(window, "42");
    // Both spies stand ready before the clicks, so a command run by a blank entry would be noticed
    // along with a failure.
    QSignalSpy failed(window, &TFkalvex::handlerfailed);
    QSignalSpy exits(window->Exit1, &QAction::triggered);
    const QList<QAction *> entries = window->MainMenu1->actions();
    for (QAction *entry : entries) {
        if (!entry->text().isEmpty())
            continue;
        // actionGeometry is in the bar's own coordinates, so its centre can be clicked without
        // mapping.
        QTest::mouseClick(window->MainMenu1, Qt::LeftButton, {},
                          window->MainMenu1->actionGeometry(entry).center());
    }
    // The about box would open from a queued call.
    QCoreApplication::processEvents();
    QCOMPARE(caption(*window), QString("42 "));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("something else"));
    QCOMPARE(box.shown, 0);
    QCOMPARE(exits.count(), 0);
    QCOMPARE(failed.count(), 0);
    QVERIFY(window->isVisible());
}

// Styles that let the keyboard step through the bar go from one named entry
// straight to the next, round from the last to the first.
void InputTest::arrowkeysstepoverblankentries()
{
    QMenuBar *bar = window->MainMenu1;
    bar->setActiveAction(window->Exit1);
    // From Exit, Right passes Copy and About and wraps round to Exit; Left then wraps back to
    // About and on to Copy. Each step starts where the last one ended, so the order of the table
    // matters.
    const std::pair<Qt::Key, QAction *> steps[] = {
        {Qt::Key_Right, window->Copy1}, {Qt::Key_Right, window->About1},
        {Qt::Key_Right, window->Exit1}, {Qt::Key_Left, window->About1},
        {Qt::Key_Left, window->Copy1},
    };
    for (const auto &[key, next] : steps) {
        QTest::keyClick(bar, key);
        QCOMPARE(bar->activeAction(), next);
    }
}

void InputTest::mnemonics()
{
    SelfClosingBox box;
    window->setaboutbox(&box);
    QSignalSpy exits(window->Exit1, &QAction::triggered);
    type(window, "42");
    // The counters show whether the letters also reach the window's own key handling. A mnemonic
    // must use its key up, leaving both at 0.
    KeyPressCounter xs(Qt::Key_X);
    KeyPressCounter as(Qt::Key_A);
    window->installEventFilter(&xs);
    window->installEventFilter(&as);
    QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
    QCOMPARE(exits.count(), 1);
    QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
    // Exit's signal is there as soon as the key returns, but the about box opens from a queued
    // call, so this one waits for the event loop.
    QTRY_COMPARE(box.shown, 1);
    window->removeEventFilter(&xs);
    window->removeEventFilter(&as);
    QCOMPARE(xs.count, 0);
    QCOMPARE(as.count, 0);
    QCOMPARE(caption(*window), QString("42 "));
}

void InputTest::hintsshowonrestingpointer()
{
    const HintDisplay *hints = window->hints();
    QTest::mouseMove(window->btnclear, QPoint(10, 10));
    // The hint comes only after the pointer has rested, so its appearance is waited for. Its
    // removal is checked without waiting throughout, as it must happen at once.
    QTRY_VERIFY(hints->shownwindow());
    QCOMPARE(hints->shownwindow()->text(), QString("clear"));
    QVERIFY(hints->shownwindow()->isVisible());

    // A key takes it away.
    type(window, "1");
    QVERIFY(!hints->shownwindow());

    // A disabled recall button still shows its hint.
    QTest::mouseClick(window->btnmc, Qt::LeftButton);
    QVERIFY(!window->btnmr->isEnabled());
    QTest::mouseMove(window->btnmr, QPoint(10, 10));
    QTRY_VERIFY(hints->shownwindow());
    QCOMPARE(hints->shownwindow()->text(), QString("read memory"));

    // Moving to a place without a hint takes it away at once.
    QTest::mouseMove(window->Panel2, QPoint(5, 5));
    QVERIFY(!hints->shownwindow());

    // So do leaving the window and a menu command.
    QTest::mouseMove(window->btnce, QPoint(10, 10));
    QTRY_VERIFY(hints->shownwindow());
    // Sent by hand, since moving a simulated pointer within the window does not make it leave.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window, &leave);
    QVERIFY(!hints->shownwindow());
    QTest::mouseMove(window->btnms, QPoint(10, 10));
    QTRY_VERIFY(hints->shownwindow());
    QCOMPARE(hints->shownwindow()->text(), QString("store in memory"));
    window->Copy1->trigger();
    QVERIFY(!hints->shownwindow());
}

void InputTest::hintposition_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("position");
    // The cases use a hint of 80 by 20 on a screen of 1280 by 1024. Where there is room, it keeps
    // the pointer's x and stands one pointerheight lower.
    QTest::newRow("below the pointer") << QPoint(100, 100) << QPoint(100, 100 + pointerheight);
    // At 1270 the hint would reach to 1350, so it moves left to 1280 - 80 = 1200 while its height
    // stays as usual.
    QTest::newRow("kept inside the right edge") << QPoint(1270, 100)
                                                << QPoint(1280 - 80, 100 + pointerheight);
    // The lowest place for the top edge is 1024 - 20 = 1004, which even the pointer's own 1020 is
    // past.
    QTest::newRow("kept inside the bottom edge") << QPoint(100, 1020) << QPoint(100, 1024 - 20);
    // Negative coordinates are brought up to the screen's corner.
    QTest::newRow("kept inside the top-left corner") << QPoint(-5, -40) << QPoint(0, 0);
}

void InputTest::hintposition()
{
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, position);
    // The leading colons pick the free function; without them the name would mean this test
    // method.
    QCOMPARE(::hintposition(pointer, QSize(80, 20), QRect(0, 0, 1280, 1024)), position);
}

QTEST_MAIN(InputTest)
#include "input_test.moc"
