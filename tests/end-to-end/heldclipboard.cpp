// Holds the clipboard the way a hung, hostile or odd program does, one way
// for each run:
//
//     silent          never answers a request for it;
//     stalledparts    announces a short text in parts (INCR) and sends none;
//     refuses         cannot convert to text, and says so; straight after,
//                     it writes «55» and says it is there, which a requestor
//                     that waited past the refusal would take;
//     bothformats     offers Latin-1 STRING first and UTF8_STRING: «12 ?»
//                     in STRING, which cannot hold the euro sign, «12 €» in
//                     UTF-8;
//     late            leaves the first request for text unanswered and
//                     answers it, «11», only when the next one comes, which
//                     it answers with «22»;
//     deletedpart     sends «3» «.» «2» «5» in parts, but deletes the
//                     second part itself before anyone can read it (under a
//                     server grab), and then waits: a requestor that took
//                     the missing property for the empty last part would
//                     paste «3»;
//     parts           sends «3.25» in parts of one byte;
//     hugeincr        announces 1 GiB in parts, and sends it in parts of
//                     256 KiB;
//     lyingincr       announces 4 bytes in parts, and sends parts of
//                     256 KiB without end;
//     hugeproperty N  writes N MiB of blanks and «3.25» into one property,
//                     and prints "answered" once the X server has it.
//
// Every text but the refused one comes on request for UTF8_STRING, which
// each offers (bothformats offers STRING as well). Prints "ready" once it
// holds the clipboard, then one line for every request ("request TARGETS",
// "request UTF8_STRING"), "part asked" when the requestor asks for a part,
// and "given up" when the window that asked is destroyed. Runs until it is
// killed.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

xcb_connection_t *connection;
xcb_atom_t targets, utf8string, incr;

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

void write(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const std::string &text,
           uint8_t mode = XCB_PROP_MODE_REPLACE)
{
    xcb_change_property(connection, mode, window, property, type, 8, uint32_t(text.size()),
                        text.data());
}

// A text of `bytes` bytes in one property, written in pieces that fit in a
// request.
void writelong(xcb_window_t window, xcb_atom_t property, std::size_t bytes)
{
    const std::size_t piece =
        (std::size_t(xcb_get_maximum_request_length(connection)) * 4 - 64) & ~std::size_t(3);
    const std::string blanks(piece, ' ');
    write(window, property, utf8string, "");
    for (std::size_t done = 0; done < bytes;) {
        const std::size_t n = std::min(piece, bytes - done);
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, property, utf8string, 8,
                            uint32_t(n), blanks.data());
        done += n;
    }
    write(window, property, utf8string, "3.25", XCB_PROP_MODE_APPEND);
}

void announce(const xcb_selection_request_event_t &request, xcb_atom_t property, uint32_t length)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, incr, 32,
                        1, &length);
    answer(request, property);
}

// A transfer in parts under way: the requestor's window and property, and
// what comes next each time the requestor deletes the property.
struct Parts {
    xcb_window_t window = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
    std::vector<std::string> parts; // the fixed parts still to send
    std::size_t deleted = 0;        // the index of the part deleted by us, in deletedpart
    std::size_t sent = 0;
    std::size_t huge = 0;           // bytes of blanks still to send, in hugeincr
    bool endless = false;           // lyingincr
    bool stalled = false;           // stalledparts
    bool owndelete = false;         // the next deletion is our own, in deletedpart
};

} // namespace

int main(int argc, char *argv[])
{
    const std::string mode = argc >= 2 ? argv[1] : "";
    const std::vector<std::string> modes = {"silent",      "stalledparts", "refuses",
                                            "bothformats", "late",         "deletedpart",
                                            "parts",       "hugeincr",     "lyingincr",
                                            "hugeproperty"};
    if (std::find(modes.begin(), modes.end(), mode) == modes.end() ||
        (mode == "hugeproperty") != (argc == 3) || argc > 3) {
        std::fprintf(stderr, "usage: heldclipboard silent|stalledparts|refuses|bothformats|late|"
                             "deletedpart|parts|hugeincr|lyingincr|hugeproperty MIB\n");
        return 2;
    }
    const std::size_t mebibytes = mode == "hugeproperty" ? std::strtoul(argv[2], nullptr, 10) : 0;
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "heldclipboard: no X server\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t clipboard = atom("CLIPBOARD");
    targets = atom("TARGETS");
    utf8string = atom("UTF8_STRING");
    incr = atom("INCR");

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

    constexpr std::size_t hugepart = 256 << 10;
    const std::string blanks(hugepart, ' ');
    Parts transfer;
    // The first request for text in "late", kept for the next request.
    bool heldback = false;
    xcb_selection_request_event_t held{};

    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        switch (event->response_type & 0x7F) {
        case XCB_SELECTION_REQUEST: {
            const auto &request = *reinterpret_cast<xcb_selection_request_event_t *>(event);
            say("request " + nameof(request.target));
            // Selected before any answer, so that a requestor's end is seen.
            const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK, &events);
            if (mode == "silent")
                break;
            const xcb_atom_t property = request.property != XCB_NONE ? request.property : request.target;
            if (mode == "late" && heldback) {
                heldback = false;
                const xcb_atom_t heldproperty = held.property != XCB_NONE ? held.property : held.target;
                write(held.requestor, heldproperty, utf8string, "11");
                answer(held, heldproperty);
                say("late answer sent");
            }
            if (request.target == targets) {
                std::vector<xcb_atom_t> offered = {targets};
                if (mode == "bothformats")
                    offered.push_back(XCB_ATOM_STRING);
                offered.push_back(utf8string);
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                    XCB_ATOM_ATOM, 32, uint32_t(offered.size()), offered.data());
                answer(request, property);
            } else if (mode == "bothformats" && request.target == XCB_ATOM_STRING) {
                write(request.requestor, property, XCB_ATOM_STRING, "12 ?");
                answer(request, property);
            } else if (request.target != utf8string) {
                answer(request, XCB_NONE);
            } else if (mode == "refuses") {
                answer(request, XCB_NONE);
                write(request.requestor, property, utf8string, "55");
                answer(request, property);
            } else if (mode == "bothformats") {
                write(request.requestor, property, utf8string, "12 €");
                answer(request, property);
            } else if (mode == "late") {
                static bool first = true;
                if (first) {
                    first = false;
                    heldback = true;
                    held = request;
                } else {
                    write(request.requestor, property, utf8string, "22");
                    answer(request, property);
                }
            } else if (mode == "hugeproperty") {
                writelong(request.requestor, property, mebibytes << 20);
                answer(request, property);
                xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
                say("answered");
            } else {
                transfer = Parts{};
                transfer.window = request.requestor;
                transfer.property = property;
                if (mode == "stalledparts") {
                    transfer.stalled = true;
                    announce(request, property, 4);
                } else if (mode == "parts" || mode == "deletedpart") {
                    transfer.parts = {"3", ".", "2", "5", ""};
                    transfer.deleted = mode == "deletedpart" ? 1 : transfer.parts.size();
                    announce(request, property, 4);
                } else if (mode == "hugeincr") {
                    transfer.huge = std::size_t(1) << 30;
                    announce(request, property, 1U << 30);
                } else {
                    transfer.endless = true;
                    announce(request, property, 4);
                }
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto &notify = *reinterpret_cast<xcb_property_notify_event_t *>(event);
            if (notify.window != transfer.window || notify.atom != transfer.property ||
                notify.state != XCB_PROPERTY_DELETE)
                break;
            if (transfer.owndelete) {
                transfer.owndelete = false;
                break;
            }
            say("part asked");
            if (transfer.stalled) {
                transfer.window = XCB_NONE;
            } else if (transfer.endless) {
                write(transfer.window, transfer.property, utf8string, blanks);
            } else if (transfer.huge > 0) {
                const std::size_t n = std::min(hugepart, transfer.huge);
                write(transfer.window, transfer.property, utf8string, blanks.substr(0, n));
                transfer.huge -= n;
                if (transfer.huge == 0)
                    transfer.parts = {""};
            } else if (transfer.sent < transfer.parts.size()) {
                const std::size_t part = transfer.sent++;
                if (part == transfer.deleted)
                    xcb_grab_server(connection);
                write(transfer.window, transfer.property, utf8string, transfer.parts[part]);
                if (part == transfer.deleted) {
                    xcb_delete_property(connection, transfer.window, transfer.property);
                    xcb_ungrab_server(connection);
                    transfer.owndelete = true;
                }
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            say("given up");
            if (reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window == transfer.window)
                transfer.window = XCB_NONE;
            break;
        default:
            break;
        }
        std::free(event);
        xcb_flush(connection);
    }
    return 0;
}
