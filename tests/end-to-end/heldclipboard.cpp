// Holds the clipboard the way a hung program does:
//
//     heldclipboard silent        never answers a request for it;
//     heldclipboard stalledparts  offers UTF-8 text, answers a request for
//                                 it by announcing a long text in parts
//                                 (INCR), and then sends no part.
//
// Prints "ready" once it holds the clipboard, then one line for every
// request ("request TARGETS", "request UTF8_STRING"), "part asked" when the
// requestor asks for the first part, and "given up" when the window that
// asked is destroyed. Runs until it is killed.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_connection_t *connection;

xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

std::string nameof(xcb_atom_t atom)
{
    xcb_get_atom_name_reply_t *reply =
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
    if (!reply)
        return "?";
    std::string name(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
    std::free(reply);
    return name;
}

void say(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void answer(const xcb_selection_request_event_t &request, xcb_atom_t property)
{
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&notify));
}

} // namespace

int main(int argc, char *argv[])
{
    const bool silent = argc == 2 && std::strcmp(argv[1], "silent") == 0;
    if (argc != 2 || (!silent && std::strcmp(argv[1], "stalledparts") != 0)) {
        std::fprintf(stderr, "usage: heldclipboard silent|stalledparts\n");
        return 2;
    }
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "heldclipboard: no X server\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t clipboard = atom("CLIPBOARD");
    const xcb_atom_t targets = atom("TARGETS");
    const xcb_atom_t utf8string = atom("UTF8_STRING");
    const xcb_atom_t incr = atom("INCR");

    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, clipboard), nullptr);
    if (!owner || owner->owner != window) {
        std::fprintf(stderr, "heldclipboard: could not take the clipboard\n");
        return 1;
    }
    std::free(owner);
    say("ready");

    // The requestor's window and property that wait for the first part.
    xcb_window_t waiting = XCB_NONE;
    xcb_atom_t waitingproperty = XCB_NONE;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        switch (event->response_type & 0x7F) {
        case XCB_SELECTION_REQUEST: {
            const auto &request = *reinterpret_cast<xcb_selection_request_event_t *>(event);
            say("request " + nameof(request.target));
            // Selected before any answer, so that a requestor's end is seen.
            const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK, &events);
            if (silent)
                break;
            const xcb_atom_t property = request.property != XCB_NONE ? request.property : request.target;
            if (request.target == targets) {
                const xcb_atom_t offered[] = {targets, utf8string};
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                    XCB_ATOM_ATOM, 32, 2, offered);
                answer(request, property);
            } else if (request.target == utf8string) {
                const uint32_t length = 1 << 20;
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, incr,
                                    32, 1, &length);
                answer(request, property);
                waiting = request.requestor;
                waitingproperty = property;
            } else {
                answer(request, XCB_NONE);
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto &notify = *reinterpret_cast<xcb_property_notify_event_t *>(event);
            if (notify.window == waiting && notify.atom == waitingproperty &&
                notify.state == XCB_PROPERTY_DELETE) {
                say("part asked");
                waiting = XCB_NONE;
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            say("given up");
            break;
        default:
            break;
        }
        std::free(event);
        xcb_flush(connection);
    }
    return 0;
}
