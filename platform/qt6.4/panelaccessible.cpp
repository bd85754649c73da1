// How screen readers hear a panel's caption on Qt 6.4, through its AT-SPI
// bridge and Orca 43. Qt 6.8's announcement event (QAccessibleAnnouncementEvent)
// says a text without any of this; with it, say() becomes that one event
// and the status area and the news object below can go.
//
// Orca speaks a change only of the object that holds the focus, never one
// of a label, and no change that leaves a name as it was: neither a result
// equal to the last one nor a result while the keyboard is in the tape
// would be heard. What it does speak wherever the focus is: an object of
// the role Notification that is shown, and inside a status bar it says no
// role word before or after it. So the panel is a label in a status area
// and holds one such object, its news, which is shown again with each
// text. A label in a status bar is read without the word "label" too, so
// that a focused panel is read as its number alone.

#include "widgets/panelvoice.h"

#include "widgets/bevelpanel.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace {

// A holder that screen readers take for a status bar.
class StatusArea final : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// What the panel has to say, read out by a screen reader when it is shown.
// It is no widget: it draws nothing and takes no room.
class NewsAccessible final : public QAccessibleInterface {
public:
    explicit NewsAccessible(BevelPanel *panel) : panel_(panel) {}

    bool isValid() const override { return !panel_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return panel_ ? panel_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(panel_.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        return panel_ ? QRect(panel_->mapToGlobal(QPoint(0, 0)), panel_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = text_.isEmpty() || !panel_ || !panel_->isVisible();
        return state;
    }

    void say(const QString &text)
    {
        text_ = text;
        // The name first, so that a reader that keeps names hears the new
        // one; shown, it is spoken.
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    QPointer<BevelPanel> panel_;
    QString text_;
};

// A panel with a caption is a label named by what it shows, and its
// accessible description says what it is; its text is that caption, for
// reading only: no caret, no selection. The key pad, without a caption, is
// a plain pane named by its accessible name.
class PanelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PanelAccessible(BevelPanel *panel) : QAccessibleWidget(panel) {}
    ~PanelAccessible() override
    {
        if (news_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(news_));
    }

    QAccessible::Role role() const override
    {
        return hascaption() ? QAccessible::StaticText : QAccessible::Pane;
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
        return QAccessibleWidget::interface_cast(type);
    }

    // The news is the only child; the key pad's buttons are its own.
    int childCount() const override
    {
        return news_ ? 1 : QAccessibleWidget::childCount();
    }
    QAccessibleInterface *child(int index) const override
    {
        if (news_)
            return index == 0 ? news_ : nullptr;
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (news_)
            return child == news_ ? 0 : -1;
        return QAccessibleWidget::indexOfChild(child);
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

    // Made when the panel first has something to say.
    NewsAccessible *news()
    {
        if (!news_) {
            news_ = new NewsAccessible(panel());
            QAccessible::registerAccessibleInterface(news_);
        }
        return news_;
    }

private:
    NewsAccessible *news_ = nullptr;

    BevelPanel *panel() const { return static_cast<BevelPanel *>(widget()); }
    bool hascaption() const { return !panel()->caption().isEmpty(); }
    QString spoken() const { return spokencaption(panel()->caption()); }
};

QAccessibleInterface *panelfactory(const QString &classname, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (classname == QLatin1String(BevelPanel::staticMetaObject.className()))
        return new PanelAccessible(static_cast<BevelPanel *>(object));
    if (classname == QLatin1String(StatusArea::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StatusBar);
    return nullptr;
}

} // namespace

void PanelVoice::install()
{
    static const bool installed = (QAccessible::installFactory(panelfactory), true);
    (void)installed;
}

QWidget *PanelVoice::makestatusarea(QWidget *parent)
{
    install();
    return new StatusArea(parent);
}

QString spokencaption(const QString &caption)
{
    qsizetype end = caption.size();
    while (end > 0 && caption.at(end - 1) == QLatin1Char(' '))
        --end;
    return caption.left(end);
}

void PanelVoice::captionchanged(BevelPanel *panel, const QString &before)
{
    if (spokencaption(panel->caption()) == spokencaption(before))
        return;
    // Only the name: a screen reader that hears of text deleted after
    // Backspace or Delete speaks the deleted text, as in an editor.
    QAccessibleEvent renamed(panel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void PanelVoice::say(BevelPanel *panel, const QString &text)
{
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    auto *face = static_cast<PanelAccessible *>(QAccessible::queryAccessibleInterface(panel));
    if (face && face->role() == QAccessible::StaticText)
        face->news()->say(text);
}

#include "panelaccessible.moc"
