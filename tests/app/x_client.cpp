#include "app/x_client.h"

#include <functional>

#include <X11/Xlib.h> // last: it defines words such as None and Status as macros

namespace App::XClient {
namespace {

bool ForEachWindow(const std::string& display, std::string_view title,
                   const std::function<void(::Display*, ::Window)>& act) {
    ::Display* connection = XOpenDisplay(display.c_str());
    if (!connection) {
        return false;
    }
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    bool isFound = false;
    if (XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            char* name = nullptr;
            if (XFetchName(connection, children[i], &name) && name && title == name) {
                act(connection, children[i]);
                isFound = true;
            }
            XFree(name);
        }
        XFree(children);
    }
    XSync(connection, False);
    XCloseDisplay(connection);
    return isFound;
}

} // namespace

bool HasWindow(const std::string& display, std::string_view title) {
    return ForEachWindow(display, title, [](::Display*, ::Window) {});
}

bool AskToClose(const std::string& display, std::string_view title) {
    return ForEachWindow(display, title, [](::Display* connection, ::Window window) {
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = window;
        request.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
        request.xclient.format = 32;
        request.xclient.data.l[0] =
            static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
        request.xclient.data.l[1] = CurrentTime;
        XSendEvent(connection, window, False, NoEventMask, &request);
    });
}

bool Destroy(const std::string& display, std::string_view title) {
    return ForEachWindow(display, title, XDestroyWindow);
}

} // namespace App::XClient
