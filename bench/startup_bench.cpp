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

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Times what a user sees of a program's start: from exec until the first
// pixels of its window are painted on the X server, and until the last
// painting before the program goes idle, as an X client that watches the
// program's windows for damage. Every start gets an X server, a D-Bus
// session and an accessibility bus of its own, as on a desktop. Two
// programs are started in turn, in a fresh random order each round, so
// that whatever else the machine does falls on both alike.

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

[[noreturn]] void die(const std::string &message)
{
    std::fprintf(stderr, "startup_bench: %s\n", message.c_str());
    std::exit(1);
}

// Starts a program with extra environment variables; its output goes to
// `outfd` (when not -1) or nowhere, and the pipe end `passfd` (when not -1)
// stays open in it under its own number.
pid_t spawn(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
            int outfd = -1, int passfd = -1)
{
    const pid_t pid = fork();
    if (pid < 0)
        die("cannot fork");
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(outfd >= 0 ? outfd : null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (passfd >= 0)
            fcntl(passfd, F_SETFD, 0);
        for (const std::string &assignment : environment)
            putenv(const_cast<char *>(assignment.c_str()));
        std::vector<char *> args;
        for (const std::string &arg : argv)
            args.push_back(const_cast<char *>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

// The first line a child writes into a pipe, without its line end.
std::string firstline(int fd)
{
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

struct Pipe {
    int read = -1, write = -1;
    Pipe()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            die("cannot make a pipe");
        read = fds[0];
        write = fds[1];
    }
    ~Pipe()
    {
        close(read);
        if (write >= 0)
            close(write);
    }
    void closewrite()
    {
        close(write);
        write = -1;
    }
};

void stop(pid_t pid, rusage *usage = nullptr)
{
    kill(pid, SIGTERM);
    int status;
    wait4(pid, &status, 0, usage);
}

// An X server with a D-Bus session and the accessibility bus, for one start.
// The server must not reset when the bus launcher, its first client, leaves.
class Desktop {
public:
    Desktop()
    {
        Pipe display;
        xvfb_ = spawn({"Xvfb", "-displayfd", std::to_string(display.write), "-screen", "0",
                       "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                      {}, -1, display.write);
        display.closewrite();
        display_ = ":" + firstline(display.read);
        if (display_ == ":")
            die("Xvfb did not start");

        Pipe address;
        bus_ = spawn({"dbus-daemon", "--session", "--nofork",
                      "--print-address=" + std::to_string(address.write)},
                     {"DISPLAY=" + display_}, -1, address.write);
        address.closewrite();
        address_ = firstline(address.read);
        if (address_.empty())
            die("dbus-daemon did not start");

        // Asking for the accessibility bus starts it, as a desktop session
        // does at login; the answer comes once it runs.
        Pipe reply;
        const pid_t ask = spawn({"dbus-send", "--bus=" + address_, "--print-reply",
                                 "--dest=org.a11y.Bus", "/org/a11y/bus",
                                 "org.a11y.Bus.GetAddress"},
                                {}, reply.write);
        reply.closewrite();
        firstline(reply.read);
        int status;
        waitpid(ask, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            die("the accessibility bus did not start");
        launcher_ = busprocess("org.a11y.Bus");
    }

    ~Desktop()
    {
        // The accessibility bus launcher ends its bus when it ends; the
        // processes the buses started end with them, and come to this
        // program to be reaped.
        if (launcher_ > 0)
            kill(launcher_, SIGTERM);
        stop(bus_);
        stop(xvfb_);
        while (wait(nullptr) > 0) {
        }
    }

    const std::string &display() const { return display_; }
    const std::string &address() const { return address_; }

private:
    // The process id of the owner of a name on the session bus.
    pid_t busprocess(const std::string &name)
    {
        Pipe reply;
        const pid_t ask = spawn({"dbus-send", "--bus=" + address_, "--print-reply",
                                 "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus.GetConnectionUnixProcessID",
                                 "string:" + name},
                                {}, reply.write);
        reply.closewrite();
        firstline(reply.read);
        const std::string answer = firstline(reply.read); // "   uint32 1234"
        waitpid(ask, nullptr, 0);
        const auto at = answer.find("uint32 ");
        return at == std::string::npos ? 0 : std::atoi(answer.c_str() + at + 7);
    }

    pid_t xvfb_ = 0, bus_ = 0, launcher_ = 0;
    std::string display_, address_;
};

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

struct Start {
    double firstpaint = 0; // ms from exec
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

Start startonce(const std::string &program, const fs::path &scratch, const std::string &stepslib,
                int idleseconds)
{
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
    std::vector<std::string> environment{
        "DISPLAY=" + desktop.display(), "DBUS_SESSION_BUS_ADDRESS=" + desktop.address(),
        "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + scratch.string(),
        // The calculator reads its tape after the first paint: none here.
        "XDG_STATE_HOME=" + scratch.string()};
    if (!stepslib.empty()) {
        environment.push_back("LD_PRELOAD=" + stepslib);
        environment.push_back("STARTUP_STEPS=" + stepsfile.string());
    }

    const Clock::time_point exec = Clock::now();
    const pid_t pid = spawn({program}, environment);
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
    if (idleseconds > 0) {
        const Activity before = activity(pid);
        sleep(static_cast<unsigned>(idleseconds));
        const Activity after = activity(pid);
        start.idle = Activity{after.ticks - before.ticks, after.switches - before.switches};
    }
    rusage usage{};
    stop(pid, &usage);
    start.peakkib = usage.ru_maxrss;
    if (!stepslib.empty())
        start.steps = readsteps(stepsfile, exec);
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
    std::string stepslib;
    int arg = 1;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--steps") == 0) {
        stepslib = fs::absolute(argv[arg + 1]).string();
        arg += 2;
    }
    if (argc - arg != 4) {
        std::fprintf(stderr,
                     "usage: %s [--steps LIBSTARTUPSTEPS] ROUNDS IDLE-SECONDS BARE PROGRAM\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[arg]);
    const int idleseconds = std::atoi(argv[arg + 1]);
    const std::vector<std::string> programs{fs::absolute(argv[arg + 2]).string(),
                                            fs::absolute(argv[arg + 3]).string()};
    if (rounds < 1)
        die("at least one round");
    signal(SIGPIPE, SIG_IGN);
    // Whatever a start leaves behind, such as the processes the D-Bus
    // session started, is this program's to reap.
    prctl(PR_SET_CHILD_SUBREAPER, 1);

    char scratchname[] = "/tmp/startup_bench.XXXXXX";
    if (!mkdtemp(scratchname))
        die("cannot make a scratch folder");
    const fs::path scratch(scratchname);

    std::vector<std::vector<Start>> starts(programs.size());
    std::vector<size_t> order{0, 1};
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        for (size_t which : order)
            starts[which].push_back(startonce(programs[which], scratch, stepslib,
                                              round == rounds - 1 ? idleseconds : 0));
    }
    fs::remove_all(scratch);

    std::printf("%d rounds, each start on its own Xvfb with a D-Bus session and the "
                "accessibility bus, in random order within a round\n",
                rounds);
    const Summary bare = report(programs[0], starts[0], !stepslib.empty());
    const Summary program = report(programs[1], starts[1], !stepslib.empty());
    const double paintratio = program.firstpaint / bare.firstpaint;
    const double peakratio = program.peakkib / bare.peakkib;
    std::printf("ratios to %s (goal: 1.00 or less)\n", fs::path(programs[0]).filename().c_str());
    std::printf("  first paint %.2f%s\n", paintratio, paintratio > 1.0 ? "  above goal" : "");
    std::printf("  peak RSS    %.2f%s\n", peakratio, peakratio > 1.0 ? "  above goal" : "");
    std::printf("reproduce: %s%s%s %d %d %s %s\n", argv[0], stepslib.empty() ? "" : " --steps ",
                stepslib.c_str(), rounds, idleseconds, programs[0].c_str(), programs[1].c_str());
    return 0;
}
