#include "widgets/blankmenuentry.h"

#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace {

class BlankEntryAccessible final : public QAccessibleInterface {
public:
    BlankEntryAccessible(QMenuBar *bar, QAction *entry) : bar_(bar), entry_(entry) {}

    bool isValid() const override { return bar_ && entry_; }
    QObject *object() const override { return entry_; }
    QWindow *window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(bar_);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::Separator; }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        return bar_->actionGeometry(entry_).translated(bar_->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        // Not shown either: a screen reader's review of the screen, which
        // reads everything shown, passes over the blank slot as the eye does.
        QAccessible::State state;
        state.disabled = true;
        state.invisible = true;
        return state;
    }

private:
    QPointer<QMenuBar> bar_;
    QPointer<QAction> entry_;
};

} // namespace

QAction *addblankentry(QMenuBar *bar)
{
    QAction *entry = bar->addAction(QString());
    entry->setEnabled(false);
    // The bar's own accessible interface takes the one registered for an
    // entry, if there is one, instead of making its usual menu item. The
    // cache owns it and deletes it with the entry.
    QAccessible::registerAccessibleInterface(new BlankEntryAccessible(bar, entry));
    return entry;
}
