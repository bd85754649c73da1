// Qt 6.4 with Orca: the AT-SPI bridge sends a name change in a form Orca
// takes for no change, and Orca drops a label's text changes, so neither
// would have the display's numbers spoken. The display is exported with a
// role and a value that make Orca present it again on every number. Qt 6.8's
// announcement event (QAccessibleAnnouncementEvent) replaces it.
#include "widgets/panelaccessible.h"

#include "widgets/bevelpanel.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <limits>

namespace {

// A panel with a caption is named by what it shows, and its accessible
// description says what it is; its text is that caption, for reading only:
// no caret, no selection. The key pad, without a caption, is a plain pane
// named by its accessible name.
//
// The display's role is Animation, a changing picture, because that is
// the one role Orca presents by the name alone: every number is spoken as
// the number, with no role word after it, and "where am I" adds the
// description ("500 display"). As a label, Orca said "label" after every
// number and never the description.
class PanelAccessible final : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleValueInterface {
public:
    explicit PanelAccessible(BevelPanel *panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override
    {
        return hascaption() ? QAccessible::Animation : QAccessible::Pane;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && hascaption())
            return spoken();
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && hascaption())
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::ValueInterface && hascaption())
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int start, int end) const override
    {
        const QString all = spoken();
        if (end < 0 || end > all.size())
            end = int(all.size());
        start = std::clamp(start, 0, end);
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(spoken().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // The value counts the captions spoken. A screen reader speaks the
    // panel that holds the focus again whenever its value changes, which
    // is the one change it presents even when the caption is the same as
    // before: Orca drops any name change that leaves the name as it was,
    // and every one Qt's bridge sends (it hands over the object, not the
    // new name).
    QVariant currentValue() const override { return spoken_; }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return std::numeric_limits<int>::max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
    int countspoken() { return ++spoken_; }

private:
    int spoken_ = 0;

    BevelPanel *panel() const { return static_cast<BevelPanel *>(widget()); }
    bool hascaption() const { return !panel()->caption().isEmpty(); }
    QString spoken() const
    {
        const QString caption = spokencaption(panel()->caption());
        return panel()->note().isEmpty() ? caption : panel()->note() + QStringLiteral(", ") + caption;
    }
};

QAccessibleInterface *panelfactory(const QString &classname, QObject *object)
{
    if (classname == QLatin1String(BevelPanel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new PanelAccessible(static_cast<BevelPanel *>(object));
    return nullptr;
}

} // namespace

void installpanelaccessible()
{
    static const bool installed = (QAccessible::installFactory(panelfactory), true);
    (void)installed;
}

QString spokencaption(const QString &caption)
{
    qsizetype end = caption.size();
    while (end > 0 && caption.at(end - 1) == QLatin1Char(' '))
        --end;
    return caption.left(end);
}

void announcecaption(BevelPanel *panel, const QString &before)
{
    const QString was = spokencaption(before);
    const QString now = spokencaption(panel->caption());
    if (now == was)
        return;
    // Only the name: a screen reader that hears of text deleted after
    // Backspace or Delete speaks the deleted text, as in an editor.
    QAccessibleEvent renamed(panel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void speakcaption(BevelPanel *panel)
{
    if (!QAccessible::isActive() || panel->caption().isEmpty())
        return;
    auto *face = static_cast<PanelAccessible *>(QAccessible::queryAccessibleInterface(panel));
    if (!face)
        return;
    QAccessibleValueChangeEvent spoken(panel, face->countspoken());
    QAccessible::updateAccessibility(&spoken);
}
