#include "widgets/framesize.h"

#include "framesizes.h"

#include <QEvent>
#include <QWidget>

namespace {

// Any other window system: one size in both hints while the window is in
// its normal state; maximised, it takes whatever size it is given.
class ToolkitFrameSize final : public QObject, public FrameSize {
public:
    explicit ToolkitFrameSize(QWidget *window) : window_(window)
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
        if (event->type() == QEvent::WindowStateChange)
            follow();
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
};

} // namespace

std::unique_ptr<FrameSize> FrameSize::make(QWidget *window)
{
    if (std::unique_ptr<FrameSize> x11 = makex11framesize(window))
        return x11;
    if (std::unique_ptr<FrameSize> wayland = makewaylandframesize(window))
        return wayland;
    return std::make_unique<ToolkitFrameSize>(window);
}
