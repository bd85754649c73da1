// Wayland, and X11 after it: when no display can be opened, libwayland and
// Qt's platform plugins each print their own complaints before Qt aborts
// (libwayland's about XDG_RUNTIME_DIR for one). The user gets one line
// instead. It can go once Qt reports a missing display as an error the
// program can handle instead of a fatal message.
#include "wayland/displayfailure.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

QtMessageHandler otherhandler = nullptr;
// The program's own standard error while fd 2 writes into `heldback`, a
// file in memory; -1 when nothing is held back.
int realstderr = -1;
int heldback = -1;

// While the application object is being made and has no window system yet.
bool openingdisplay()
{
    return QCoreApplication::instance() && QGuiApplication::platformName().isEmpty();
}

void holdbackstderr()
{
    heldback = memfd_create("kalvex-display-notes", MFD_CLOEXEC);
    if (heldback < 0)
        return;
    realstderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (realstderr >= 0 && dup2(heldback, STDERR_FILENO) >= 0)
        return;
    // Standard error is closed or cannot be moved: it stays as it is.
    if (realstderr >= 0)
        close(realstderr);
    close(heldback);
    realstderr = heldback = -1;
}

void reportfailure()
{
    const int out = realstderr >= 0 ? realstderr : STDERR_FILENO;
    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (display && wayland)
        dprintf(out, "kalvex: cannot open display (DISPLAY=%s, WAYLAND_DISPLAY=%s)\n", display,
                wayland);
    else if (display)
        dprintf(out, "kalvex: cannot open display (DISPLAY=%s)\n", display);
    else if (wayland)
        dprintf(out, "kalvex: cannot open display (WAYLAND_DISPLAY=%s)\n", wayland);
    else
        dprintf(out, "kalvex: cannot open display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
}

void handlemessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (openingdisplay()) {
        if (type == QtFatalMsg) {
            reportfailure();
            // Nothing of the half-made application is torn down.
            std::_Exit(1);
        }
        // Qt's notes while it sets up a window system: when none opens, the
        // line above sums them up; when one does, they tell of the attempts
        // that failed before it, which the user has no use for.
        if (context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0)
            return;
    }
    otherhandler(type, context, message);
}

} // namespace

void catchdisplayfailure()
{
    otherhandler = qInstallMessageHandler(handlemessage);
    holdbackstderr();
}

void displayopened()
{
    if (realstderr < 0)
        return;
    std::fflush(stderr);
    char buffer[4096];
    off_t offset = 0;
    ssize_t got;
    while ((got = pread(heldback, buffer, sizeof buffer, offset)) > 0) {
        offset += got;
        for (ssize_t written = 0, now; written < got; written += now)
            if ((now = write(realstderr, buffer + written, size_t(got - written))) <= 0)
                break;
    }
    dup2(realstderr, STDERR_FILENO);
    close(realstderr);
    close(heldback);
    realstderr = heldback = -1;
}
