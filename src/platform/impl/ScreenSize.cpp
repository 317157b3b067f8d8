/*
 * Asks the X server directly how much room the primary monitor leaves for windows. PrimaryMonitor
 * picks a monitor rectangle through XRandR, WorkArea reads the window manager's _NET_WORKAREA, and
 * AvailableScreenSize intersects the two and scales the result down by the Xft.dpi factor. Each
 * helper falls back to something wider or to nothing when the server lacks what it asks for.
 * Without X11 support in the build the answer is always empty.
 */
#include "ScreenSize.h"

#include <QByteArray>
#include <QRect>

#if LEXAROO_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#endif

namespace lexaroo {

#if LEXAROO_HAVE_X11
namespace {

// The primary monitor, or the first one, or the whole screen.
QRect PrimaryMonitor(Display* display, Window root)
{
    const int screen = DefaultScreen(display);
    QRect whole(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
    int count = 0;
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase))
        return whole;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, root, True, &count);
    if (!monitors)
        return whole;
    QRect chosen;
    for (int i = 0; i < count; ++i) {
        const QRect r(monitors[i].x, monitors[i].y, monitors[i].width, monitors[i].height);
        // The first monitor is kept as a fallback, then replaced by the primary one; for monitors
        // [A, B primary], A is chosen, then B, and the loop stops.
        if (monitors[i].primary || chosen.isNull())
            chosen = r;
        if (monitors[i].primary)
            break;
    }
    XRRFreeMonitors(monitors);
    return chosen.isNull() ? whole : chosen;
}

// The desktop's work area (the screen less panels), when a window manager
// publishes one.
std::optional<QRect> WorkArea(Display* display, Window root)
{
    const Atom property = XInternAtom(display, "_NET_WORKAREA", True);
    if (property == None)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, property, 0, 4, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data)
            != Success
        || !data)
        return std::nullopt;
    std::optional<QRect> area;
    // The first desktop's area is four 32-bit cardinals (x, y, width, height); Xlib hands
    // format-32 property data back as longs, hence the cast to long.
    if (type == XA_CARDINAL && format == 32 && items >= 4) {
        const auto* v = reinterpret_cast<const long*>(data);
        area = QRect(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                     static_cast<int>(v[3]));
    }
    XFree(data);
    return area;
}

} // namespace
#endif

std::optional<QSize> AvailableScreenSize()
{
#if LEXAROO_HAVE_X11
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Another Qt platform plugin, such as wayland or offscreen, means the X size would not apply;
    // an unset variable still tries X.
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return std::nullopt;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    const Window root = DefaultRootWindow(display);
    QRect room = PrimaryMonitor(display, root);
    if (const auto area = WorkArea(display, root); area && area->intersects(room))
        room = room.intersected(*area);
    // A desktop set to larger text (Xft.dpi over 96) has Qt draw every
    // pixel larger already: the room is counted in those larger pixels.
    double pixelRatio = 1.0;
    if (const char* dpi = XGetDefault(display, "Xft", "dpi")) {
        const double value = QByteArray(dpi).toDouble();
        // For example, Xft.dpi 144 gives a ratio of 1.5, so a room 1920 pixels wide is reported as
        // 1280.
        if (value > 96.0 && value < 960.0)
            pixelRatio = value / 96.0;
    }
    XCloseDisplay(display);
    if (room.isEmpty())
        return std::nullopt;
    return QSize(static_cast<int>(room.width() / pixelRatio),
                 static_cast<int>(room.height() / pixelRatio));
#else
    return std::nullopt;
#endif
}

} // namespace lexaroo
