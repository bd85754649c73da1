// Asks a window to close the way a window manager's close box does, on an
// X server that has no window manager: sendclose WINDOW-ID.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 0 asks the server to create the name if it does not know it yet. The reply belongs to
    // the caller.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sendclose WINDOW-ID\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "sendclose: no X server\n");
        return 1;
    }

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // Base 0 accepts an id in hex with 0x as well as in decimal.
    message.window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    // The type says that this is a window manager protocol, and the first data word says which
    // one; the program then closes by its own rules.
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;

    // An empty event mask sends the message to the client that created the window. Waiting for the
    // check also makes sure the server has handled the request before the connection is closed.
    xcb_generic_error_t *error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char *>(&message)));
    const int status = error ? 1 : 0;
    if (error)
        std::fprintf(stderr, "sendclose: no window %s\n", argv[1]);
    std::free(error);
    xcb_disconnect(connection);
    return status;
}
