#include "panelaccessible.h"

#include "widgets/bevelpanel.h"

#include <QAccessibleWidget>

namespace {

class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(BevelPanel *panel) : QAccessibleWidget(panel) {}

    // A panel with a caption reads as text; the key pad is a plain pane.
    QAccessible::Role role() const override
    {
        return panel()->caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return spokencaption(panel()->caption());
        return QAccessibleWidget::text(t);
    }

private:
    BevelPanel *panel() const { return static_cast<BevelPanel *>(widget()); }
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

void announcecaption(BevelPanel *panel)
{
    QAccessibleValueChangeEvent event(panel, spokencaption(panel->caption()));
    QAccessible::updateAccessibility(&event);
}
