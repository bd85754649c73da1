#pragma once

#include "currency/currencychoice.h"

#include <QDialog>

class QKeyEvent;
class QTextBrowser;

// The help on F1: every key and mouse action, what paste accepts and where
// Kalvex differs from the old calculator, in the user's language, with
// examples in the calculator's decimal notation. A window of its own beside
// the main window, which goes on calculating; Escape, F1 and its Close
// button close it, and the window that was active before has the keyboard
// again.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    HelpWindow(char decimalsep, const CurrencyChoice &currency, QWidget *parent = nullptr);

    // Writes the help for another currency.
    void setcurrency(const CurrencyChoice &currency);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    char decimalsep_;
    QTextBrowser *text_ = nullptr;
};
