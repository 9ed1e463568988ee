#include "XlibLink.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {

std::unique_ptr<XlibLink> XlibLink::open(const QByteArray& displayName)
{
    Display* display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display)
        return nullptr;
    XSetEventQueueOwner(display, XCBOwnsEventQueue);
    return std::unique_ptr<XlibLink>(new XlibLink(display));
}

XlibLink::XlibLink(_XDisplay* display)
    : display_(display), xcb_(XGetXCBConnection(display)), screen_(DefaultScreen(display)),
      // Xlib keeps the atoms it was asked for: the conversion, which asks
      // for these two, then needs no round trip, so a server that went away
      // meanwhile never meets it inside Xlib.
      utf8_(XInternAtom(display, "UTF8_STRING", False)), compound_(XInternAtom(display, "COMPOUND_TEXT", False))
{}

XlibLink::~XlibLink()
{
    // Xlib ends the process when a call of its own meets a broken
    // connection, and the close makes one: the display of a server that
    // went away is left as it is.
    if (!xcb_connection_has_error(xcb_))
        XCloseDisplay(display_);
}

QString XlibLink::text(xcb_atom_t type, const QByteArray& bytes) const
{
    if (type == utf8_)
        return QString::fromUtf8(bytes);
    if (type != compound_ || bytes.isEmpty() || xcb_connection_has_error(xcb_))
        return QString::fromLatin1(bytes);
    XTextProperty property{};
    property.value = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.constData()));
    property.encoding = type;
    property.format = 8;
    property.nitems = static_cast<unsigned long>(bytes.size());
    char** list = nullptr;
    int count = 0;
    // A positive result counts characters the locale's sets lack, each shown
    // as Xlib's stand-in; the rest of the title is still right.
    const int result = Xutf8TextPropertyToTextList(display_, &property, &list, &count);
    QString text = result >= 0 && count > 0 ? QString::fromUtf8(list[0]) : QString::fromLatin1(bytes);
    if (list)
        XFreeStringList(list);
    return text;
}

} // namespace platform
