/*
 * Decides when a hint appears and goes, as a state machine that is told the target and the time
 * and leaves its next step in next_.
 */
#include "widgets/hintschedule.h"

void HintSchedule::hide()
{
    shown_ = nullptr;
    next_ = {};
}

void HintSchedule::moved(Target target, Time now)
{
    if (target == nullptr) {
        hide();
        current_ = nullptr;
        expired_ = nullptr;
        hintactive_ = false;
        return;
    }
    if (target != current_) {
        hide();
        current_ = target;
        expired_ = nullptr;
    } else if (shown_ == target || expired_ == target) {
        return;
    }
    // Further moves on a target whose hint is still to come push the moment back, so the pointer
    // has to rest.
    next_ = {Action::show, now + (hintactive_ ? shortpause : firstpause)};
}

void HintSchedule::cancelled()
{
    hide();
    current_ = nullptr;
    expired_ = nullptr;
    hintactive_ = false;
}

void HintSchedule::arrived(Time now)
{
    if (now < next_.at)
        return;
    switch (next_.action) {
    case Action::none:
        break;
    case Action::show:
        shown_ = current_;
        hintactive_ = true;
        next_ = {Action::hide, now + hidepause};
        break;
    case Action::hide:
        // Remembered so that moves on the same target do not bring the timed-out hint back.
        expired_ = shown_;
        hide();
        break;
    }
}
