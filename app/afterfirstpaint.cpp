#include "app/afterfirstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// A widget window paints itself when it is first exposed. The watcher lets
// that exposure be handled to its end, then does its work within the same
// event, so that no key or click can come first.
class FirstExposure final : public QObject {
public:
    FirstExposure(QWindow *window, std::function<void()> work)
        : QObject(window), window_(window), work_(std::move(work))
    {
        window_->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_ || event->type() != QEvent::Expose || !window_->isExposed())
            return false;
        window_->removeEventFilter(this);
        QCoreApplication::sendEvent(window_, event);
        // The window system often has the same picture asked for again
        // right behind; that goes first, so that the work holds up no
        // picture, while keys and clicks wait until the work is done.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        work_();
        deleteLater();
        return true;
    }

private:
    QWindow *window_;
    std::function<void()> work_;
};

} // namespace

void afterfirstpaint(QWidget &window, std::function<void()> work)
{
    new FirstExposure(window.windowHandle(), std::move(work));
}
