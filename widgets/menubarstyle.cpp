#include "widgets/menubarstyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {

bool blank(const QStyleOptionMenuItem &item)
{
    return item.text.isEmpty() && item.icon.isNull();
}

} // namespace

MenuBarStyle::MenuBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

QSize MenuBarStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                     const QSize &size, const QWidget *widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuBarItem) {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        // An empty size would drop the slot altogether.
        if (item && blank(*item))
            result.setWidth(1);
    }
    return result;
}

int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returned) const
{
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuBarItem && item && blank(*item) && widget && widget->isEnabled()) {
        QStyleOptionMenuItem slot = *item;
        slot.state |= State_Enabled;
        slot.palette.setCurrentColorGroup(widget->palette().currentColorGroup());
        QProxyStyle::drawControl(element, &slot, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
