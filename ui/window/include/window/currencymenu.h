#pragma once

#include "currency/currencychoice.h"

#include <QMenu>

class QAction;

// The menu that chooses the currency: every one by name, code and years,
// the chosen one checked, and under them the lev's second rounding, which
// only the lev offers.
class CurrencyMenu : public QMenu {
    Q_OBJECT

public:
    explicit CurrencyMenu(QWidget *parent = nullptr);

    // Checks the entries of the choice; the rounding entry shows only
    // for a currency that has the second rounding.
    void setchoice(const CurrencyChoice &choice);

signals:
    void chosen(const CurrencyChoice &choice);

private:
    CurrencyChoice choice_;
    QList<QAction *> currencies_;
    QAction *roundsup_ = nullptr;
};
