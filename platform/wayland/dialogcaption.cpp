// Wayland: where the compositor leaves decorations to the client, Qt 6.4
// draws its own frame, with minimise and maximise boxes on every window
// whatever its flags ask for. The about box goes without it, under this
// title bar. It can go once Qt's client-side frame honours the window's
// flags, or the compositors it runs under decorate windows themselves
// (xdg-decoration).
#include "widgets/dialogcaption.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

DialogCaption::DialogCaption(QWidget *dialog) : QWidget(dialog), closebox_(new QPushButton(this))
{
    setObjectName(QStringLiteral("caption"));
    closebox_->setObjectName(QStringLiteral("closebox"));
    closebox_->setText(QStringLiteral("\u00D7"));
    closebox_->setFlat(true);
    // The dialog's keys stay with its own controls.
    closebox_->setFocusPolicy(Qt::NoFocus);
    closebox_->setAccessibleName(QStringLiteral("Close"));
    closebox_->setToolTip(QStringLiteral("Close"));
    connect(closebox_, &QPushButton::clicked, dialog, &QWidget::close);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

bool DialogCaption::framedbyqt(const QWidget *owner)
{
    const QWindow *window = owner ? owner->windowHandle() : nullptr;
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && window &&
           !window->frameMargins().isNull();
}

void DialogCaption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window().color().darker(110));
    painter.setPen(palette().windowText().color());
    painter.drawText(rect(), Qt::AlignCenter, window()->windowTitle());
    painter.setPen(palette().mid().color());
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

void DialogCaption::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

void DialogCaption::resizeEvent(QResizeEvent *)
{
    const int side = height() - 4;
    closebox_->setGeometry(width() - side - 4, 2, side, side);
}
