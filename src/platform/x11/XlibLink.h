#pragma once

#include <QByteArray>
#include <QString>

#include <xcb/xcb.h>

#include <memory>

struct _XDisplay;

namespace platform {

// The connection to the X server, opened through Xlib so that the desktop's
// own text conversion reads titles on it; every request still goes through
// xcb, which keeps the events.
class XlibLink {
public:
    // Null when no server answers there; an empty name means $DISPLAY.
    static std::unique_ptr<XlibLink> open(const QByteArray& displayName);
    ~XlibLink();
    XlibLink(const XlibLink&) = delete;
    XlibLink& operator=(const XlibLink&) = delete;

    xcb_connection_t* xcb() const { return xcb_; }
    int screen() const { return screen_; }

    // A title property's bytes as the window manager shows them: UTF8_STRING
    // as UTF-8, STRING as Latin-1, COMPOUND_TEXT through Xlib's conversion.
    // Any other type, and compound text Xlib cannot read, reads as Latin-1,
    // which keeps its ASCII part.
    QString text(xcb_atom_t type, const QByteArray& bytes) const;

private:
    explicit XlibLink(_XDisplay* display);

    _XDisplay* display_;
    xcb_connection_t* xcb_;
    int screen_;
    xcb_atom_t utf8_;
    xcb_atom_t compound_;
};

} // namespace platform
