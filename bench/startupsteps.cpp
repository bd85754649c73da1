// Loaded into a Qt program with LD_PRELOAD by startup_bench: notes the
// moment the program reaches each step of its start-up, on the monotonic
// clock, one line "step seconds nanoseconds" each, in the file that
// $STARTUP_STEPS names. The steps are calls the program makes into Qt:
// main itself, the main window's constructor (the application object is
// made by then) and the window's show().

#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

void stamp(const char *step)
{
    static const int fd = [] {
        const char *path = std::getenv("STARTUP_STEPS");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }();
    if (fd < 0)
        return;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[96];
    const int length = std::snprintf(line, sizeof line, "%s %lld %ld\n", step,
                                     static_cast<long long>(now.tv_sec), now.tv_nsec);
    if (write(fd, line, static_cast<size_t>(length)) != length)
        return;
}

template <typename Function> Function next(const char *symbol)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

using Main = int (*)(int, char **, char **);
Main programmain;

int stampedmain(int argc, char **argv, char **envp)
{
    stamp("main");
    return programmain(argc, argv, envp);
}

// QMainWindow(QWidget *parent, Qt::WindowFlags flags): the flags travel
// as the int they hold.
using Constructor = void (*)(void *, void *, unsigned);

} // namespace

extern "C" {

int __libc_start_main(Main main, int argc, char **argv, void (*init)(), void (*fini)(),
                      void (*rtldfini)(), void *stackend)
{
    using Start = int (*)(Main, int, char **, void (*)(), void (*)(), void (*)(), void *);
    programmain = main;
    return next<Start>("__libc_start_main")(stampedmain, argc, argv, init, fini, rtldfini,
                                            stackend);
}

// The complete-object and the base-object constructor: a program makes a
// QMainWindow itself or derives its window from one.
void _ZN11QMainWindowC1EP7QWidget6QFlagsIN2Qt10WindowTypeEE(void *self, void *parent,
                                                             unsigned flags)
{
    stamp("window");
    next<Constructor>("_ZN11QMainWindowC1EP7QWidget6QFlagsIN2Qt10WindowTypeEE")(self, parent,
                                                                                flags);
}

void _ZN11QMainWindowC2EP7QWidget6QFlagsIN2Qt10WindowTypeEE(void *self, void *parent,
                                                             unsigned flags)
{
    stamp("window");
    next<Constructor>("_ZN11QMainWindowC2EP7QWidget6QFlagsIN2Qt10WindowTypeEE")(self, parent,
                                                                                flags);
}

void _ZN7QWidget4showEv(void *self)
{
    stamp("show");
    next<void (*)(void *)>("_ZN7QWidget4showEv")(self);
    stamp("shown");
}

} // extern "C"
