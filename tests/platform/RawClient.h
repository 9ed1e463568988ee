/*
 * Holds its own connection to an X server and uses it to create windows with chosen properties,
 * change them, send requests to the window manager and read properties back. The constructor fills
 * a table of EWMH atoms that nearly everything else uses. Writes are buffered by xcb, so the
 * public calls that change something end with a flush, while reads wait for the server's reply.
 * What the window manager does in response comes later, so a caller has to wait for it before
 * checking with managed(), hasState() or currentDesktop().
 */
#pragma once

#include <QByteArray>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

// Windows made directly with xcb, for the properties real clients rarely set.
class RawClient {
public:
    // A field left at its default leaves its property off the window altogether. The pid is
    // optional so that even 0 can be set, as distinct from no pid.
    struct Props {
        QByteArray title;       // _NET_WM_NAME
        QByteArray legacyTitle; // WM_NAME, of legacyType
        xcb_atom_t legacyType = XCB_ATOM_STRING;
        std::vector<uint32_t> icon;
        std::optional<uint32_t> pid;
        QByteArray machine;
        xcb_window_t transientFor = XCB_WINDOW_NONE;
        bool skipTaskbar = false;
        bool dialogType = false;
        // The array's own size is sent, so both NULs have to be counted in it; a QByteArray made
        // from a plain C string would stop at the first one.
        QByteArray wmClass; // instance and class, each NUL-terminated
    };

    explicit RawClient(const QByteArray& display)
    {
        // Also stores the number of the display's preferred screen, which picks the root window
        // below.
        c_ = xcb_connect(display.constData(), &screen_);
        // The inner call sends the atom requests and the outer one waits for the answers. The
        // screens array is only usable after that, so root_ must be read last.
        xcb_ewmh_init_atoms_replies(&ewmh_, xcb_ewmh_init_atoms(c_, &ewmh_), nullptr);
        root_ = ewmh_.screens[screen_]->root;
    }
    ~RawClient()
    {
        // This frees the memory of the atom table but doesn't close the connection. Closing it
        // also makes the server destroy the windows created on it, so they live no longer than
        // this object.
        xcb_ewmh_connection_wipe(&ewmh_);
        xcb_disconnect(c_);
    }

    // Sets the properties before mapping the window, so that a window manager finds them in place
    // when it first handles it. The caller gets the id at once, perhaps before the window is
    // managed.
    xcb_window_t create(const Props& props)
    {
        const xcb_window_t w = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, root_, 10, 10, 120, 80, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        if (!props.title.isEmpty())
            setProperty(w, ewmh_._NET_WM_NAME, ewmh_.UTF8_STRING, 8, props.title.size(), props.title.constData());
        if (!props.legacyTitle.isEmpty())
            setProperty(w, XCB_ATOM_WM_NAME, props.legacyType, 8, props.legacyTitle.size(),
                        props.legacyTitle.constData());
        if (!props.icon.empty())
            setProperty(w, ewmh_._NET_WM_ICON, XCB_ATOM_CARDINAL, 32, props.icon.size(), props.icon.data());
        if (props.pid)
            setProperty(w, ewmh_._NET_WM_PID, XCB_ATOM_CARDINAL, 32, 1, &*props.pid);
        if (!props.machine.isEmpty())
            setProperty(w, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8, props.machine.size(),
                        props.machine.constData());
        if (props.transientFor != XCB_WINDOW_NONE)
            setProperty(w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &props.transientFor);
        // Writing the state directly is right only before the window is mapped; afterwards a
        // client has to ask the window manager, as requestStates() does.
        if (props.skipTaskbar)
            setProperty(w, ewmh_._NET_WM_STATE, XCB_ATOM_ATOM, 32, 1, &ewmh_._NET_WM_STATE_SKIP_TASKBAR);
        if (!props.wmClass.isEmpty())
            setProperty(w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, props.wmClass.size(), props.wmClass.constData());
        if (props.dialogType)
            setProperty(w, ewmh_._NET_WM_WINDOW_TYPE, XCB_ATOM_ATOM, 32, 1, &ewmh_._NET_WM_WINDOW_TYPE_DIALOG);
        xcb_map_window(c_, w);
        xcb_flush(c_);
        return w;
    }

    // Reads any property of 32-bit items, not only atoms: the desktop number and the client list
    // come through here too. A property that is unset or has another format, or a failed request,
    // gives an empty vector.
    std::vector<uint32_t> atoms(xcb_window_t w, xcb_atom_t property)
    {
        // The limit is counted in 32-bit units, so up to 262144 bytes are read.
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, XCB_ATOM_ANY, 0, 1 << 16), nullptr);
        std::vector<uint32_t> result;
        if (r && r->format == 32) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
            // The value length is in bytes, hence the division by 4.
            result.assign(v, v + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return result;
    }

    // The type a property of the window has now; none when it is not set.
    xcb_atom_t typeOf(xcb_window_t w, xcb_atom_t property)
    {
        // A length of 0 fetches no data; the reply still carries the type.
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, XCB_ATOM_ANY, 0, 0), nullptr);
        const xcb_atom_t type = r ? r->type : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return type;
    }

    // A text property's bytes as the window holds them.
    QByteArray text(xcb_window_t w, xcb_atom_t property)
    {
        // Reads at most 1024 units of 4 bytes, so text beyond 4096 bytes is cut off.
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, XCB_ATOM_ANY, 0, 1024), nullptr);
        QByteArray bytes;
        if (r && r->format == 8)
            bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        std::free(r);
        return bytes;
    }

    // The 0 in the request means the atom is created if the server doesn't know it, so none comes
    // back only when the request fails.
    xcb_atom_t atom(const QByteArray& name)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return atom;
    }

    void requestMaximised(xcb_window_t w)
    {
        // Both directions go in one message, so the window manager can apply them together.
        requestStates(w, ewmh_._NET_WM_STATE_MAXIMIZED_VERT, ewmh_._NET_WM_STATE_MAXIMIZED_HORZ);
    }
    void requestFullScreen(xcb_window_t w) { requestStates(w, ewmh_._NET_WM_STATE_FULLSCREEN, XCB_ATOM_NONE); }

    // Switches virtual desktops, as a pager does.
    void showDesktop(uint32_t desktop)
    {
        xcb_ewmh_request_change_current_desktop(&ewmh_, screen_, desktop, XCB_CURRENT_TIME);
        xcb_flush(c_);
    }

    // Empty when the root window has no such property, for example when no window manager has set
    // it.
    std::optional<uint32_t> currentDesktop()
    {
        const auto current = atoms(root_, ewmh_._NET_CURRENT_DESKTOP);
        return current.empty() ? std::nullopt : std::optional(current[0]);
    }

    void setTitle(xcb_window_t w, const QByteArray& title)
    {
        setProperty(w, ewmh_._NET_WM_NAME, ewmh_.UTF8_STRING, 8, title.size(), title.constData());
        xcb_flush(c_);
    }

    // An empty vector leaves the property present with no data, whereas create() leaves it out.
    void setIcon(xcb_window_t w, const std::vector<uint32_t>& icon)
    {
        setProperty(w, ewmh_._NET_WM_ICON, XCB_ATOM_CARDINAL, 32, icon.size(), icon.data());
        xcb_flush(c_);
    }

    // Asks for a new position, as a program moving its own window does.
    void move(xcb_window_t w, int x, int y)
    {
        // The values must come in the order of the mask bits, x before y. A negative position
        // survives the cast: -5 becomes 0xfffffffb, which the server reads as signed again.
        const uint32_t position[] = {uint32_t(x), uint32_t(y)};
        xcb_configure_window(c_, w, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
        xcb_flush(c_);
    }

    void destroy(xcb_window_t w)
    {
        xcb_destroy_window(c_, w);
        xcb_flush(c_);
    }

    // True once the window manager has put the window in the client list on the root window.
    bool managed(xcb_window_t w)
    {
        const auto clients = atoms(root_, ewmh_._NET_CLIENT_LIST);
        return std::find(clients.begin(), clients.end(), w) != clients.end();
    }

    bool hasState(xcb_window_t w, xcb_atom_t state)
    {
        const auto states = atoms(w, ewmh_._NET_WM_STATE);
        return std::find(states.begin(), states.end(), state) != states.end();
    }

    // A pixmap of the given depth from Z-format data.
    xcb_pixmap_t pixmap(uint8_t depth, uint16_t width, uint16_t height, const std::vector<uint8_t>& data)
    {
        const xcb_pixmap_t p = xcb_generate_id(c_);
        xcb_create_pixmap(c_, depth, p, root_, width, height);
        const xcb_gcontext_t gc = xcb_generate_id(c_);
        // Made for the pixmap itself and not for the root window, because a graphics context only
        // works on drawables of its own depth.
        xcb_create_gc(c_, gc, p, 0, nullptr);
        // The data is sent as it is, so its rows must already have the padding the server expects
        // for this depth.
        xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, p, gc, width, height, 0, 0, 0, depth, uint32_t(data.size()),
                      data.data());
        xcb_free_gc(c_, gc);
        xcb_flush(c_);
        // Nothing here frees the pixmap; it lasts until the connection closes.
        return p;
    }

    // WM_HINTS with an icon pixmap and, unless none, its mask.
    void setIconHints(xcb_window_t w, xcb_pixmap_t icon, xcb_pixmap_t mask)
    {
        // Bit 2 says the icon pixmap is valid and bit 5 the mask: the flags are 36 with a mask and
        // 4 without. The pixmaps go to words 3 and 7 of the nine, and words whose flag is off are
        // ignored.
        const uint32_t flags = 1u << 2 | (mask != XCB_PIXMAP_NONE ? 1u << 5 : 0u);
        const uint32_t hints[9] = {flags, 0, 0, icon, 0, 0, 0, mask, 0};
        setProperty(w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
        xcb_flush(c_);
    }

    // Gives callers the atoms to pass to hasState(), atoms() or typeOf(). The reference is good
    // only while this object lives.
    const xcb_ewmh_connection_t& ewmh() const { return ewmh_; }

private:
    xcb_connection_t* c_ = nullptr;
    xcb_ewmh_connection_t ewmh_{};
    int screen_ = 0;
    xcb_window_t root_ = 0;

    // Asks the window manager for one or two states, as a program does.
    void requestStates(xcb_window_t w, xcb_atom_t first, xcb_atom_t second)
    {
        // This sends a message to the root window and leaves the property alone. The window
        // manager decides, so the state may show up later or not at all.
        xcb_ewmh_request_change_wm_state(&ewmh_, screen_, w, XCB_EWMH_WM_STATE_ADD, first, second,
                                         XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
        xcb_flush(c_);
    }

    // The length counts items of the given format, not bytes: an icon of 258 words passes 258 with
    // format 32. Any old value is replaced. There is no flush here, so create() can send all its
    // properties in one go; callers must flush themselves.
    void setProperty(xcb_window_t w, xcb_atom_t property, xcb_atom_t type, uint8_t format, size_t length,
                     const void* data)
    {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, property, type, format, uint32_t(length), data);
    }
};
