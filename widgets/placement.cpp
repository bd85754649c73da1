#include "widgets/placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

void centre(QWidget *window)
{
    if (const QScreen *screen = window->screen())
        window->move(centredposition(window->frameGeometry().size(), screen->geometry()));
}

// Waits for the window manager's frame, which is known by the time the
// framed window is first exposed or moved, and centres the window once
// more by it.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget *window) : QObject(window), window_(window)
    {
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) &&
            window_->windowState() == Qt::WindowNoState &&
            !window_->windowHandle()->frameMargins().isNull()) {
            window_->windowHandle()->removeEventFilter(this);
            deleteLater();
            centre(window_);
        }
        return false;
    }

private:
    QWidget *window_;
};

} // namespace

QPoint centredposition(const QSize &outer, const QRect &screen)
{
    return screen.topLeft() + QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                                     std::max(0, (screen.height() - outer.height()) / 2));
}

void centreonscreen(QWidget *window)
{
    centre(window);
    if (window->windowHandle() && window->windowHandle()->frameMargins().isNull())
        new FrameWatch(window);
}
