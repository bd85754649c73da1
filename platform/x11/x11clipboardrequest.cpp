// X11: Qt 6.4's QClipboard answers a read by spinning its own event loop
// until the clipboard's holder answers or a timeout passes, so a slow or
// stalled holder freezes the window and the keys typed meanwhile. This asks
// for the selection over Qt's own connection and reads the answer as events.
// It can go once QClipboard reads the X11 clipboard without waiting.
#include "x11/x11clipboardrequest.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Asks the holder of CLIPBOARD which formats it offers and then to write its
// text into a property of a window of our own, and reads that property when
// the holder says it is there, without waiting for the holder at any point:
// every answer comes as an event, which Qt hands to the filter below among
// its own. A holder that sends a long text in parts (INCR) is read part by
// part as they come. Each request gets a window of its own, destroyed when
// the request ends, so that an answer after that finds no window and is
// lost.
//
// No more than ClipboardReader::sizelimit bytes are ever fetched: each read
// of the property asks for one word more than the room left, and a text that
// turns out longer (a property with bytes after the room, an INCR
// announcement of more, parts that add up to more) is refused on the spot;
// the property is deleted, as the protocol has a requestor do, and the
// window with it, which tells a holder sending parts that nobody reads them.
class X11Request final : public ClipboardReader::Request, public QAbstractNativeEventFilter {
public:
    explicit X11Request(xcb_connection_t *connection);
    ~X11Request() override { cancel(); }

    void start(Done done) override;
    void cancel() override;
    bool nativeEventFilter(const QByteArray &eventtype, void *message, qintptr *) override;

private:
    void ask();
    void end(const QString *text);
    // Ends the request, refused, when the holder offers more than fits.
    void refuse();
    // At most `room` bytes of the property, deleted on the server if that is
    // all of it; nullptr if the server has no answer.
    Owned<xcb_get_property_reply_t> take(std::size_t room);
    void selectionnotify(const xcb_selection_notify_event_t &notify);
    void partarrived();
    xcb_atom_t textformat(const xcb_get_property_reply_t &targets) const;
    QString text() const;

    xcb_connection_t *connection_;
    xcb_window_t root_;
    xcb_atom_t clipboard_, targets_, utf8string_, incr_, property_;
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t target_ = XCB_NONE;
    bool inparts_ = false;
    QByteArray data_;
    Done done_;
};

X11Request::X11Request(xcb_connection_t *connection)
    : connection_(connection), root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
{
    constexpr std::array<std::string_view, 5> names = {"CLIPBOARD", "TARGETS", "UTF8_STRING",
                                                       "INCR", "KALVEX_PASTE"};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies;
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection_, 0, uint16_t(names[i].size()), names[i].data());
    std::array<xcb_atom_t, names.size()> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection_, cookies[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : XCB_NONE;
    }
    clipboard_ = atoms[0];
    targets_ = atoms[1];
    utf8string_ = atoms[2];
    incr_ = atoms[3];
    property_ = atoms[4];
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void X11Request::start(Done done)
{
    done_ = std::move(done);
    window_ = xcb_generate_id(connection_);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    target_ = targets_;
    inparts_ = false;
    data_.clear();
    ask();
}

void X11Request::ask()
{
    xcb_convert_selection(connection_, window_, clipboard_, target_, property_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

void X11Request::cancel()
{
    if (window_ == XCB_NONE)
        return;
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
    window_ = XCB_NONE;
    data_ = QByteArray();
    done_ = nullptr;
}

void X11Request::end(const QString *text)
{
    const Done done = std::move(done_);
    cancel();
    done(text);
}

void X11Request::refuse()
{
    xcb_delete_property(connection_, window_, property_);
    end(nullptr);
}

Owned<xcb_get_property_reply_t> X11Request::take(std::size_t room)
{
    const uint32_t words = uint32_t(room / 4 + 1);
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, words);
    return Owned<xcb_get_property_reply_t>(xcb_get_property_reply(connection_, cookie, nullptr),
                                           &std::free);
}

// UTF-8 if the holder offers it, else Latin-1, as older programs write text.
xcb_atom_t X11Request::textformat(const xcb_get_property_reply_t &targets) const
{
    if (targets.type != XCB_ATOM_ATOM || targets.format != 32)
        return XCB_NONE;
    const auto *offered = static_cast<const xcb_atom_t *>(
        xcb_get_property_value(&targets));
    const int count = xcb_get_property_value_length(&targets) / 4;
    xcb_atom_t best = XCB_NONE;
    for (int i = 0; i < count; ++i) {
        if (offered[i] == utf8string_)
            return utf8string_;
        if (offered[i] == XCB_ATOM_STRING)
            best = XCB_ATOM_STRING;
    }
    return best;
}

QString X11Request::text() const
{
    if (target_ == utf8string_)
        return QString::fromUtf8(data_);
    return QString::fromLatin1(data_);
}

void X11Request::selectionnotify(const xcb_selection_notify_event_t &notify)
{
    // A holder that cannot convert says so at once.
    if (notify.property == XCB_NONE)
        return end(nullptr);
    constexpr std::size_t room = ClipboardReader::sizelimit;
    const Owned<xcb_get_property_reply_t> value = take(room);
    if (!value)
        return end(nullptr);
    const std::size_t length = std::size_t(xcb_get_property_value_length(value.get()));
    if (value->bytes_after > 0 || length > room)
        return refuse();
    if (target_ == targets_) {
        target_ = textformat(*value);
        if (target_ == XCB_NONE)
            return end(nullptr);
        return ask();
    }
    if (value->type == incr_) {
        // The announcement gives a lower bound of the text's length; taking
        // it deleted it, which asks for the first part.
        if (value->format == 32 && length == 4 &&
            *static_cast<const uint32_t *>(xcb_get_property_value(value.get())) > room)
            return refuse();
        inparts_ = true;
        return;
    }
    data_.append(static_cast<const char *>(xcb_get_property_value(value.get())), qsizetype(length));
    const QString whole = text();
    end(&whole);
}

void X11Request::partarrived()
{
    const std::size_t room = ClipboardReader::sizelimit - std::size_t(data_.size());
    const Owned<xcb_get_property_reply_t> part = take(room);
    if (!part)
        return end(nullptr);
    // Gone before it was read: someone else deleted it, and the holder,
    // taking that for our reading, has gone on to the next part. What is
    // left would be a text with a hole in it.
    if (part->type == XCB_NONE)
        return end(nullptr);
    const std::size_t length = std::size_t(xcb_get_property_value_length(part.get()));
    if (part->bytes_after > 0 || length > room)
        return refuse();
    if (length == 0) {
        const QString whole = text();
        return end(&whole);
    }
    data_.append(static_cast<const char *>(xcb_get_property_value(part.get())), qsizetype(length));
}

bool X11Request::nativeEventFilter(const QByteArray &eventtype, void *message, qintptr *)
{
    if (window_ == XCB_NONE || eventtype != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7F) {
    case XCB_SELECTION_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
        if (notify->requestor != window_)
            return false;
        selectionnotify(*notify);
        return true;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (notify->window != window_)
            return false;
        if (inparts_ && notify->atom == property_ && notify->state == XCB_PROPERTY_NEW_VALUE)
            partarrived();
        return true;
    }
    default:
        return false;
    }
}

} // namespace

std::unique_ptr<ClipboardReader::Request> makex11request()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return nullptr;
    return std::make_unique<X11Request>(x11->connection());
}
