// Loaded into the program with LD_PRELOAD by paste_bench.sh: writes the
// moment of each beep (CLOCK_REALTIME, in nanoseconds, a line each) to the
// file named in KALVEX_BEEPS, then beeps. It stands in for Qt's
// QApplication::beep, which the program calls through Qt's library.
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <time.h>

class QApplication {
public:
    static void beep();
};

void QApplication::beep()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (const char *beeps = std::getenv("KALVEX_BEEPS"))
        if (std::FILE *file = std::fopen(beeps, "a")) {
            std::fprintf(file, "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
            std::fclose(file);
        }
    using Beep = void (*)();
    static const auto qt = reinterpret_cast<Beep>(dlsym(RTLD_NEXT, "_ZN12QApplication4beepEv"));
    if (qt)
        qt();
}
