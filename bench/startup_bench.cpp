#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// Times how long a program takes from exec until its first top-level window
// is mapped, and how much CPU it uses afterwards while nobody touches it.
// Runs on the X server in $DISPLAY.

namespace {

using Clock = std::chrono::steady_clock;

pid_t launch(const char *program)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    return pid;
}

// Waits for a top-level window to be mapped; false after the timeout.
bool waitformap(xcb_connection_t *connection, std::chrono::seconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                return true;
        }
        usleep(200);
    }
    return false;
}

// User plus system time of a process, in clock ticks.
long cputicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [RUNS] [IDLE-SECONDS]\n", argv[0]);
        return 2;
    }
    const char *program = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
    const int idleseconds = argc > 3 ? std::atoi(argv[3]) : 10;

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X server in $DISPLAY\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<double> milliseconds;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        const pid_t pid = launch(program);
        if (!waitformap(connection, std::chrono::seconds(20))) {
            std::fprintf(stderr, "%s showed no window\n", program);
            stop(pid);
            return 1;
        }
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        stop(pid);
    }
    std::sort(milliseconds.begin(), milliseconds.end());

    const pid_t pid = launch(program);
    waitformap(connection, std::chrono::seconds(20));
    sleep(1); // let the first paint and the window manager's traffic pass
    const long before = cputicks(pid);
    sleep(static_cast<unsigned>(idleseconds));
    const long idle = cputicks(pid) - before;
    stop(pid);
    xcb_disconnect(connection);

    std::printf("%s\n  exec to window mapped: median %.1f ms, min %.1f ms, max %.1f ms (%d runs)\n"
                "  CPU while idle: %ld ticks of 1/%ld s in %d s\n",
                program, milliseconds[milliseconds.size() / 2], milliseconds.front(),
                milliseconds.back(), runs, idle, sysconf(_SC_CLK_TCK), idleseconds);
    return 0;
}
