#include "widgets/menubarstyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <optional>

namespace {

bool blank(const QStyleOptionMenuItem &item)
{
    return item.text.isEmpty() && item.icon.isNull();
}

// The colour of the line that `style` draws along the bottom of a menu
// bar, drawn once at one device pixel per logical one; none when the
// bottom row is no other colour than the row above it.
std::optional<QColor> bottomline(const QStyle *style, const QStyleOption &option, const QWidget *widget)
{
    QImage probe(4, 4, QImage::Format_RGB32);
    probe.fill(Qt::black);
    QStyleOptionMenuItem area;
    area.QStyleOption::operator=(option);
    area.rect = probe.rect();
    {
        QPainter painter(&probe);
        style->drawControl(QStyle::CE_MenuBarEmptyArea, &area, &painter, widget);
    }
    const QRgb bottom = probe.pixel(1, 3);
    if (bottom == probe.pixel(1, 1))
        return std::nullopt;
    return QColor(bottom);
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
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Each entry draws its own piece of the bar's bottom line, from its
    // first pixel to its last; at a fractional or double scale a piece cut
    // to the device grid falls a device pixel short of the next entry. The
    // line is drawn again with the same pen, beyond both ends of the entry
    // (the bar clips it to the entry), which closes the gaps and changes
    // nothing at a scale of 1.
    if ((element == CE_MenuBarItem || element == CE_MenuBarEmptyArea) &&
        painter->device()->devicePixelRatioF() != 1) {
        if (const std::optional<QColor> line = bottomline(baseStyle(), *option, widget)) {
            const QRect &rect = option->rect;
            painter->save();
            painter->setPen(QPen(*line));
            painter->drawLine(QPoint(rect.left() - 1, rect.bottom()),
                              QPoint(rect.right() + 1, rect.bottom()));
            painter->restore();
        }
    }
}
