// Wayland, with Qt 6.4's Wayland plugin: the clipboard read through the
// offer Qt's own data device holds, into a pipe of our own read from the
// event loop. QClipboard reads the holder's pipe with the event loop
// standing, up to a second for each part and all of it; this reads only what
// a paste can use and never waits. A data device of our own would be the
// plain way, but weston hands a holder's text only to the offer it made last
// for the client, which is always Qt's, and Qt gives its offer out by no
// interface. So the program puts itself between libwayland and the plugin
// where a listener is set (wl_proxy_add_listener, exported from the program
// for the plugin to find first) and follows Qt's data device and offers as
// they come, passing every event on to Qt unchanged. It can go once Qt's
// clipboard reads without blocking and with a bound, or hands out its offer.
#include "wayland/waylandclipboardrequest.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <memory>
#include <string_view>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The text types a holder may offer, the most wanted first: all UTF-8 in
// practice, as every Wayland program writes text.
constexpr std::string_view texttypes[] = {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain"};
constexpr int unranked = int(std::size(texttypes));

int rank(std::string_view type)
{
    for (int i = 0; i < unranked; ++i)
        if (type == texttypes[i])
            return i;
    return unranked;
}

// What the compositor last told Qt's data device: the offer announced last
// with its best text type while its types come, and the clipboard's offer,
// which stays alive until the next selection event makes Qt destroy it.
struct Selection {
    wl_data_offer *newest = nullptr;
    int newestrank = unranked;
    wl_data_offer *offer = nullptr;
    int offerrank = unranked;
} selection;

// Qt's listeners, called on from ours with Qt's own data.
const wl_data_device_listener *qtdevice = nullptr;
const wl_data_offer_listener *qtoffer = nullptr;

void dataoffer(void *data, wl_data_device *device, wl_data_offer *offer)
{
    selection.newest = offer;
    selection.newestrank = unranked;
    qtdevice->data_offer(data, device, offer);
}

void enter(void *data, wl_data_device *device, uint32_t serial, wl_surface *surface, wl_fixed_t x,
           wl_fixed_t y, wl_data_offer *offer)
{
    if (offer == selection.newest)
        selection.newest = nullptr;
    qtdevice->enter(data, device, serial, surface, x, y, offer);
}

void leave(void *data, wl_data_device *device)
{
    qtdevice->leave(data, device);
}

void motion(void *data, wl_data_device *device, uint32_t time, wl_fixed_t x, wl_fixed_t y)
{
    qtdevice->motion(data, device, time, x, y);
}

void drop(void *data, wl_data_device *device)
{
    qtdevice->drop(data, device);
}

void selected(void *data, wl_data_device *device, wl_data_offer *offer)
{
    selection.offer = offer;
    selection.offerrank = offer && offer == selection.newest ? selection.newestrank : unranked;
    qtdevice->selection(data, device, offer);
}

void offered(void *data, wl_data_offer *offer, const char *type)
{
    if (offer == selection.newest)
        selection.newestrank = std::min(selection.newestrank, rank(type));
    qtoffer->offer(data, offer, type);
}

void sourceactions(void *data, wl_data_offer *offer, uint32_t actions)
{
    qtoffer->source_actions(data, offer, actions);
}

void action(void *data, wl_data_offer *offer, uint32_t dndaction)
{
    qtoffer->action(data, offer, dndaction);
}

const wl_data_device_listener devicetap = {dataoffer, enter, leave, motion, drop, selected};
const wl_data_offer_listener offertap = {offered, sourceactions, action};

// Asks the clipboard's holder to write the best text type into a pipe and
// reads the pipe as data comes, from the event loop; more than
// ClipboardReader::sizelimit bytes and the pipe is closed, which tells the
// holder to stop.
class WaylandRequest final : public ClipboardReader::Request {
public:
    explicit WaylandRequest(wl_display *display) : display_(display) {}
    ~WaylandRequest() override { cancel(); }

    void start(Done done) override;
    void cancel() override;

private:
    void readsome();
    void end(const QString *text);

    wl_display *display_;
    int pipe_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QByteArray data_;
    Done done_;
};

void WaylandRequest::start(Done done)
{
    done_ = std::move(done);
    if (!selection.offer || selection.offerrank == unranked)
        return end(nullptr);
    int ends[2];
    // The holder gets a writing end that blocks, as holders expect.
    if (pipe2(ends, O_CLOEXEC) != 0)
        return end(nullptr);
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    // The request carries a copy of the writing end; ours goes at once, so
    // that the pipe ends when the holder closes its copy.
    wl_data_offer_receive(selection.offer, texttypes[selection.offerrank].data(), ends[1]);
    wl_display_flush(display_);
    close(ends[1]);
    pipe_ = ends[0];
    data_.reserve(ClipboardReader::sizelimit + 1);
    notifier_ = std::make_unique<QSocketNotifier>(pipe_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { readsome(); });
}

void WaylandRequest::readsome()
{
    constexpr qsizetype room = ClipboardReader::sizelimit;
    for (;;) {
        // One byte more than the room tells a text that does not fit.
        const qsizetype have = data_.size();
        data_.resize(room + 1);
        const ssize_t got = read(pipe_, data_.data() + have, std::size_t(room + 1 - have));
        data_.resize(have + std::max<ssize_t>(got, 0));
        if (got > 0 && data_.size() > room)
            return end(nullptr);
        if (got == 0) {
            const QString text = QString::fromUtf8(data_);
            return end(&text);
        }
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN)
                end(nullptr);
            return;
        }
    }
}

void WaylandRequest::cancel()
{
    // The notifier may be the one whose signal is being handled.
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_.release()->deleteLater();
    }
    if (pipe_ != -1)
        close(pipe_);
    pipe_ = -1;
    data_ = QByteArray();
    done_ = nullptr;
}

void WaylandRequest::end(const QString *text)
{
    const Done done = std::move(done_);
    cancel();
    done(text);
}

} // namespace

// Every listener set in the process comes through here, Qt's Wayland
// plugin's included; those of data devices and offers are set to ours.
extern "C" int wl_proxy_add_listener(wl_proxy *proxy, void (**implementation)(void), void *data)
{
    using AddListener = int (*)(wl_proxy *, void (**)(void), void *);
    static const auto libwayland =
        reinterpret_cast<AddListener>(dlsym(RTLD_NEXT, "wl_proxy_add_listener"));
    const std::string_view type = wl_proxy_get_class(proxy);
    if (type == wl_data_device_interface.name) {
        qtdevice = reinterpret_cast<const wl_data_device_listener *>(implementation);
        implementation = reinterpret_cast<void (**)(void)>(const_cast<wl_data_device_listener *>(&devicetap));
    } else if (type == wl_data_offer_interface.name) {
        qtoffer = reinterpret_cast<const wl_data_offer_listener *>(implementation);
        implementation = reinterpret_cast<void (**)(void)>(const_cast<wl_data_offer_listener *>(&offertap));
    }
    return libwayland(proxy, implementation, data);
}

std::unique_ptr<ClipboardReader::Request> makewaylandrequest()
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    void *display = native ? native->nativeResourceForIntegration("wl_display") : nullptr;
    if (!display || !qtdevice)
        return nullptr;
    return std::make_unique<WaylandRequest>(static_cast<wl_display *>(display));
}
