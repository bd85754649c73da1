/*
 * Feeds application events to a HintSchedule and carries out what it decides for one window. The
 * event filter reports moves, leaving, clicks and keys, and a single-shot timer reports that a
 * planned moment has come. After each report sync brings the hint window and the timer into line
 * with the schedule, so new code that changes the schedule must call it too.
 */
#include "widgets/hintdisplay.h"

#include "widgets/hintwindow.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

HintDisplay::HintDisplay(QWidget *window) : QObject(window), window_(window)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        schedule_.arrived(now());
        sync();
    });
    // Started before the filter is installed, because the events it handles are timed by this
    // clock.
    clock_.start();
    qApp->installEventFilter(this);
}

HintDisplay::~HintDisplay()
{
    // sync creates the hint window without a parent, so it is deleted here.
    delete hintwindow_;
}

void HintDisplay::cancel()
{
    schedule_.cancelled();
    sync();
}

const HintWindow *HintDisplay::shownwindow() const
{
    return showing_ ? hintwindow_.data() : nullptr;
}

HintSchedule::Time HintDisplay::now() const
{
    return HintSchedule::Time(clock_.elapsed());
}

bool HintDisplay::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched->isWidgetType())
            pointermoved(static_cast<QWidget *>(watched)->window(),
                         static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    case QEvent::Leave:
        if (watched == window_) {
            schedule_.moved(nullptr, now());
            sync();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if (showing_ || schedule_.next().action != HintSchedule::Action::none)
            cancel();
        break;
    default:
        break;
    }
    // Events are only watched; returning true would keep them from their receivers.
    return false;
}

void HintDisplay::pointermoved(const QWidget *receiverwindow, const QPoint &global)
{
    // The widget under the pointer, not the event's receiver: a move over a
    // disabled control is passed on to its parent as well.
    HintSchedule::Target target = nullptr;
    // A move in another window, or over a child without a hint text, leaves the target null, which
    // the schedule takes as leaving.
    if (receiverwindow == window_) {
        const QWidget *under = window_->childAt(window_->mapFromGlobal(global));
        if (under && !under->property("hint").toString().isEmpty())
            target = under;
    }
    schedule_.moved(target, now());
    sync();
}

void HintDisplay::sync()
{
    const HintSchedule::Target shown = schedule_.shown();
    // Moves over a control whose hint is already up change nothing here, so the hint stays where
    // it first appeared.
    if (shown != showing_) {
        showing_ = shown;
        if (!shown) {
            hintwindow_->hide();
        } else {
            if (!hintwindow_)
                hintwindow_ = new HintWindow;
            const auto *control = static_cast<const QWidget *>(shown);
            hintwindow_->showat(control->property("hint").toString(), QCursor::pos());
        }
    }
    const HintSchedule::Decision next = schedule_.next();
    if (next.action == HintSchedule::Action::none)
        timer_.stop();
    else
        timer_.start(std::max(HintSchedule::Time{0}, next.at - now()));
}
