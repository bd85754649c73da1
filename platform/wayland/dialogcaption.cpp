// Wayland: no frame there follows a dialog's flags. Where the compositor
// leaves decorations to the client, Qt 6.4 draws its own frame, with
// minimise and maximise boxes on every window; a compositor that draws the
// frame itself (kwin) gives a dialog a minimise box. The about box goes
// unframed (Qt then asks no compositor for a frame), under this title bar.
// It can go once Qt's client-side frame honours the window's flags and
// the compositors can be told which boxes a dialog has (no protocol does
// that yet).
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
    closebox_->setAccessibleName(tr("Close"));
    closebox_->setToolTip(tr("Close"));
    connect(closebox_, &QPushButton::clicked, dialog, &QWidget::close);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

bool DialogCaption::needed()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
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
