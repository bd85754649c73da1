#include "widgets/placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Whether the window system tells of a frame: while an X11 window manager
// is still reparenting the window, Qt can work out margins from a frame
// that is not there yet, negative ones among them.
bool framed(const QMargins &frame)
{
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

// Where the window's frame belongs: centred by the window's one size (both
// windows have one, which holds while the window manager still settles its
// geometry) and the frame as far as the window system has told of it.
QPoint centredframe(const QWidget *window)
{
    const QSize inner = window->minimumSize() == window->maximumSize() ? window->minimumSize() : window->size();
    const QMargins told = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QMargins frame = framed(told) ? told : QMargins();
    const QScreen *screen = window->screen();
    return screen ? centredposition(inner.grownBy(frame), screen->geometry()) : window->pos();
}

// Waits for the window manager's frame, which is known by the time the
// framed window is first exposed or moved, and centres the window by it.
// A busy window manager may still place the frame itself after that, so the
// window is centred again until its frame stands centred, a few times at
// most: a window system that decides positions itself (Wayland) never lets
// it.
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
            window_->windowState() == Qt::WindowNoState && framed(window_->windowHandle()->frameMargins())) {
            // Where the window system last reported the frame, not where
            // the last move asked for it.
            const QPoint target = centredframe(window_);
            if (window_->windowHandle()->framePosition() == target || ++tries_ > maxtries) {
                window_->windowHandle()->removeEventFilter(this);
                deleteLater();
            } else {
                // By the window, whose margins are the ones just told: the
                // widget may still place its frame by older ones.
                window_->windowHandle()->setFramePosition(target);
            }
        }
        return false;
    }

private:
    static constexpr int maxtries = 5;
    QWidget *window_;
    int tries_ = 0;
};

} // namespace

QPoint centredposition(const QSize &outer, const QRect &screen)
{
    return screen.topLeft() + QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                                     std::max(0, (screen.height() - outer.height()) / 2));
}

void centreonscreen(QWidget *window)
{
    window->move(centredframe(window));
    if (window->windowHandle())
        new FrameWatch(window);
}
