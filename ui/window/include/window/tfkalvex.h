#pragma once

#include "calculator/calculator.h"
#include "currency/currencychoice.h"

#include <QMainWindow>

#include <deque>
#include <functional>
#include <memory>

class BevelPanel;
class CurrencyMenu;
class ClipboardReader;
class FrameSize;
class HelpWindow;
class HintDisplay;
class QAction;
class QDialog;
class QMenuBar;
class SpeedButton;
class TapeControl;

// The calculator's main window: the display panel, the key pad and the menu
// bar. It keeps no calculator state; every button, menu entry and key calls
// one handler, and the handlers hand over to the calculator.
class TFkalvex : public QMainWindow, private ukalvex::CalculatorView {
    Q_OBJECT

public:
    // Numbers are entered and shown with the user's decimal separator.
    explicit TFkalvex(char decimalsep, QWidget *parent = nullptr);
    ~TFkalvex() override;

    // The currency the conversions use, shown on their buttons, in the
    // title and the help. The Mark until set.
    void setcurrency(const CurrencyChoice &choice);
    const CurrencyChoice &currency() const { return currency_; }
    // The menu of currencies, made when first asked for.
    CurrencyMenu *currencymenu();

    // The about box that the menu command About shows modally.
    void setaboutbox(QDialog *box);

    // Reads the tape kept from earlier runs; until then the tape holds this
    // run's entries alone and writes none.
    void loadtape();
    TapeControl *tape() const { return tape_; }

    // The controls, owned by the window.
    SpeedButton *btnplus = nullptr;
    SpeedButton *btnminus = nullptr;
    SpeedButton *btnmultiply = nullptr;
    SpeedButton *btndivide = nullptr;
    SpeedButton *btnclear = nullptr;
    SpeedButton *SpeedButton1 = nullptr;
    SpeedButton *SpeedButton2 = nullptr;
    SpeedButton *SpeedButton3 = nullptr;
    SpeedButton *SpeedButton4 = nullptr;
    SpeedButton *SpeedButton5 = nullptr;
    SpeedButton *SpeedButton6 = nullptr;
    SpeedButton *SpeedButton7 = nullptr;
    SpeedButton *SpeedButton8 = nullptr;
    SpeedButton *SpeedButton9 = nullptr;
    SpeedButton *SpeedButton0 = nullptr;
    SpeedButton *btncomma = nullptr;
    SpeedButton *btnequals = nullptr;
    SpeedButton *btnmc = nullptr;
    SpeedButton *btnmr = nullptr;
    SpeedButton *btnms = nullptr;
    SpeedButton *btnmplus = nullptr;
    SpeedButton *btnce = nullptr;
    SpeedButton *btnneg = nullptr;
    SpeedButton *btnprozent = nullptr;
    SpeedButton *btnsquareroot = nullptr;
    SpeedButton *kalvex = nullptr;
    SpeedButton *eurodm = nullptr;
    BevelPanel *display1 = nullptr;
    BevelPanel *Panel2 = nullptr;
    SpeedButton *backspace = nullptr;
    SpeedButton *btnround1 = nullptr;
    SpeedButton *btnround2 = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QAction *Exit1 = nullptr;
    QAction *Copy1 = nullptr;
    // Paste has keys but no entry in the bar.
    QAction *Paste1 = nullptr;
    QAction *About1 = nullptr;
    // F1: the help window, which has no entry in the bar either.
    QAction *Help1 = nullptr;
    // Opens and closes the tape; it has a key but no entry in the bar.
    QAction *Tape1 = nullptr;

    HintDisplay *hints() const { return hints_; }

    // Handlers. Every key-pad button and every typed key that the
    // calculator takes ends in Calculator::press, through input.
    void FormCreate();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void FormKeyPress(char key);

    void Exit1Click();
    void Copy1Click();
    void Paste1Click();
    void About1Click();
    void Help1Click();
    void Tape1Click();

signals:
    // A handler ended with a failure it did not catch; the application
    // shell shows the message and the calculator goes on as it was left.
    void handlerfailed(const QString &message);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setdisplaycaption(std::string_view caption) override;
    void setmemoryrecallenabled(bool enabled) override;
    void addtapeentry(const ukalvex::TapeEntry &entry) override;

    void buildkeypad();
    void buildmenu();
    void input(ukalvex::Key key);
    void press(ukalvex::Key key);
    void refused(ukalvex::Key key);
    // The keys of the buttons that no character types, for the help.
    QList<std::pair<QString, QString>> buttonkeys() const;
    // A currency chosen in the menu: used, kept for the next start, spoken.
    void choosecurrency(const CurrencyChoice &choice);
    void popupcurrencies(const QPoint &at);
    void pasted(const QString *text);

    ukalvex::Calculator calculator_;
    CurrencyChoice currency_;
    CurrencyMenu *currencies_ = nullptr;
    TapeControl *tape_ = nullptr;
    HintDisplay *hints_ = nullptr;
    ClipboardReader *clipboard_ = nullptr;
    // Inputs given while a paste waits for the clipboard, in order.
    std::deque<std::function<void()>> held_;
    QDialog *aboutbox_ = nullptr;
    HelpWindow *help_ = nullptr;
    // The frame's one size, kept by the window system's own means.
    std::unique_ptr<FrameSize> framesize_;
    bool placed_ = false;
    // Counts the captions the calculator has set, to tell a key that
    // changed nothing on the display.
    unsigned captionsshown_ = 0;
    // The display has just taken the keyboard, in this turn of the event
    // loop.
    bool displayfocused_ = false;
};
