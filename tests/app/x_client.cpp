#include "app/x_client.h"

#include <X11/Xlib.h>

namespace App {

bool DestroyWindows(const std::string& display, std::string_view title) {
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
                XDestroyWindow(connection, children[i]);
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

} // namespace App
