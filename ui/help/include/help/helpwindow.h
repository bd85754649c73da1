#pragma once

#include "currency/currencychoice.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <utility>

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
    using ButtonKeys = QList<std::pair<QString, QString>>;

    // `buttonkeys`: the keys of the key-pad buttons that have no character
    // to type, each with what its button does.
    HelpWindow(char decimalsep, const CurrencyChoice &currency, const ButtonKeys &buttonkeys,
               QWidget *parent = nullptr);

    // Writes the help for another currency, whose buttons do what
    // `buttonkeys` says.
    void setcurrency(const CurrencyChoice &currency, const ButtonKeys &buttonkeys);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    char decimalsep_;
    QTextBrowser *text_ = nullptr;
};
