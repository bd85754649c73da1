// X11: the main window keeps its one size under every window manager, and
// every window manager maximises it.
//
// With one size in WM_NORMAL_HINTS (minimum = maximum) openbox, xfwm4,
// metacity, mutter and kwin offer no maximise at all, so the hints give a
// minimum alone. What forbids the drag instead is the Motif hints: Qt 6.4
// puts the resize function into them for every framed window, and this
// writes them again as "all functions but resize", which xfwm4, icewm and
// fluxbox honour by refusing every drag of the frame. openbox reads only a
// plain list of functions (and takes maximise away with resize), metacity,
// mutter and kwin maximise only windows they may resize: they let the
// frame follow the mouse, and what the window is given in its normal
// state, by them or by another program's configure, is put back once no
// mouse button is held.
//
// The size is read from the X server, not from Qt, which already shows the
// size last asked for, and put back by configuring the width and height
// alone: a resize through Qt sends its idea of the position as well, which
// just after a restore is still the maximised one (openbox then left the
// window in the screen's top-left corner). For the same reason nothing is
// resized on restoring: the window manager gives back the size and the
// place it kept.
//
// fluxbox deletes _NET_WM_STATE when it restores a window, which Qt 6.4's
// xcb plugin does not take as a change of state; the state is read back
// from the property and given to Qt.
//
// What lets it go: a Qt whose windows can be maximised while their frame
// cannot be resized (a size policy for the frame that reaches the Motif
// hints); Qt up to 6.4 has none.

#include "x11/x11framesize.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// _MOTIF_WM_HINTS as Motif lays them out: flags, functions, decorations,
// input mode, status. With "all" among the functions, the others listed
// are the ones taken away.
constexpr uint32_t hintsfunctions = 1 << 0;
constexpr uint32_t hintsdecorations = 1 << 1;
constexpr uint32_t functionall = 1 << 0;
constexpr uint32_t functionresize = 1 << 1;
constexpr uint32_t decorationborder = 1 << 1;
constexpr uint32_t decorationtitle = 1 << 3;
constexpr uint32_t decorationmenu = 1 << 4;
constexpr uint32_t decorationminimise = 1 << 5;
constexpr uint32_t decorationmaximise = 1 << 6;

constexpr uint16_t anybutton = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3 |
                               XCB_KEY_BUT_MASK_BUTTON_4 | XCB_KEY_BUT_MASK_BUTTON_5;

xcb_atom_t intern(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

class X11FrameSize final : public QObject, public QAbstractNativeEventFilter, public FrameSize {
public:
    X11FrameSize(QWidget *window, xcb_connection_t *connection)
        : window_(window), connection_(connection), netwmstate_(intern(connection, "_NET_WM_STATE")),
          maximisedhorizontally_(intern(connection, "_NET_WM_STATE_MAXIMIZED_HORZ")),
          maximisedvertically_(intern(connection, "_NET_WM_STATE_MAXIMIZED_VERT")),
          fullscreen_(intern(connection, "_NET_WM_STATE_FULLSCREEN")),
          motifhints_(intern(connection, "_MOTIF_WM_HINTS"))
    {
        // Long enough for a window manager to have set the state that goes
        // with a new size; short enough that a released drag is undone
        // before the user looks.
        check_.setSingleShot(true);
        check_.setInterval(50);
        connect(&check_, &QTimer::timeout, this, [this] { check(); });
        window->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~X11FrameSize() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    void setsize(QSize size) override
    {
        size_ = size;
        window_->setMinimumSize(size);
        if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        if (id_ != XCB_WINDOW_NONE && window_->isVisible())
            configure();
        else
            window_->resize(size);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt writes its Motif hints when it makes the X window, and not
        // again unless the window's flags change; the window manager reads
        // them when the window is mapped, just after Show.
        if (event->type() == QEvent::Show && id_ == XCB_WINDOW_NONE) {
            id_ = xcb_window_t(window_->winId());
            writemotifhints();
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (id_ == XCB_WINDOW_NONE || type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY:
            if (reinterpret_cast<const xcb_configure_notify_event_t *>(event)->window == id_ && !check_.isActive())
                check_.start();
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (property->window == id_ && property->atom == netwmstate_) {
                statechanged_ = true;
                if (!check_.isActive())
                    check_.start();
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    struct State {
        bool maximised = false;  // both ways, as Qt counts it
        bool windowmanaged = false; // maximised one way or full screen
    };

    State state() const
    {
        State state;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, id_, netwmstate_, XCB_ATOM_ATOM, 0, 32), nullptr);
        if (!reply)
            return state;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = reply->format == 32 ? xcb_get_property_value_length(reply) / 4 : 0;
        bool horizontally = false, vertically = false, fullscreen = false;
        for (int i = 0; i < count; ++i) {
            horizontally |= atoms[i] == maximisedhorizontally_;
            vertically |= atoms[i] == maximisedvertically_;
            fullscreen |= atoms[i] == fullscreen_;
        }
        std::free(reply);
        state.maximised = horizontally && vertically;
        state.windowmanaged = horizontally || vertically || fullscreen;
        return state;
    }

    bool buttonheld() const
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        xcb_query_pointer_reply_t *reply =
            xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root), nullptr);
        const bool held = reply && (reply->mask & anybutton);
        std::free(reply);
        return held;
    }

    QSize serversize() const
    {
        xcb_get_geometry_reply_t *reply =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id_), nullptr);
        const QSize size = reply ? QSize(reply->width, reply->height) : QSize();
        std::free(reply);
        return size;
    }

    // The size in the X server's pixels.
    QSize nativesize() const
    {
        const qreal ratio = window_->windowHandle() ? window_->windowHandle()->devicePixelRatio() : 1.0;
        return QSize(qRound(size_.width() * ratio), qRound(size_.height() * ratio));
    }

    void configure()
    {
        const QSize size = nativesize();
        const uint32_t values[] = {uint32_t(size.width()), uint32_t(size.height())};
        xcb_configure_window(connection_, id_, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        xcb_flush(connection_);
    }

    void writemotifhints()
    {
        const uint32_t hints[] = {hintsfunctions | hintsdecorations,
                                  functionall | functionresize,
                                  decorationborder | decorationtitle | decorationmenu | decorationminimise |
                                      decorationmaximise,
                                  0, 0};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id_, motifhints_, motifhints_, 32, 5, hints);
        xcb_flush(connection_);
    }

    // Runs a moment after the window manager has told of a new size or
    // state, once the events that came with it have reached Qt.
    void check()
    {
        const State now = state();
        if (statechanged_) {
            statechanged_ = false;
            if (now.maximised != bool(window_->windowState() & Qt::WindowMaximized))
                window_->setWindowState(window_->windowState() ^ Qt::WindowMaximized);
        }
        if (now.windowmanaged || !window_->isVisible() || (window_->windowState() & Qt::WindowMinimized)) {
            tries_ = 0;
            return;
        }
        // A drag under way: the window manager has the pointer until the
        // button is released.
        if (buttonheld()) {
            tries_ = 0;
            check_.start();
            return;
        }
        if (serversize() == nativesize()) {
            tries_ = 0;
            return;
        }
        // A window manager busy with a resize of its own (from the
        // keyboard) may pass over a configure; a few more are sent.
        if (tries_++ < maxtries) {
            configure();
            check_.start();
        }
    }

    static constexpr int maxtries = 20;

    QWidget *window_;
    xcb_connection_t *connection_;
    const xcb_atom_t netwmstate_, maximisedhorizontally_, maximisedvertically_, fullscreen_, motifhints_;
    xcb_window_t id_ = XCB_WINDOW_NONE;
    QSize size_;
    QTimer check_;
    bool statechanged_ = false;
    int tries_ = 0;
};

} // namespace

std::unique_ptr<FrameSize> makex11framesize(QWidget *window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return nullptr;
    return std::make_unique<X11FrameSize>(window, x11->connection());
}
