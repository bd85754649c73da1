// X11 window managers reparent a new window into their frame after it is
// mapped and tell its size only then (_NET_FRAME_EXTENTS), and a busy one
// may move the frame once more after that: a window centred before it was
// mapped stands off centre by the title bar. Needed for as long as X11
// window managers place frames after the client asked for a position.
#include "x11/framewatch.h"

#include "widgets/placement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Waits for the window manager's frame, which is known by the time the
// framed window is first exposed or moved, and centres the window by it,
// until its frame stands centred, a few times at most.
class FrameWatch final : public QObject {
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

void watchframe(QWidget *window)
{
    new FrameWatch(window);
}
