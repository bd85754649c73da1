#include "displayfailure.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QtMessageHandler otherhandler = nullptr;

// While the application object is being made and has no window system yet.
bool openingdisplay()
{
    return QCoreApplication::instance() && QGuiApplication::platformName().isEmpty();
}

void reportfailure()
{
    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (display && wayland)
        std::fprintf(stderr, "kalvex: cannot open display (DISPLAY=%s, WAYLAND_DISPLAY=%s)\n", display,
                     wayland);
    else if (display)
        std::fprintf(stderr, "kalvex: cannot open display (DISPLAY=%s)\n", display);
    else if (wayland)
        std::fprintf(stderr, "kalvex: cannot open display (WAYLAND_DISPLAY=%s)\n", wayland);
    else
        std::fputs("kalvex: cannot open display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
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
}
