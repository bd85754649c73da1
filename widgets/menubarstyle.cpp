#include "widgets/menubarstyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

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
        if (item && item->text.isEmpty() && item->icon.isNull())
            result.setWidth(1);
    }
    return result;
}
