// Wayland: the main window keeps its one size, and Qt's own maximise box
// maximises it at once.
//
// The compositor bounds a drag of the frame by the window's minimum and
// maximum size, so in the normal state both are the one size. Qt 6.4's
// xdg-shell plugin bounds every configure by them as well: a maximised
// configure that arrives while the maximum still holds leaves the window at
// its normal size (weston and mutter showed it so until the next click).
// Qt's title bar asks for the maximised state through the window, which
// says so at once, before the compositor has answered: the maximum is lifted
// then. It comes back once Qt reports the normal state again, after the
// compositor has given back the normal size.
//
// A compositor that draws the frame itself (kwin) offers maximise only where
// it may resize the window: there the window has minimise and close alone.
//
// What lets it go: a Qt that applies a configure's state before bounding
// its size (Qt 6.4 applies the size first and reports the state after);
// then one size in both hints while the window is not maximised is all
// there is to it, as on any other window system.

#include "wayland/waylandframesize.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

class WaylandFrameSize final : public QObject, public FrameSize {
public:
    explicit WaylandFrameSize(QWidget *window) : window_(window)
    {
        window->installEventFilter(this);
    }

    void setsize(QSize size) override
    {
        size_ = size;
        follow();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            follow();
        } else if (event->type() == QEvent::Show && !watching_ && window_->windowHandle()) {
            watching_ = true;
            connect(window_->windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
                if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen)
                    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            });
        }
        return false;
    }

private:
    void follow()
    {
        if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        else
            window_->setFixedSize(size_);
    }

    QWidget *window_;
    QSize size_;
    bool watching_ = false;
};

} // namespace

std::unique_ptr<FrameSize> makewaylandframesize(QWidget *window)
{
    return std::make_unique<WaylandFrameSize>(window);
}
