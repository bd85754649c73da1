#pragma once

#include <chrono>

// When hints appear and disappear, apart from any clock or window: the
// display feeds it the pointer's whereabouts and the events that cancel a
// hint, and asks what to do next and when.
//
// A hint shows once the pointer has rested 500 ms over a control with a
// hint; every movement over it before that starts the wait again. Coming
// straight from a control whose hint had been shown, the wait is 50 ms. A
// shown hint stays while the pointer moves within its control and goes
// after 2500 ms; it then stays away until the pointer leaves that control.
// A place without a hint, leaving the windows, a key, a click or a menu
// command take the hint away and bring back the full wait.
class HintSchedule {
public:
    using Time = std::chrono::milliseconds;
    // Identifies a control with a hint; nullptr is any place without one.
    using Target = const void *;

    static constexpr Time firstpause{500};
    static constexpr Time shortpause{50};
    static constexpr Time hidepause{2500};

    enum class Action { none, show, hide };
    struct Decision {
        Action action = Action::none;
        Time at{0};
        friend bool operator==(const Decision &, const Decision &) = default;
    };

    // The pointer moved and is now over `target`.
    void moved(Target target, Time now);
    // A key, a mouse click or a menu command.
    void cancelled();
    // The time of next() has come.
    void arrived(Time now);

    // The control whose hint is up, or nullptr.
    Target shown() const { return shown_; }
    Decision next() const { return next_; }

private:
    void hide();

    Target current_ = nullptr;
    Target shown_ = nullptr;
    Target expired_ = nullptr;
    bool hintactive_ = false;
    Decision next_;
};
