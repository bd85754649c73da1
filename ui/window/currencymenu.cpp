/*
 * Builds the currency menu and keeps its marks in step with the current choice. A click only emits
 * chosen with the wanted choice; the stored one changes when setchoice is called.
 */
#include "window/currencymenu.h"

#include <QActionGroup>

CurrencyMenu::CurrencyMenu(QWidget *parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("currencies"));
    setTitle(tr("Currency"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    for (const ukalvex::Currency &currency : ukalvex::currencies) {
        QAction *entry = addAction(currencyentry(currency));
        entry->setObjectName(QString::fromLatin1(currency.code.data(), qsizetype(currency.code.size())));
        entry->setCheckable(true);
        group->addAction(entry);
        currencies_.append(entry);
        connect(entry, &QAction::triggered, this, [this, &currency] {
            CurrencyChoice next{&currency, choice_.rounding};
            // A currency without the second rounding goes back to halfup; otherwise the present
            // rounding carries over.
            if (!currency.roundsup)
                next.rounding = ukalvex::Rounding::halfup;
            emit chosen(next);
        });
    }
    addSeparator();
    roundsup_ = addAction(tr("Leva to euro: round up as for wages and pensions"));
    roundsup_->setObjectName(QStringLiteral("roundsup"));
    roundsup_->setCheckable(true);
    connect(roundsup_, &QAction::triggered, this, [this](bool up) {
        emit chosen({choice_.currency, up ? ukalvex::Rounding::up : ukalvex::Rounding::halfup});
    });
}

void CurrencyMenu::setchoice(const CurrencyChoice &choice)
{
    choice_ = choice;
    // Entries stand in table order, and the match is by address: choice.currency must point into
    // ukalvex::currencies, and must not be null, as it is dereferenced below.
    for (qsizetype i = 0; i < currencies_.size(); ++i)
        currencies_[i]->setChecked(&ukalvex::currencies[std::size_t(i)] == choice.currency);
    roundsup_->setVisible(choice.currency->roundsup);
    roundsup_->setChecked(choice.rounding == ukalvex::Rounding::up);
}
