#pragma once

#include "widgets/clipboardreader.h"

#include <QString>

#include <functional>
#include <memory>

// One window system's way of asking for the clipboard's text. start asks;
// the answer is handed to done, from the event loop, at most once per start:
// the text, or nullptr for none, which includes a text longer than
// ClipboardReader::sizelimit bytes. cancel forgets a request that has not
// answered, so that a late answer is dropped.
class ClipboardReader::Request {
public:
    using Done = std::function<void(const QString *text)>;

    virtual ~Request() = default;
    virtual void start(Done done) = 0;
    virtual void cancel() = 0;

    // The request for the window system the application runs on, from the
    // platform layer.
    static std::unique_ptr<Request> make();
};
