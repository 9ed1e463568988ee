/*
 * Lists, describes and controls the windows of an X display over xcb, with a cache that the
 * server's events keep current. A public call first gets the connection, which is opened or
 * reopened on demand and passes waiting events to the cache; only what the cache lacks is then
 * asked of the server. Listed windows are watched before they are read, so a later change shows up
 * as an event. Requests to activate, minimise or close go to the window manager as messages, so
 * true from those calls means sent, not done. In a Wayland session without an explicit display
 * name there is no connection, and calls return empty, zero or false.
 */
#include "X11DesktopWindows.h"
#include "X11WindowCache.h"
#include "XlibLink.h"

#include "platform/DesktopEntry.h"
#include "platform/NetWmIcon.h"
#include "platform/XdgDirs.h"

#include <QGuiApplication>
#include <QIcon>
#include <QProcessEnvironment>
#include <QSysInfo>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_icccm.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <vector>

namespace platform {

namespace {

// xcb hands out replies and events in malloc memory that the caller must release with free; delete
// would be wrong for them.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;
using PropertyReply = Reply<xcb_get_property_reply_t>;

// xcb_get_property counts lengths in 32-bit units, so 1024 of them are 4096 bytes; a longer
// property is cut there.
constexpr uint32_t TextLongs = 1024;     // 4 KiB of caption is plenty
constexpr uint32_t IconLongs = 1u << 20; // 4 MiB covers a full icon set
// The value ICCCM gives the iconic state, sent as the data of a WM_CHANGE_STATE message.
constexpr uint32_t IconicState = 3;
constexpr uint32_t AllDesktops = 0xFFFFFFFF; // _NET_WM_DESKTOP of a window on every desktop

// A view into the reply: valid only while the reply lives.
std::span<const uint32_t> cardinalsIn(const PropertyReply& r)
{
    // A null reply means the request failed, and a property that is not set has format 0; both
    // give an empty view, so callers handle one case only.
    if (!r || r->format != 32)
        return {};
    // The value length is in bytes: the 16 bytes of a full _NET_FRAME_EXTENTS make 4 entries.
    return {static_cast<const uint32_t*>(xcb_get_property_value(r.get())),
            size_t(xcb_get_property_value_length(r.get())) / 4};
}

// A copy, unlike cardinalsIn, so it may be taken from a temporary reply that is freed at the end
// of the statement.
std::vector<uint32_t> cardinals(const PropertyReply& r)
{
    const auto view = cardinalsIn(r);
    return {view.begin(), view.end()};
}

QByteArray bytes(const PropertyReply& r)
{
    if (!r || r->format != 8)
        return {};
    QByteArray text(static_cast<const char*>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
    // The text ends at the first NUL, since some clients store the terminator with it: the five
    // bytes "host" and NUL give "host".
    const qsizetype nul = text.indexOf('\0');
    return nul < 0 ? text : text.left(nul);
}

// What a listed window is read for; a change of any of these reads it again.
enum WindowProperty { Type, State, Transient, Pid, Machine, Visible, Net, Legacy, Extents, WindowProperties };

// Lengths to ask for, in 32-bit units: one window or process id, four frame widths, and otherwise
// enough for a text or a list of atoms.
uint32_t longsOf(int property)
{
    switch (property) {
    case Transient:
    case Pid:
        return 1;
    case Extents:
        return 4;
    default:
        return TextLongs;
    }
}

// The flags of _NET_WM_STATE that matter here; all false when the property is missing.
struct WindowState {
    bool hidden = false;
    bool maximised = false;
    bool fullScreen = false;
    bool skipTaskbar = false;
};

} // namespace

// One open display and everything that is only valid on it: atoms, root window, cache and helper
// window. A broken connection is replaced as a whole, so no cached value outlives the server it
// came from.
class X11DesktopWindows::Connection {
public:
    // Declared first and therefore destroyed last, after the destructor has released what ewmh
    // holds; c is obtained from it.
    std::unique_ptr<XlibLink> link;
    xcb_connection_t* c = nullptr;
    xcb_ewmh_connection_t ewmh{};
    xcb_window_t root = 0;
    int screen = 0;
    xcb_atom_t wmChangeState = XCB_ATOM_NONE;
    // Made by the first serverTime() call and used again by later ones.
    xcb_window_t timeWindow = XCB_WINDOW_NONE;
    uint32_t ownPid = uint32_t(getpid());
    QByteArray ownHost = QSysInfo::machineHostName().toUtf8();
    std::unique_ptr<DesktopEntryIndex> entryIndex;
    // Indexed by WindowProperty, so open() must fill it in the order of that enum.
    std::array<xcb_atom_t, WindowProperties> windowProperties{};
    // Empty until open() knows the root window and the atoms. note() uses it unchecked, so no
    // event may be drained before then.
    std::optional<X11WindowCache> cache;

    static std::unique_ptr<Connection> open(const QByteArray& displayName);
    ~Connection();

    bool broken() const { return xcb_connection_has_error(c) != 0; }

    // Only queues the request; the wait comes in take(). Several ask() calls before the first
    // take() therefore share one round trip. Any property type is accepted, so callers that care
    // must look at the reply's type.
    xcb_get_property_cookie_t ask(xcb_window_t w, xcb_atom_t property, uint32_t longs = TextLongs) const
    {
        return xcb_get_property(c, 0, w, property, XCB_ATOM_ANY, 0, longs);
    }
    // Blocks until the reply is there. A request that failed, for instance because the window is
    // gone, gives null and its error is dropped.
    PropertyReply take(xcb_get_property_cookie_t cookie) const
    {
        return PropertyReply(xcb_get_property_reply(c, cookie, nullptr));
    }

    // Every event read, here or while waiting for the server's clock, tells
    // the cache what changed.
    void drainEvents()
    {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)})
            note(*event);
    }
    // Only the events already read: no system call.
    void drainReadEvents()
    {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_queued_event(c)})
            note(*event);
    }
    void note(const xcb_generic_event_t& event) { cache->note(event); }

    // Property and structure changes of the window come as events from now on.
    void watch(xcb_window_t w) const
    {
        // Replaces the mask this connection had on the window; other clients' masks are untouched.
        // An error for a window already gone arrives through the event queue, not here.
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
    }

    bool wmPresent();
    std::vector<xcb_window_t> clientsTopmostFirst() const;
    void readStaleWindows();
    bool exists(xcb_window_t w) const;
    WindowState state(const PropertyReply& r) const;
    bool qualifyingType(const PropertyReply& r) const;
    bool isOwn(const PropertyReply& pid, const PropertyReply& machine) const;
    // The title as the window manager shows it, empty when the window has none of its own.
    QString caption(const PropertyReply& visible, const PropertyReply& net, const PropertyReply& legacy) const;
    QString title(const PropertyReply& net, const PropertyReply& legacy) const;
    xcb_timestamp_t serverTime();
    void sendToRoot(xcb_window_t w, xcb_atom_t type, std::initializer_list<uint32_t> data) const;
    QIcon desktopEntryIcon(const PropertyReply& wmClass);
    // The icon pixmap and mask of WM_HINTS, which older clients set instead
    // of _NET_WM_ICON; null when there is none.
    QImage hintsIcon(const PropertyReply& hints) const;
    QImage pixmapImage(xcb_pixmap_t pixmap) const;
    // Caption and icons as the window holds them now.
    std::optional<WindowInfo> readInfo(xcb_window_t id, double ratio);
};

// Builds the connection in steps that depend on each other: link, EWMH atoms, screen and root,
// then the cache. A failure at any of them returns null, and the half-built object is cleaned up
// by its destructor.
std::unique_ptr<X11DesktopWindows::Connection> X11DesktopWindows::Connection::open(const QByteArray& displayName)
{
    auto x = std::make_unique<Connection>();
    x->link = XlibLink::open(displayName);
    if (!x->link)
        return nullptr;
    x->c = x->link->xcb();
    x->screen = x->link->screen();
    if (x->broken())
        return nullptr;
    xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(x->c, &x->ewmh);
    if (!xcb_ewmh_init_atoms_replies(&x->ewmh, cookies, nullptr)) {
        // Makes the destructor skip the wipe, as it also does when open() gives up before the
        // atoms were asked for.
        x->ewmh.connection = nullptr;
        return nullptr;
    }
    // The screen number indexes the array below: with one screen, only 0 passes.
    if (x->screen < 0 || x->screen >= x->ewmh.nb_screens)
        return nullptr;
    x->root = x->ewmh.screens[x->screen]->root;
    // This atom belongs to ICCCM and is not among the EWMH ones, so it is interned separately.
    // sizeof counts the closing NUL, hence the minus one: 15 letters are sent.
    const char name[] = "WM_CHANGE_STATE";
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(x->c, xcb_intern_atom(x->c, 0, sizeof name - 1, name), nullptr));
    if (!atom)
        return nullptr;
    x->wmChangeState = atom->atom;

    const auto& e = x->ewmh;
    // The order must be that of enum WindowProperty, because readStaleWindows() finds each reply
    // by its enum value.
    x->windowProperties = {e._NET_WM_WINDOW_TYPE,
                           e._NET_WM_STATE,
                           XCB_ATOM_WM_TRANSIENT_FOR,
                           e._NET_WM_PID,
                           XCB_ATOM_WM_CLIENT_MACHINE,
                           e._NET_WM_VISIBLE_NAME,
                           e._NET_WM_NAME,
                           XCB_ATOM_WM_NAME,
                           e._NET_FRAME_EXTENTS};
    // The first list in the braces holds the properties readStaleWindows() reads, the second those
    // readInfo() reads. A property newly read in either function must be added here too, or its
    // changes go unnoticed.
    x->cache.emplace(x->root, X11WindowCache::Atoms{e._NET_CLIENT_LIST,
                                                    e._NET_CLIENT_LIST_STACKING,
                                                    e._NET_SUPPORTING_WM_CHECK,
                                                    e._NET_ACTIVE_WINDOW,
                                                    {x->windowProperties.begin(), x->windowProperties.end()},
                                                    {e._NET_WM_VISIBLE_NAME, e._NET_WM_NAME, XCB_ATOM_WM_NAME,
                                                     e._NET_WM_ICON, XCB_ATOM_WM_CLASS, XCB_ATOM_WM_HINTS}});
    // Selected before any property of the root window is read, so that a change of the client list
    // or the active window after the read is reported.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x->c, x->root, XCB_CW_EVENT_MASK, &mask);
    return x;
}

X11DesktopWindows::Connection::~Connection()
{
    if (ewmh.connection)
        xcb_ewmh_connection_wipe(&ewmh);
}

bool X11DesktopWindows::Connection::wmPresent()
{
    // An empty optional means not known yet; a known "no" is returned from the cache as well.
    if (const auto known = cache->windowManager())
        return *known;
    // The window manager proves itself with a child window that names itself.
    // It is watched before it is asked, so that no change in between is missed.
    const auto check = cardinals(take(ask(root, ewmh._NET_SUPPORTING_WM_CHECK, 1)));
    if (check.empty() || check[0] == XCB_WINDOW_NONE) {
        cache->setWindowManager(false, XCB_WINDOW_NONE);
        return false;
    }
    watch(check[0]);
    const auto self = cardinals(take(ask(check[0], ewmh._NET_SUPPORTING_WM_CHECK, 1)));
    // A manager that ended can leave its property on the root window. If the window it names is
    // gone, the second reply is null and self is empty; if another window has taken the id, it
    // does not name itself. Only a window whose own property holds its own id counts.
    cache->setWindowManager(!self.empty() && self[0] == check[0], check[0]);
    return *cache->windowManager();
}

// Prefers the stacking order and falls back to the plain client list where the first is missing or
// empty. Stacked bottom to top as 1, 2, 3, the result is 3, 2, 1.
std::vector<xcb_window_t> X11DesktopWindows::Connection::clientsTopmostFirst() const
{
    const uint32_t maxClients = 1u << 16;
    PropertyReply list = take(ask(root, ewmh._NET_CLIENT_LIST_STACKING, maxClients));
    if (cardinals(list).empty())
        list = take(ask(root, ewmh._NET_CLIENT_LIST, maxClients));
    const auto ids = cardinals(list);
    return {ids.rbegin(), ids.rend()}; // both lists run bottom to top / oldest first
}

// Costs a round trip. The server answers a geometry request for an unknown id with an error, which
// arrives here as a null reply.
bool X11DesktopWindows::Connection::exists(xcb_window_t w) const
{
    return Reply<xcb_get_geometry_reply_t>(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr)) != nullptr;
}

WindowState X11DesktopWindows::Connection::state(const PropertyReply& r) const
{
    WindowState s;
    bool vert = false;
    bool horz = false;
    for (const uint32_t atom : cardinals(r)) {
        s.hidden |= atom == ewmh._NET_WM_STATE_HIDDEN;
        s.skipTaskbar |= atom == ewmh._NET_WM_STATE_SKIP_TASKBAR;
        s.fullScreen |= atom == ewmh._NET_WM_STATE_FULLSCREEN;
        vert |= atom == ewmh._NET_WM_STATE_MAXIMIZED_VERT;
        horz |= atom == ewmh._NET_WM_STATE_MAXIMIZED_HORZ;
    }
    // Windows can be maximised in one direction only, for instance to full height; that does not
    // count.
    s.maximised = vert && horz;
    return s;
}

bool X11DesktopWindows::Connection::qualifyingType(const PropertyReply& r) const
{
    // The first type this window manager standard knows decides; vendor types are skipped.
    const xcb_atom_t others[] = {
        ewmh._NET_WM_WINDOW_TYPE_DESKTOP, ewmh._NET_WM_WINDOW_TYPE_DOCK,          ewmh._NET_WM_WINDOW_TYPE_TOOLBAR,
        ewmh._NET_WM_WINDOW_TYPE_MENU,    ewmh._NET_WM_WINDOW_TYPE_UTILITY,       ewmh._NET_WM_WINDOW_TYPE_SPLASH,
        ewmh._NET_WM_WINDOW_TYPE_DIALOG,  ewmh._NET_WM_WINDOW_TYPE_DROPDOWN_MENU, ewmh._NET_WM_WINDOW_TYPE_POPUP_MENU,
        ewmh._NET_WM_WINDOW_TYPE_TOOLTIP, ewmh._NET_WM_WINDOW_TYPE_NOTIFICATION,  ewmh._NET_WM_WINDOW_TYPE_COMBO,
        ewmh._NET_WM_WINDOW_TYPE_DND};
    // A list of a vendor type, DIALOG and NORMAL gives false, since DIALOG is the first one known;
    // NORMAL before DIALOG gives true.
    for (const uint32_t atom : cardinals(r)) {
        if (atom == ewmh._NET_WM_WINDOW_TYPE_NORMAL)
            return true;
        if (std::find(std::begin(others), std::end(others), atom) != std::end(others))
            return false;
    }
    // No type set, or only unknown ones: treated as a normal window.
    return true;
}

// A process id means something only on its own machine, so with X clients from several hosts the
// same number may belong to another program. The host name settles that; where the window gives
// none, the id alone decides. A window without an id is never taken as our own.
bool X11DesktopWindows::Connection::isOwn(const PropertyReply& pid, const PropertyReply& machine) const
{
    const auto p = cardinals(pid);
    if (p.empty() || p[0] != ownPid)
        return false;
    const QByteArray host = bytes(machine);
    return host.isEmpty() || host == ownHost;
}

QString X11DesktopWindows::Connection::caption(const PropertyReply& visible, const PropertyReply& net,
                                               const PropertyReply& legacy) const
{
    // A window manager may name an untitled window itself ("Unnamed Window"):
    // such a window still has no caption of its own.
    const QString own = title(net, legacy);
    if (own.isEmpty())
        return own;
    // The name the manager shows wins over the window's own, so "Notes" may come back as "Notes
    // <2>" when two windows share a title. The type is checked because ask() accepts any, and only
    // UTF8_STRING may be decoded as UTF-8.
    const QByteArray shown = visible && visible->type == ewmh.UTF8_STRING ? bytes(visible) : QByteArray();
    return shown.isEmpty() ? own : QString::fromUtf8(shown);
}

QString X11DesktopWindows::Connection::title(const PropertyReply& net, const PropertyReply& legacy) const
{
    // _NET_WM_NAME counts only if it is UTF-8 and not empty. Otherwise WM_NAME is used, whose
    // encoding depends on its type, which is why the type goes along to the conversion.
    if (net && net->type == ewmh.UTF8_STRING) {
        const QByteArray text = bytes(net);
        if (!text.isEmpty())
            return QString::fromUtf8(text);
    }
    return legacy ? link->text(legacy->type, bytes(legacy)) : QString();
}

xcb_timestamp_t X11DesktopWindows::Connection::serverTime()
{
    // A property change on a window of our own reports the server's clock.
    if (timeWindow == XCB_WINDOW_NONE) {
        // Never mapped and input-only, so nothing of it appears on the screen. Its event mask is
        // set at creation, before the first property change that must be reported.
        timeWindow = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, timeWindow, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    }
    // Appending zero bytes leaves the property as it is, yet the server still sends a
    // PropertyNotify event with its current time.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, timeWindow, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    // The request has to leave the output buffer before the wait, or the event waited for may
    // never come.
    xcb_flush(c);
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const Reply<xcb_generic_event_t> owned(event);
        // Events that arrive ahead of the awaited one go to the cache; dropped here, they would
        // leave it with outdated values.
        note(*event);
        // The top bit only marks events sent by another client and is masked off to get the type.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            continue;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window == timeWindow)
            return notify->time;
    }
    // The wait returned null, which means the connection failed.
    return XCB_CURRENT_TIME;
}

// The message names window w but is delivered to the root window, under the two event masks a
// window manager listens with, as ICCCM and EWMH ask. data may hold at most five values, the size
// of the event's array; the rest stay zero.
void X11DesktopWindows::Connection::sendToRoot(xcb_window_t w, xcb_atom_t type,
                                               std::initializer_list<uint32_t> data) const
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

QImage X11DesktopWindows::Connection::hintsIcon(const PropertyReply& hints) const
{
    // flags, input, initial_state, icon_pixmap, icon_window, icon_x, icon_y, icon_mask, window_group
    const auto h = cardinalsIn(hints);
    // Eight entries are needed to reach icon_mask at index 7; the window_group after it may be
    // missing. The flag bits tell which fields are set, so the pixmap id is used only with its
    // bit.
    if (h.size() < 8 || !(h[0] & XCB_ICCCM_WM_HINT_ICON_PIXMAP))
        return {};
    const QImage icon = pixmapImage(h[3]);
    if (icon.isNull() || !(h[0] & XCB_ICCCM_WM_HINT_ICON_MASK))
        return icon;
    return maskedIcon(icon, pixmapImage(h[7]));
}

QImage X11DesktopWindows::Connection::pixmapImage(xcb_pixmap_t pixmap) const
{
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, pixmap), nullptr));
    // The size is checked before the bits are fetched, which bounds the transfer: 1024 by 1024 at
    // 32 bits per pixel is 4 MiB.
    if (!geometry || geometry->width == 0 || geometry->height == 0 || geometry->width > 1024 || geometry->height > 1024)
        return {};
    const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0, geometry->width, geometry->height, ~0u), nullptr));
    if (!image)
        return {};
    const xcb_setup_t* setup = xcb_get_setup(c);
    PixmapBits bits;
    // Points into the reply, which must stay alive until imageFromPixmap() has returned.
    bits.data = {xcb_get_image_data(image.get()), size_t(xcb_get_image_data_length(image.get()))};
    bits.width = geometry->width;
    bits.height = geometry->height;
    bits.depth = image->depth;
    bits.lsbBitOrder = setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST;
    bits.lsbByteOrder = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    // Depth alone does not give the memory layout: the server lists the bits per pixel and row
    // padding for each depth, and depth 24 is commonly stored in 32 bits.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == image->depth) {
            bits.bitsPerPixel = f.data->bits_per_pixel;
            bits.scanlinePad = f.data->scanline_pad;
        }
    return imageFromPixmap(bits);
}

QIcon X11DesktopWindows::Connection::desktopEntryIcon(const PropertyReply& wmClass)
{
    // Checks that both names are there and NUL-terminated; they point into the reply.
    xcb_icccm_get_wm_class_reply_t names;
    if (!wmClass || !xcb_icccm_get_wm_class_from_reply(&names, wmClass.get()))
        return {};
    // Built at the first window that needs it and kept with the connection, so that desktop
    // entries are not looked up again for every window.
    if (!entryIndex)
        entryIndex = std::make_unique<DesktopEntryIndex>(XdgDirs::fromEnvironment().applicationDirs());
    const DesktopEntry* entry =
        entryIndex->byWmClass(QString::fromUtf8(names.instance_name), QString::fromUtf8(names.class_name));
    if (!entry || entry->icon.isEmpty())
        return {};
    // The entry's icon may be a theme name or a file path; the second argument covers a path the
    // theme lookup does not resolve.
    return QIcon::fromTheme(entry->icon, QIcon(entry->icon));
}

X11DesktopWindows::X11DesktopWindows(const QByteArray& displayName) : displayName_(displayName)
{
    // The session type matters only for the default display. A display named by the caller is used
    // even in a Wayland session. Nothing is connected yet; connection() does that on first use.
    if (displayName.isEmpty()) {
        const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        waylandSession_ = env.value("XDG_SESSION_TYPE") == "wayland" || !env.value("WAYLAND_DISPLAY").isEmpty();
    }
}

X11DesktopWindows::~X11DesktopWindows() = default;

X11DesktopWindows::Connection* X11DesktopWindows::connection()
{
    if (waylandSession_)
        return nullptr;
    // A failed open leaves x_ null, so the next call tries again. A new connection starts with an
    // empty cache, and everything is read afresh.
    if (!x_ || x_->broken())
        x_ = Connection::open(displayName_); // the display may have come back
    if (x_)
        x_->drainEvents();
    return x_.get();
}

// The cheaper way in for repeated calls: while the connection holds, it handles only events
// already read and makes no system call for them. Changes still waiting in the socket are noticed
// at the next connection() call.
X11DesktopWindows::Connection* X11DesktopWindows::listedConnection()
{
    if (waylandSession_ || !x_ || x_->broken())
        return connection();
    x_->drainReadEvents();
    return x_.get();
}

bool X11DesktopWindows::isAvailable()
{
    Connection* x = connection();
    return x && x->wmPresent();
}

void X11DesktopWindows::Connection::readStaleWindows()
{
    struct Pending {
        xcb_window_t id;
        std::array<xcb_get_property_cookie_t, WindowProperties> properties;
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t origin;
    };
    // All requests go out before the first reply is read: one round trip in all.
    std::vector<Pending> pending;
    for (const xcb_window_t id : cache->staleWindows()) {
        // The reference is used only within this turn, since the next emplace_back may move the
        // elements.
        Pending& p = pending.emplace_back(id);
        for (int i = 0; i < WindowProperties; ++i)
            p.properties[i] = ask(id, windowProperties[i], longsOf(i));
        p.geometry = xcb_get_geometry(c, id);
        // A window's geometry is relative to its parent, which for most managers is a frame of
        // their own. Translating its corner 0,0 gives the position on the root window.
        p.origin = xcb_translate_coordinates(c, id, root, 0, 0);
    }

    for (const Pending& p : pending) {
        std::array<PropertyReply, WindowProperties> r;
        // Every reply is collected before the window is judged, also for one that is then skipped:
        // xcb would keep an uncollected reply in memory.
        for (int i = 0; i < WindowProperties; ++i)
            r[i] = take(p.properties[i]);
        const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, p.geometry, nullptr));
        const Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(c, p.origin, nullptr));
        const WindowState s = state(r[State]);
        const auto transient = cardinals(r[Transient]);
        const QString shownCaption = caption(r[Visible], r[Net], r[Legacy]);
        const auto extents = cardinals(r[Extents]);

        if (!geometry || !origin) { // gone meanwhile, perhaps before it was watched
            cache->forget(p.id);
            continue;
        }
        // Left out are our own windows, those that ask to stay off the taskbar, types other than
        // normal, windows that belong to another one, and those without a title. Storing nothing
        // for them records that they were read.
        if (isOwn(r[Pid], r[Machine]) || s.skipTaskbar || !qualifyingType(r[Type]) ||
            (!transient.empty() && transient[0] != XCB_WINDOW_NONE) || shownCaption.isEmpty()) {
            cache->store(p.id, std::nullopt);
            continue;
        }
        QRect frame(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        // The extents come as left, right, top, bottom, while adjust() takes left, top, right,
        // bottom. A window at 100,100 of 800 by 600 with extents 2, 2, 30, 2 gets a frame at 98,70
        // of 804 by 632.
        if (extents.size() == 4)
            frame.adjust(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
        cache->store(p.id, DesktopWindow{p.id, shownCaption, s.hidden, s.maximised, frame, s.fullScreen});
    }
}

// When no event reported a change, this costs no round trip: the manager check, the order and the
// windows all come from the cache.
std::vector<DesktopWindow> X11DesktopWindows::windows()
{
    Connection* x = connection();
    if (!x || !x->wmPresent())
        return {};
    // A new window is watched before it is read: a change after the read then comes as an event.
    if (x->cache->listStale())
        for (const xcb_window_t added : x->cache->setOrder(x->clientsTopmostFirst()))
            x->watch(added);
    x->readStaleWindows();
    return x->cache->list();
}

std::optional<WindowInfo> X11DesktopWindows::Connection::readInfo(xcb_window_t id, double ratio)
{
    // All six requests go out before the first take(), so the caption and icon data cost one round
    // trip together.
    const auto visible = ask(id, ewmh._NET_WM_VISIBLE_NAME);
    const auto net = ask(id, ewmh._NET_WM_NAME);
    const auto legacy = ask(id, XCB_ATOM_WM_NAME);
    const auto icon = ask(id, ewmh._NET_WM_ICON, IconLongs);
    const auto wmClass = ask(id, XCB_ATOM_WM_CLASS);
    const auto hints = ask(id, XCB_ATOM_WM_HINTS, 9);

    WindowInfo info;
    info.id = id;
    info.caption = caption(take(visible), take(net), take(legacy));
    // Taken before the caption is checked, so that the early return leaves no reply uncollected.
    const PropertyReply iconReply = take(icon);
    const PropertyReply classReply = take(wmClass);
    const PropertyReply hintsReply = take(hints);
    if (info.caption.isEmpty())
        return std::nullopt;

    // The icons hold the screen's device pixels (twice their size in each
    // direction at a ratio of 2), so a scaled screen shows them sharp.
    const int big = qRound(BigIconSize * ratio);
    const int small = qRound(SmallIconSize * ratio);
    // A view rather than a copy, as the icon data may be up to 4 MiB; iconReply lives until the
    // function returns.
    const auto iconData = cardinalsIn(iconReply);
    info.icon = iconFromNetWmIcon(iconData, big);
    info.smallIcon = iconFromNetWmIcon(iconData, small);
    // Icon sources are tried in order: _NET_WM_ICON, the WM_HINTS pixmap, the desktop entry, the
    // theme's general program icon, and last a generic image. The pixmap takes further round
    // trips, so it is fetched only when the first source gave nothing.
    if (const QImage hinted = info.icon.isNull() ? hintsIcon(hintsReply) : QImage(); !hinted.isNull()) {
        info.icon = squareIcon(hinted, big);
        info.smallIcon = squareIcon(hinted, small);
    }
    if (info.icon.isNull()) {
        QIcon fallback = desktopEntryIcon(classReply);
        if (fallback.isNull())
            fallback = QIcon::fromTheme("application-x-executable");
        for (auto [image, size] : {std::pair{&info.icon, big}, {&info.smallIcon, small}}) {
            // size already counts device pixels; the ratio of 1.0 keeps Qt from scaling it up a
            // second time.
            const QImage themed = fallback.pixmap(QSize(size, size), 1.0).toImage();
            *image = themed.isNull() ? genericWindowIcon(size) : squareIcon(themed, size);
        }
    }
    // Set last, on finished images: at a ratio of 2, an image 64 pixels wide then draws 32 units
    // wide.
    info.icon.setDevicePixelRatio(ratio);
    info.smallIcon.setDevicePixelRatio(ratio);
    return info;
}

std::optional<WindowInfo> X11DesktopWindows::info(WindowId id) { return infoVia(connection(), id); }

std::optional<WindowInfo> X11DesktopWindows::listedInfo(WindowId id) { return infoVia(listedConnection(), id); }

std::optional<WindowInfo> X11DesktopWindows::infoVia(Connection* x, WindowId id)
{
    if (!x)
        return std::nullopt;
    // Part of the cache lookup, so that icons made for one scale are not returned for another.
    // Without an application object the ratio is 1.
    const double ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // A listed window is watched: its values are read again only after it
    // reported a change of a property they are made from.
    if (const WindowInfo* known = x->cache->info(id, ratio))
        return *known;
    // A window that is gone or has no title gives nothing, and that result is not stored: the next
    // call asks again.
    std::optional<WindowInfo> info = x->readInfo(id, ratio);
    if (info)
        x->cache->storeInfo(id, *info, ratio);
    return info;
}

WindowId X11DesktopWindows::activeWindow()
{
    Connection* x = connection();
    if (!x)
        return 0;
    // The root window reports every change of the property.
    if (const auto known = x->cache->activeWindow())
        return *known;
    const auto active = cardinals(x->take(x->ask(x->root, x->ewmh._NET_ACTIVE_WINDOW, 1)));
    // A missing property is stored as 0, so that "no active window" is remembered as well and not
    // asked for on each call.
    x->cache->setActiveWindow(active.empty() ? 0 : active[0]);
    return *x->cache->activeWindow();
}

bool X11DesktopWindows::bringForward(WindowId id)
{
    Connection* x = connection();
    if (!x || !x->wmPresent() || !x->exists(id))
        return false;
    // The server's own time lets the manager order this request against the user's latest input.
    const xcb_timestamp_t time = x->serverTime();
    // A window on another virtual desktop: switch there first, as a pager
    // does. Some window managers only mark such a window as wanting
    // attention when asked to activate it.
    const auto desktop = cardinals(x->take(x->ask(id, x->ewmh._NET_WM_DESKTOP, 1)));
    const auto current = cardinals(x->take(x->ask(x->root, x->ewmh._NET_CURRENT_DESKTOP, 1)));
    // A switch is requested only when both desktops are known and differ: a window on 2 while 0 is
    // shown needs one, a window on all desktops does not.
    if (!desktop.empty() && desktop[0] != AllDesktops && !current.empty() && desktop[0] != current[0])
        xcb_ewmh_request_change_current_desktop(&x->ewmh, x->screen, desktop[0], time);
    // Source 2 marks a pager-like request, which window managers honour
    // without focus-stealing prevention; the manager un-minimises the window.
    xcb_ewmh_request_change_active_window(&x->ewmh, x->screen, id, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, time,
                                          activeWindow());
    xcb_flush(x->c);
    return true;
}

// Minimising goes through the ICCCM message, as EWMH leaves the hidden state for the window
// manager to set.
bool X11DesktopWindows::minimise(WindowId id)
{
    Connection* x = connection();
    if (!x || !x->wmPresent() || !x->exists(id))
        return false;
    x->sendToRoot(id, x->wmChangeState, {IconicState});
    return true;
}

bool X11DesktopWindows::restore(WindowId id)
{
    Connection* x = connection();
    if (!x || !x->wmPresent() || !x->exists(id))
        return false;
    // One message removes both directions, so the window does not pass through a half-maximised
    // state. bringForward() then un-minimises and activates it, and its result is returned.
    xcb_ewmh_request_change_wm_state(&x->ewmh, x->screen, id, XCB_EWMH_WM_STATE_REMOVE,
                                     x->ewmh._NET_WM_STATE_MAXIMIZED_VERT, x->ewmh._NET_WM_STATE_MAXIMIZED_HORZ,
                                     XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    return bringForward(id);
}

bool X11DesktopWindows::close(WindowId id)
{
    Connection* x = connection();
    if (!x || !x->wmPresent() || !x->exists(id))
        return false;
    // Only asks the manager to close the window. The program may refuse or first ask about unsaved
    // work, so the window can still be there afterwards.
    xcb_ewmh_request_close_window(&x->ewmh, x->screen, id, x->serverTime(), XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    xcb_flush(x->c);
    return true;
}

bool X11DesktopWindows::setAlwaysOnTop(WindowId id, bool onTop)
{
    Connection* x = connection();
    if (!x || !x->wmPresent() || !x->exists(id))
        return false;
    // Add and remove are used, not toggle, so repeating a call with the same value leaves the
    // state as it is. The second atom is unused, since one message can carry two states.
    xcb_ewmh_request_change_wm_state(&x->ewmh, x->screen, id, onTop ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE,
                                     x->ewmh._NET_WM_STATE_ABOVE, XCB_ATOM_NONE, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    xcb_flush(x->c);
    return true;
}

// Sets properties directly on the window rather than sending requests to the root window, and so
// works without a window manager and does not check for one.
bool X11DesktopWindows::prepareEdgeStrip(WindowId id)
{
    Connection* x = connection();
    if (!x || !x->exists(id))
        return false;
    // A dock's type, which compositors draw with no shadow round it.
    xcb_ewmh_set_wm_window_type(&x->ewmh, id, 1, &x->ewmh._NET_WM_WINDOW_TYPE_DOCK);
    // No window manager holds the strip, so none says what it is: on every
    // desktop, out of task bars and pagers, above other windows, as pagers
    // and task bars read it here.
    xcb_ewmh_set_wm_desktop(&x->ewmh, id, 0xFFFFFFFF);
    // Written as the whole state property: whatever states the window had before are replaced by
    // these three.
    xcb_atom_t states[] = {x->ewmh._NET_WM_STATE_SKIP_TASKBAR, x->ewmh._NET_WM_STATE_SKIP_PAGER,
                           x->ewmh._NET_WM_STATE_ABOVE};
    xcb_ewmh_set_wm_state(&x->ewmh, id, 3, states);
    // A round trip: the server has taken the type before the window's own
    // connection maps it.
    return x->exists(id);
}

} // namespace platform
