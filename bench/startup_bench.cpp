#include "desktop.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

// Times what a user sees of a program's start: from exec until the first
// pixels of its window are painted on the X server, and until the last
// painting before the program goes idle, as an X client that watches the
// program's windows for damage. With --instructions it counts instead the
// instructions each program runs from exec until it first sends an image to
// the X server, under callgrind, which counts the same however busy the
// machine is. Every start gets an X server, a D-Bus session and an
// accessibility bus of its own, as on a desktop. Two programs are started
// in turn, in a fresh random order each round, so that whatever else the
// machine does falls on both alike. With --full-tape the state folder
// holds a full tape of 10 000 entries, which the calculator reads after
// its first paint; without, it holds none.

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Painting that stops for this long means the program has gone idle.
constexpr std::chrono::milliseconds quiet(1000);
constexpr std::chrono::seconds patience(30);

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// User plus system time of a process and every switch away from one of
// its threads (each wait for an event that then comes is one).
struct Activity {
    long ticks = 0;
    long switches = 0;
};

Activity activity(pid_t pid)
{
    Activity sum;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15)
            sum.ticks += std::stol(field);
    for (const auto &task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream status(task.path() / "status");
        while (std::getline(status, line)) {
            if (line.starts_with("voluntary_ctxt_switches:") ||
                line.starts_with("nonvoluntary_ctxt_switches:"))
                sum.switches += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return sum;
}

struct Options {
    std::string stepslib;      // preloaded for the step timings, when not empty
    bool instructions = false; // run under callgrind
    bool fulltape = false;     // a full tape in the state folder
    int idleseconds = 0;       // how long to watch the program idle, 0 for not at all
};

// A full tape of conversions and sums, as a year of use leaves it, in the
// tape file's form: time, calculation, relation, result, unit, note.
void writefulltape(const fs::path &tape)
{
    fs::create_directories(tape.parent_path());
    std::ofstream out(tape, std::ios::binary);
    for (int i = 0; i < 10000; ++i) {
        const std::string amount =
            std::to_string(1000 + i * 37) + "." + std::to_string(10 + i % 90);
        out << (i % 25 == 0 ? "\n" : "") << "2027-01-01T12:00:00Z\t" << amount
            << (i % 2 ? " DM\t=\t" : " + 0.50\t=\t") << i * 3 << ".13\t"
            << (i % 2 ? "EUR" : "") << "\t\n";
    }
}

// The program under callgrind, which dumps its counts the moment the
// program first sends an image to the X server, through shared memory or
// not, into its first dump file.
std::vector<std::string> undercallgrind(const std::string &program, const fs::path &outfile)
{
    return {"valgrind", "--tool=callgrind", "--dump-before=xcb_shm_put_image",
            "--dump-before=xcb_put_image", "--callgrind-out-file=" + outfile.string(), program};
}

// The instructions in a callgrind dump: its "summary:" line.
long long dumpedinstructions(const fs::path &dump)
{
    std::ifstream in(dump);
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("summary: "))
            return std::stoll(line.substr(9));
    die("no counts in " + dump.string());
}

struct Start {
    double firstpaint = 0; // ms from exec
    long long instructions = 0; // from exec to the first image sent, under callgrind
    double complete = 0;   // ms from exec to the last painting before idle
    long peakkib = 0;
    std::map<std::string, double> steps; // ms from exec, first time each is reached
    std::optional<Activity> idle;
};

// The steps the preloaded library noted, in ms from `exec`.
std::map<std::string, double> readsteps(const fs::path &file, Clock::time_point exec)
{
    std::map<std::string, double> steps;
    std::ifstream in(file);
    std::string step;
    long long seconds;
    long nanoseconds;
    while (in >> step >> seconds >> nanoseconds) {
        const Clock::time_point at{std::chrono::seconds(seconds) +
                                   std::chrono::nanoseconds(nanoseconds)};
        steps.try_emplace(step, milliseconds(at - exec));
    }
    return steps;
}

Start startonce(const std::string &program, const fs::path &scratch, const Options &options)
{
    const std::string &stepslib = options.stepslib;
    Desktop desktop;
    xcb_connection_t *x = xcb_connect(desktop.display().c_str(), nullptr);
    if (xcb_connection_has_error(x))
        die("cannot reach the X server");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present)
        die("the X server has no DAMAGE extension");
    // The pointer waits in a corner, away from both windows, so that no
    // button under it is drawn again as hovered.
    xcb_warp_pointer(x, XCB_NONE, root, 0, 0, 0, 0, 0, 0);
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const fs::path stepsfile = scratch / "steps";
    fs::remove(stepsfile);
    fs::remove_all(scratch / "kalvex");
    if (options.fulltape)
        writefulltape(scratch / "kalvex" / "tape");
    std::vector<std::string> environment = desktop.environment(scratch.string());
    if (!stepslib.empty()) {
        environment.push_back("LD_PRELOAD=" + stepslib);
        environment.push_back("STARTUP_STEPS=" + stepsfile.string());
    }

    const fs::path counts = scratch / "callgrind.out";
    const Clock::time_point exec = Clock::now();
    const pid_t pid =
        spawn(options.instructions ? undercallgrind(program, counts) : std::vector{program},
              environment);
    std::optional<Clock::time_point> first;
    Clock::time_point last;
    const Clock::time_point giveup = exec + patience;
    pollfd xfd{xcb_get_file_descriptor(x), POLLIN, 0};
    for (;;) {
        xcb_flush(x);
        const Clock::time_point now = Clock::now();
        const Clock::time_point until = first ? last + quiet : giveup;
        if (now >= until)
            break;
        const int wait = static_cast<int>(
            std::chrono::ceil<std::chrono::milliseconds>(until - now).count());
        if (poll(&xfd, 1, wait) < 0)
            die("poll failed");
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            const Clock::time_point at = Clock::now();
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, before it can be painted; a
                // window that cannot be painted refuses, which is fine.
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                xcb_damage_create(x, xcb_generate_id(x), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                if (!first)
                    first = at;
                last = at;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(x))
            die("lost the X server");
    }
    if (!first) {
        stop(pid);
        die(program + " painted no window");
    }

    Start start;
    start.firstpaint = milliseconds(*first - exec);
    start.complete = milliseconds(last - exec);
    if (options.idleseconds > 0) {
        const Activity before = activity(pid);
        sleep(static_cast<unsigned>(options.idleseconds));
        const Activity after = activity(pid);
        start.idle = Activity{after.ticks - before.ticks, after.switches - before.switches};
    }
    rusage usage{};
    stop(pid, &usage);
    start.peakkib = usage.ru_maxrss;
    if (!stepslib.empty())
        start.steps = readsteps(stepsfile, exec);
    if (options.instructions) {
        start.instructions = dumpedinstructions(counts.string() + ".1");
        for (const auto &dump : fs::directory_iterator(scratch))
            if (dump.path().filename().string().starts_with(counts.filename().string()))
                fs::remove(dump.path());
    }
    xcb_disconnect(x);
    return start;
}

template <typename Field> std::vector<double> sorted(const std::vector<Start> &starts, Field field)
{
    std::vector<double> values;
    for (const Start &start : starts)
        values.push_back(static_cast<double>(field(start)));
    std::sort(values.begin(), values.end());
    return values;
}

double median(const std::vector<double> &values)
{
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
    double firstpaint, complete, peakkib;
};

double countedreport(const std::string &program, const std::vector<Start> &starts)
{
    const auto counted = sorted(starts, [](const Start &s) { return s.instructions; });
    std::printf("%s\n", program.c_str());
    std::printf("  instructions, exec to first image sent: median %.2f M  min %.2f  max %.2f\n",
                median(counted) / 1e6, counted.front() / 1e6, counted.back() / 1e6);
    return median(counted);
}

Summary report(const std::string &program, const std::vector<Start> &starts, bool withsteps)
{
    const auto first = sorted(starts, [](const Start &s) { return s.firstpaint; });
    const auto complete = sorted(starts, [](const Start &s) { return s.complete; });
    const auto peak = sorted(starts, [](const Start &s) { return s.peakkib; });
    std::printf("%s\n", program.c_str());
    std::printf("  exec to first paint:      median %7.1f ms   min %7.1f   max %7.1f\n",
                median(first), first.front(), first.back());
    std::printf("  exec to complete window:  median %7.1f ms   min %7.1f   max %7.1f\n",
                median(complete), complete.front(), complete.back());
    std::printf("  peak RSS:                 median %7.0f KiB  min %7.0f   max %7.0f\n",
                median(peak), peak.front(), peak.back());
    if (withsteps) {
        // Each step from the end of the one before, in the order a start
        // goes through them.
        const std::vector<std::pair<const char *, const char *>> steps{
            {"main", "exec to main"},
            {"window", "the application object"},
            {"show", "the window"},
            {"shown", "show"},
        };
        std::printf("  steps (medians):");
        double before = 0;
        for (const auto &[step, name] : steps) {
            const double at = median(sorted(starts, [step](const Start &s) {
                const auto found = s.steps.find(step);
                return found == s.steps.end() ? 0.0 : found->second;
            }));
            std::printf(" %s %.2f ms,", name, at - before);
            before = at;
        }
        std::printf(" first paint %.2f ms\n", median(first) - before);
    }
    for (const Start &start : starts)
        if (start.idle)
            std::printf("  while idle: %ld CPU ticks of 1/%ld s, %ld wake-ups\n", start.idle->ticks,
                        sysconf(_SC_CLK_TCK), start.idle->switches);
    return {median(first), median(complete), median(peak)};
}

} // namespace

int main(int argc, char *argv[])
{
    Options options;
    int arg = 1;
    if (arg < argc && std::strcmp(argv[arg], "--full-tape") == 0) {
        options.fulltape = true;
        ++arg;
    }
    if (arg + 1 < argc && std::strcmp(argv[arg], "--steps") == 0) {
        options.stepslib = fs::absolute(argv[arg + 1]).string();
        arg += 2;
    } else if (arg < argc && std::strcmp(argv[arg], "--instructions") == 0) {
        options.instructions = true;
        ++arg;
    }
    if (argc - arg != 4) {
        std::fprintf(stderr,
                     "usage: %s [--full-tape] [--steps LIBSTARTUPSTEPS | --instructions] ROUNDS "
                     "IDLE-SECONDS BARE PROGRAM\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[arg]);
    const int idleseconds = std::atoi(argv[arg + 1]);
    const std::string &stepslib = options.stepslib;
    const std::vector<std::string> programs{fs::absolute(argv[arg + 2]).string(),
                                            fs::absolute(argv[arg + 3]).string()};
    if (rounds < 1)
        die("at least one round");
    signal(SIGPIPE, SIG_IGN);
    // Whatever a start leaves behind, such as the processes the D-Bus
    // session started, is this program's to reap.
    prctl(PR_SET_CHILD_SUBREAPER, 1);

    const fs::path scratch = scratchfolder("startup_bench");

    std::vector<std::vector<Start>> starts(programs.size());
    std::vector<size_t> order{0, 1};
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        options.idleseconds = round == rounds - 1 && !options.instructions ? idleseconds : 0;
        for (size_t which : order)
            starts[which].push_back(startonce(programs[which], scratch, options));
    }
    fs::remove_all(scratch);
    const std::string reproduce =
        std::string(argv[0]) + (options.fulltape ? " --full-tape" : "") +
        (stepslib.empty() ? "" : " --steps " + stepslib) +
        (options.instructions ? " --instructions" : "") + " " + std::to_string(rounds) + " " +
        std::to_string(idleseconds) + " " + programs[0] + " " + programs[1];

    if (options.instructions) {
        std::printf("%d rounds under callgrind, each start on its own Xvfb with a D-Bus session "
                    "and the accessibility bus, in random order within a round\n",
                    rounds);
        const double bare = countedreport(programs[0], starts[0]);
        const double ratio = countedreport(programs[1], starts[1]) / bare;
        std::printf("ratio to %s (goal: 1.00 or less)\n", fs::path(programs[0]).filename().c_str());
        std::printf("  instructions %.2f%s\n", ratio, ratio > 1.0 ? "  above goal" : "");
        std::printf("reproduce: %s\n", reproduce.c_str());
        return 0;
    }

    std::printf("%d rounds, each start on its own Xvfb with a D-Bus session and the "
                "accessibility bus, in random order within a round%s\n",
                rounds, options.fulltape ? ", a full tape of 10 000 entries in the state folder" : "");
    const Summary bare = report(programs[0], starts[0], !stepslib.empty());
    const Summary program = report(programs[1], starts[1], !stepslib.empty());
    const double paintratio = program.firstpaint / bare.firstpaint;
    const double peakratio = program.peakkib / bare.peakkib;
    std::printf("ratios to %s (goal: 1.00 or less)\n", fs::path(programs[0]).filename().c_str());
    std::printf("  first paint %.2f%s\n", paintratio, paintratio > 1.0 ? "  above goal" : "");
    std::printf("  peak RSS    %.2f%s\n", peakratio, peakratio > 1.0 ? "  above goal" : "");
    std::printf("reproduce: %s\n", reproduce.c_str());
    return 0;
}
