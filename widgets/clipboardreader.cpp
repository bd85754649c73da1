#include "widgets/clipboardreader.h"

#include "clipboardrequest.h"

#include <QClipboard>
#include <QGuiApplication>

#include <optional>

namespace {

// Qt's own clipboard, for the window systems without a reader of their own
// (the offscreen one, where the clipboard lives in the process).
class ToolkitRequest : public ClipboardReader::Request {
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
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (std::unique_ptr<Request> x11 = makex11request())
            return x11;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        if (std::unique_ptr<Request> wayland = makewaylandrequest())
            return wayland;
    return std::make_unique<ToolkitRequest>();
}

// The request is made with the reader: on Wayland the compositor tells a
// data device what the clipboard holds only when the window gets the
// keyboard, so the device has to be there before that.
ClipboardReader::ClipboardReader(QObject *parent) : QObject(parent), request_(Request::make())
{
    deadline_.setSingleShot(true);
    deadline_.setInterval(timelimitms);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        request_->cancel();
        finish(nullptr);
    });
}

ClipboardReader::~ClipboardReader()
{
    if (reading_)
        request_->cancel();
}

void ClipboardReader::read()
{
    if (reading_)
        return;
    reading_ = true;
    const unsigned generation = ++generation_;
    deadline_.start();
    request_->start([this, generation](const QString *text) {
        // A synchronous request answers before start returns; the answer is
        // handed on from the event loop all the same. One that comes after
        // its read was given up is dropped.
        std::optional<QString> answer;
        if (text)
            answer = *text;
        QMetaObject::invokeMethod(
            this,
            [this, generation, answer] {
                if (generation == generation_)
                    finish(answer ? &*answer : nullptr);
            },
            Qt::QueuedConnection);
    });
}

void ClipboardReader::finish(const QString *text)
{
    if (!reading_)
        return;
    reading_ = false;
    deadline_.stop();
    if (text)
        emit arrived(*text);
    else
        emit nothing();
}
