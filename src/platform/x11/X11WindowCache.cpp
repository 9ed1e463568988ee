/*
 * Keeps one row per listed window beside a separate stacking order, and turns X events into marks
 * on whatever they outdate. note() sets the marks; the owner then supplies a fresh order through
 * setOrder(), rereads what staleWindows() names and hands it back through store(), and list()
 * joins order and rows. setOrder() has to come first, because store() and storeInfo() drop values
 * for an id that has no row.
 */
#include "X11WindowCache.h"

#include <algorithm>
#include <unordered_set>

namespace platform {

namespace {

// The window an event of the structure mask is about: the watched one itself.
template <class Event>
xcb_window_t windowOf(const xcb_generic_event_t& event)
{
    return reinterpret_cast<const Event&>(event).window;
}

} // namespace

X11WindowCache::X11WindowCache(xcb_window_t root, Atoms atoms) : root_(root), atoms_(std::move(atoms)) {}

void X11WindowCache::note(const xcb_generic_event_t& event)
{
    // The high bit marks events another client sent, such as the window
    // manager's notice of a move: they count the same.
    switch (event.response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        // EWMH puts the check property on both the root and the check window, so a change on
        // either one counts.
        if (notify.window == root_ || notify.window == checkWindow_) {
            if (notify.atom == atoms_.wmCheck)
                forgetAll();
            else if (notify.window == root_ &&
                     (notify.atom == atoms_.clientList || notify.atom == atoms_.clientListStacking))
                listStale_ = true;
            else if (notify.window == root_ && notify.atom == atoms_.activeWindow)
                activeWindow_.reset();
            break;
        }
        const auto row = rows_.find(notify.window);
        if (row == rows_.end())
            break;
        // The two tests are independent: an atom in both lists outdates both parts. A stale row
        // still shows its old entry in list() until store() replaces it, whereas info() returns
        // null at once after the reset.
        if (std::ranges::find(atoms_.windowProperties, notify.atom) != atoms_.windowProperties.end())
            row->second.stale = true;
        if (std::ranges::find(atoms_.infoProperties, notify.atom) != atoms_.infoProperties.end())
            row->second.info.reset();
        break;
    }
    case XCB_DESTROY_NOTIFY:
        // Its id may come back with a window of another program, which is to
        // be watched anew: the list that follows tells.
        if (windowOf<xcb_destroy_notify_event_t>(event) == checkWindow_)
            forgetAll();
        else if (rows_.erase(windowOf<xcb_destroy_notify_event_t>(event)))
            listStale_ = true;
        break;
    // Only the list entry goes stale here; the cached caption and icons stay.
    case XCB_CONFIGURE_NOTIFY:
    case XCB_UNMAP_NOTIFY:
    case XCB_MAP_NOTIFY:
    case XCB_REPARENT_NOTIFY:
    case XCB_GRAVITY_NOTIFY:
        // These all name the changed window where the configure notice does.
        markStale(windowOf<xcb_configure_notify_event_t>(event));
        break;
    default:
        break;
    }
}

void X11WindowCache::setWindowManager(bool present, xcb_window_t checkWindow)
{
    windowManager_ = present;
    checkWindow_ = checkWindow;
}

// With rows 1 and 2 known, the order {3, 1} drops row 2, keeps what is stored for 1 and returns
// {3}, whose new row starts out stale.
std::vector<xcb_window_t> X11WindowCache::setOrder(const std::vector<xcb_window_t>& topmostFirst)
{
    const std::unordered_set<xcb_window_t> listed(topmostFirst.begin(), topmostFirst.end());
    std::erase_if(rows_, [&](const auto& row) { return !listed.contains(row.first); });
    std::vector<xcb_window_t> added;
    for (const xcb_window_t id : topmostFirst)
        if (rows_.try_emplace(id).second)
            added.push_back(id);
    order_ = topmostFirst;
    listStale_ = false;
    return added;
}

std::vector<xcb_window_t> X11WindowCache::staleWindows() const
{
    std::vector<xcb_window_t> stale;
    for (const xcb_window_t id : order_)
        if (const auto row = rows_.find(id); row != rows_.end() && row->second.stale)
            stale.push_back(id);
    return stale;
}

// An empty value also clears the mark, so a window left out of the list is not reread until an
// event touches it.
void X11WindowCache::store(xcb_window_t id, std::optional<DesktopWindow> shown)
{
    if (const auto row = rows_.find(id); row != rows_.end()) {
        row->second.stale = false;
        row->second.shown = std::move(shown);
    }
}

// The pointer leads into the row: a later note(), storeInfo(), setOrder() or forget() may end or
// change what it points to. A ratio of 1.5 does not match info stored at 1.
const WindowInfo* X11WindowCache::info(xcb_window_t id, double ratio) const
{
    const auto row = rows_.find(id);
    if (row == rows_.end() || !row->second.info || row->second.infoRatio != ratio)
        return nullptr;
    return &*row->second.info;
}

void X11WindowCache::storeInfo(xcb_window_t id, const WindowInfo& info, double ratio)
{
    if (const auto row = rows_.find(id); row != rows_.end()) {
        row->second.info = info;
        row->second.infoRatio = ratio;
    }
}

// The id stays in order_, where list() and staleWindows() skip it for want of a row.
void X11WindowCache::forget(xcb_window_t id) { rows_.erase(id); }

std::vector<DesktopWindow> X11WindowCache::list() const
{
    std::vector<DesktopWindow> shown;
    for (const xcb_window_t id : order_)
        if (const auto row = rows_.find(id); row != rows_.end() && row->second.shown)
            shown.push_back(*row->second.shown);
    return shown;
}

// With the rows gone, the next setOrder() returns every listed window as new.
void X11WindowCache::forgetAll()
{
    // Another window manager lists and frames the windows anew.
    windowManager_.reset();
    checkWindow_ = XCB_WINDOW_NONE;
    listStale_ = true;
    activeWindow_.reset();
    order_.clear();
    rows_.clear();
}

void X11WindowCache::markStale(xcb_window_t id)
{
    if (const auto row = rows_.find(id); row != rows_.end())
        row->second.stale = true;
}

} // namespace platform
