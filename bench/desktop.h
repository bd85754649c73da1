#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

// What the benchmarks that start programs on an X server of their own share.

[[noreturn]] void die(const std::string &message);

// A new folder of the benchmark's own under /tmp, named after it.
std::filesystem::path scratchfolder(const std::string &benchmark);

// Starts a program with extra environment variables; its output goes to
// `outfd` (when not -1) or nowhere, and the pipe end `passfd` (when not -1)
// stays open in it under its own number.
pid_t spawn(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
            int outfd = -1, int passfd = -1);

// Ends a process started by spawn and reaps it, with its resource usage.
void stop(pid_t pid, rusage *usage = nullptr);

// An X server with a D-Bus session and the accessibility bus, as a desktop
// session has them, for one program. The server does not reset when the
// bus launcher, its first client, leaves.
class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    const std::string &display() const { return display_; }
    const std::string &address() const { return address_; }
    // DISPLAY, the session bus and a runtime folder of `scratch`, with the
    // xcb platform, for a program started on this desktop.
    std::vector<std::string> environment(const std::string &scratch) const;

private:
    pid_t busprocess(const std::string &name);

    static int running; // desktops made and not yet ended

    pid_t xvfb_ = 0, bus_ = 0, launcher_ = 0;
    std::string display_, address_;
};
