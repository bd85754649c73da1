#include "widgets/clipboardreader.h"

#include "widgets/clipboardrequest.h"

#include <optional>

ClipboardReader::ClipboardReader(QObject *parent) : QObject(parent)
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
    // Made on the first paste, so that a start that pastes nothing pays
    // nothing for it.
    if (!request_)
        request_ = Request::make();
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
