// Which window system gets which patch: the one place in the program that
// asks Qt what it runs on.
#include "widgets/clipboardrequest.h"
#include "widgets/framesize.h"
#include "widgets/placement.h"

#include "wayland/waylandclipboardrequest.h"
#include "wayland/waylandframesize.h"
#include "x11/framewatch.h"
#include "x11/x11clipboardrequest.h"
#include "x11/x11framesize.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

namespace {

bool onx11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool onwayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Qt's own clipboard, for the window systems without a reader of their own
// (the offscreen one of the tests, whose clipboard lives in the process).
class ToolkitRequest final : public ClipboardReader::Request {
public:
    void start(Done done) override
    {
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
        done(text.toUtf8().size() <= ClipboardReader::sizelimit ? &text : nullptr);
    }
    void cancel() override {}
};

} // namespace

std::unique_ptr<ClipboardReader::Request> ClipboardReader::Request::make()
{
    if (onx11())
        if (std::unique_ptr<Request> x11 = makex11request())
            return x11;
    if (onwayland())
        if (std::unique_ptr<Request> wayland = makewaylandrequest())
            return wayland;
    return std::make_unique<ToolkitRequest>();
}

void centreagainwhenframed(QWidget *window)
{
    // Elsewhere the window system has placed the frame by the time it is
    // drawn, or places windows itself.
    if (onx11())
        watchframe(window);
}

std::unique_ptr<FrameSize> FrameSize::make(QWidget *window)
{
    if (onx11())
        if (std::unique_ptr<FrameSize> x11 = makex11framesize(window))
            return x11;
    // Wayland's way serves every other window system as well: there the
    // maximum lifted as soon as the window says it is maximised is only
    // lifted sooner.
    return makewaylandframesize(window);
}
