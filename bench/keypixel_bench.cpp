#include "desktop.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

// Times each key from the moment the X server is asked to press it (the X
// test extension, as a keyboard would) until the program's new picture
// reaches the X server (the first DAMAGE event on any of its windows), for
// several programs side by side, each on an X server, a D-Bus session and
// an accessibility bus of its own. The keys go to the programs in turn, in
// a fresh random order each round, so that whatever else the machine does
// falls on all alike. Every key changes what the display shows: the digits
// 1 to 9, then Delete, which clears it, over and over.

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr std::chrono::seconds patience(30);
// Painting that stops for this long means the program has settled.
constexpr std::chrono::milliseconds settled(500);
// Between two keys to one program: its work after the picture ends.
constexpr std::chrono::milliseconds gap(5);

constexpr std::uint32_t deletekey = 0xffff; // the keysym of Delete

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Nanoseconds on a processor of all the threads of a process so far.
long long cputime(pid_t pid)
{
    long long sum = 0;
    for (const auto &task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long ran = 0;
        schedstat >> ran;
        sum += ran;
    }
    return sum;
}

// One program on its desktop, with the X connection that watches it and
// types into it.
class Subject {
public:
    Subject(const std::string &program, const fs::path &scratch)
        : program_(program), desktop_(std::make_unique<Desktop>())
    {
        x_ = xcb_connect(desktop_->display().c_str(), nullptr);
        if (xcb_connection_has_error(x_))
            die("cannot reach the X server");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        free(xcb_damage_query_version_reply(x_, xcb_damage_query_version(x_, 1, 1), nullptr));
        damage_ = xcb_get_extension_data(x_, &xcb_damage_id);
        if (!damage_ || !damage_->present)
            die("the X server has no DAMAGE extension");
        const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(x_, &xcb_test_id);
        if (!xtest || !xtest->present)
            die("the X server has no XTEST extension");
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, root_, XCB_CW_EVENT_MASK, &mask);
        free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));

        fs::create_directories(scratch);
        pid_ = spawn({program}, desktop_->environment(scratch.string()));
        waitformainwindow();
        // Every window of the program is watched, its own inner windows too.
        watch(window_);
        xcb_set_input_focus(x_, XCB_INPUT_FOCUS_PARENT, window_, XCB_CURRENT_TIME);
        // The pointer rests near the top-left corner, on the display or
        // its frame, where no key-pad button is drawn as hovered and no
        // hint comes up.
        xcb_warp_pointer(x_, XCB_NONE, window_, 0, 0, 0, 0, 10, 30);
        xcb_flush(x_);
        drain(settled, true);
        cputime_ = cputime(pid_);
    }

    ~Subject()
    {
        xcb_disconnect(x_);
        stop(pid_);
    }

    // Presses and releases the key of `keysym`; the milliseconds until the
    // first new picture, or a negative value when none came.
    double type(std::uint32_t keysym)
    {
        const xcb_keycode_t code = keycode(keysym);
        drain(std::chrono::milliseconds(0), false);
        const Clock::time_point pressed = Clock::now();
        xcb_test_fake_input(x_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_flush(x_);
        double latency = -1;
        const Clock::time_point giveup = pressed + std::chrono::seconds(2);
        while (latency < 0 && Clock::now() < giveup) {
            if (const std::optional<Clock::time_point> at = nextdamage(giveup))
                latency = milliseconds(*at - pressed);
        }
        xcb_test_fake_input(x_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_flush(x_);
        drain(gap, false);
        return latency;
    }

    // Nanoseconds on a processor since the program settled.
    long long cpusincesettled() const { return cputime(pid_) - cputime_; }
    const std::string &program() const { return program_; }

private:
    void waitformainwindow()
    {
        const Clock::time_point giveup = Clock::now() + patience;
        pollfd xfd{xcb_get_file_descriptor(x_), POLLIN, 0};
        while (!window_) {
            if (Clock::now() >= giveup)
                die(program_ + " showed no window");
            poll(&xfd, 1, 100);
            while (xcb_generic_event_t *event = xcb_poll_for_event(x_)) {
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
                    if (!mapped->override_redirect && mapped->event == root_)
                        window_ = mapped->window;
                }
                std::free(event);
            }
            if (xcb_connection_has_error(x_))
                die("lost the X server");
        }
    }

    void watch(xcb_window_t window)
    {
        xcb_damage_create(x_, xcb_generate_id(x_), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(x_, xcb_query_tree(x_, window), nullptr);
        if (!tree)
            return;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            watch(children[i]);
        free(tree);
    }

    // The time of the next DAMAGE event, waiting until `until` at most.
    std::optional<Clock::time_point> nextdamage(Clock::time_point until)
    {
        pollfd xfd{xcb_get_file_descriptor(x_), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(x_)) {
                const Clock::time_point at = Clock::now();
                const bool damaged = (event->response_type & 0x7f) ==
                                     damage_->first_event + XCB_DAMAGE_NOTIFY;
                std::free(event);
                if (damaged)
                    return at;
            }
            if (xcb_connection_has_error(x_))
                die("lost the X server");
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            poll(&xfd, 1, static_cast<int>(left.count()));
        }
    }

    // Reads and drops events for `quiet` (or until painting has stopped
    // for `quiet`, when `untilstill`).
    void drain(std::chrono::milliseconds quiet, bool untilstill)
    {
        Clock::time_point until = Clock::now() + quiet;
        while (const std::optional<Clock::time_point> at = nextdamage(until))
            if (untilstill)
                until = *at + quiet;
    }

    xcb_keycode_t keycode(std::uint32_t keysym)
    {
        if (keycodes_.empty()) {
            const xcb_setup_t *setup = xcb_get_setup(x_);
            const int count = setup->max_keycode - setup->min_keycode + 1;
            xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
                x_, xcb_get_keyboard_mapping(x_, setup->min_keycode, count), nullptr);
            if (!mapping)
                die("no keyboard mapping");
            const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(mapping);
            for (int code = 0; code < count; ++code)
                keycodes_.emplace_back(syms[code * mapping->keysyms_per_keycode],
                                       xcb_keycode_t(setup->min_keycode + code));
            free(mapping);
        }
        for (const auto &[sym, code] : keycodes_)
            if (sym == keysym)
                return code;
        die("no key for keysym " + std::to_string(keysym));
    }

    std::string program_;
    std::unique_ptr<Desktop> desktop_;
    xcb_connection_t *x_ = nullptr;
    xcb_window_t root_ = 0, window_ = 0;
    const xcb_query_extension_reply_t *damage_ = nullptr;
    std::vector<std::pair<xcb_keysym_t, xcb_keycode_t>> keycodes_;
    pid_t pid_ = 0;
    long long cputime_ = 0;
};

struct Figures {
    double median, p99;
};

Figures report(const Subject &subject, std::vector<double> latencies, int keys)
{
    const int missed = static_cast<int>(std::count(latencies.begin(), latencies.end(), -1.0));
    std::erase(latencies, -1.0);
    if (latencies.empty())
        die(subject.program() + " painted nothing for any key");
    std::sort(latencies.begin(), latencies.end());
    const size_t n = latencies.size();
    const double median =
        n % 2 ? latencies[n / 2] : (latencies[n / 2 - 1] + latencies[n / 2]) / 2;
    const double p99 = latencies[static_cast<size_t>(std::ceil(0.99 * double(n))) - 1];
    std::printf("%s\n", subject.program().c_str());
    std::printf("  key to pixel:  median %6.3f ms   p99 %6.3f   min %6.3f   max %6.3f\n", median,
                p99, latencies.front(), latencies.back());
    std::printf("  CPU per key:   %6.3f ms (press and release, all threads)\n",
                double(subject.cpusincesettled()) / 1e6 / keys);
    if (missed)
        std::printf("  no picture for %d keys\n", missed);
    return {median, p99};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s KEYS BARE PROGRAM [OTHER...]\n", argv[0]);
        return 2;
    }
    const int keys = std::atoi(argv[1]);
    if (keys < 1)
        die("at least one key");
    // Named as given in the figures; started by their absolute paths (or
    // from PATH, for a bare name).
    std::vector<std::string> names(argv + 2, argv + argc), programs;
    for (const std::string &name : names)
        programs.push_back(fs::exists(name) ? fs::absolute(name).string() : name);
    signal(SIGPIPE, SIG_IGN);
    prctl(PR_SET_CHILD_SUBREAPER, 1);

    const fs::path scratch = scratchfolder("keypixel_bench");

    std::vector<std::unique_ptr<Subject>> subjects;
    for (size_t i = 0; i < programs.size(); ++i)
        subjects.push_back(std::make_unique<Subject>(programs[i], scratch / std::to_string(i)));

    const std::vector<std::uint32_t> sequence{'1', '2', '3', '4', '5', '6', '7', '8', '9',
                                              deletekey};
    std::vector<std::vector<double>> latencies(subjects.size());
    std::vector<size_t> order(subjects.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::mt19937 random(std::random_device{}());
    for (int key = 0; key < keys; ++key) {
        std::shuffle(order.begin(), order.end(), random);
        for (size_t which : order)
            latencies[which].push_back(subjects[which]->type(sequence[key % sequence.size()]));
    }

    std::printf("%d keys to each program, each on its own Xvfb with a D-Bus session and the "
                "accessibility bus, in random order within a round\n",
                keys);
    std::vector<Figures> figures;
    for (size_t i = 0; i < subjects.size(); ++i)
        figures.push_back(report(*subjects[i], latencies[i], keys));
    std::printf("ratios of the median key to pixel\n");
    for (size_t i = 1; i < subjects.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            std::printf("  %s / %s  %.2f\n", names[i].c_str(), names[j].c_str(),
                        figures[i].median / figures[j].median);
    std::printf("reproduce: %s", argv[0]);
    for (int arg = 1; arg < argc; ++arg)
        std::printf(" %s", argv[arg]);
    std::printf("\n");
    subjects.clear();
    fs::remove_all(scratch);
    return 0;
}
