#include "desktop.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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

} // namespace

void die(const std::string &message)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
    std::exit(1);
}

std::filesystem::path scratchfolder(const std::string &benchmark)
{
    std::string name = "/tmp/" + benchmark + ".XXXXXX";
    if (!mkdtemp(name.data()))
        die("cannot make a scratch folder");
    return name;
}

pid_t spawn(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
            int outfd, int passfd)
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

void stop(pid_t pid, rusage *usage)
{
    kill(pid, SIGTERM);
    int status;
    wait4(pid, &status, 0, usage);
}

int Desktop::running = 0;

Desktop::Desktop()
{
    ++running;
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
                             "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
                            {}, reply.write);
    reply.closewrite();
    firstline(reply.read);
    int status;
    waitpid(ask, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        die("the accessibility bus did not start");
    launcher_ = busprocess("org.a11y.Bus");
}

Desktop::~Desktop()
{
    // The accessibility bus launcher ends its bus when it ends; the
    // processes the buses started end with them, and come to this
    // program to be reaped. While other desktops run, their processes are
    // this program's children too: then only those that have ended are.
    if (launcher_ > 0)
        kill(launcher_, SIGTERM);
    stop(bus_);
    stop(xvfb_);
    --running;
    while (waitpid(-1, nullptr, running > 0 ? WNOHANG : 0) > 0) {
    }
}

std::vector<std::string> Desktop::environment(const std::string &scratch) const
{
    // The calculator reads its tape after the first paint: none here.
    return {"DISPLAY=" + display_, "DBUS_SESSION_BUS_ADDRESS=" + address_, "QT_QPA_PLATFORM=xcb",
            "XDG_RUNTIME_DIR=" + scratch, "XDG_STATE_HOME=" + scratch};
}

// The process id of the owner of a name on the session bus.
pid_t Desktop::busprocess(const std::string &name)
{
    Pipe reply;
    const pid_t ask = spawn({"dbus-send", "--bus=" + address_, "--print-reply",
                             "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:" + name},
                            {}, reply.write);
    reply.closewrite();
    firstline(reply.read);
    const std::string answer = firstline(reply.read); // "   uint32 1234"
    waitpid(ask, nullptr, 0);
    const auto at = answer.find("uint32 ");
    return at == std::string::npos ? 0 : std::atoi(answer.c_str() + at + 7);
}
