/*
 * Shows one line of text in a bordered window near the pointer. showat stores the text first,
 * because sizeHint measures it, then places the window within the screen and shows it. sizeHint
 * and paintEvent share the margin and must change together.
 */
#include "widgets/hintwindow.h"

#include "widgets/colours.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace {
constexpr int margin = 3;
}

QPoint hintposition(const QPoint &pointer, const QSize &size, const QRect &screen)
{
    // On a screen from 0 to 1919, pointer 1900 and width 100 give min(1900, 1820) = 1820. The
    // outer max lets the left edge win when the hint is wider than the screen.
    const int x = std::max(screen.left(), std::min(pointer.x(), screen.right() + 1 - size.width()));
    const int y = std::max(screen.top(), std::min(pointer.y() + pointerheight,
                                                  screen.bottom() + 1 - size.height()));
    return {x, y};
}

// The pointer passes through the hint to the button beneath, so moving onto
// the hint within its button does not take the hint away.
HintWindow::HintWindow(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(QToolTip::font());
}

QSize HintWindow::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The extra 2 is the border, one pixel a side: text 50 wide gets 50 + 6 + 2 = 58, and
    // paintEvent takes 4 off each side again.
    return {metrics.horizontalAdvance(text_) + 2 * margin + 2, metrics.height() + 2 * margin};
}

void HintWindow::showat(const QString &text, const QPoint &pointer)
{
    text_ = text;
    const QSize size = sizeHint();
    const QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    setGeometry(QRect(hintposition(pointer, size, screen->geometry()), size));
    update();
    show();
}

void HintWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    painter.fillRect(rect(), resolve(SystemColour::clInfoBk, pal));
    painter.setPen(resolve(SystemColour::clInfoText, pal));
    // A one-pixel pen draws the right and bottom lines just outside the given size, so one pixel
    // less keeps them in the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect().adjusted(margin + 1, 0, -margin - 1, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}
