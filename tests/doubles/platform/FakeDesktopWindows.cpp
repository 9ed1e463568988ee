/*
 * Plays the window manager over a plain list, topmost first. Requests are logged before they are
 * judged, so refused ones show up too. Actions on a listed window then change the list, the active
 * window or the on-top set.
 */
#include "FakeDesktopWindows.h"

#include "platform/NetWmIcon.h"

#include <algorithm>

namespace platform {

void FakeDesktopWindows::open(WindowId id, const QString& caption, QRect frame)
{
    list.insert(list.begin(), DesktopWindow{id, caption, false, false, frame});
}

std::vector<DesktopWindow> FakeDesktopWindows::windows() { return available ? list : std::vector<DesktopWindow>{}; }

std::optional<WindowInfo> FakeDesktopWindows::info(WindowId id)
{
    if (!available)
        return std::nullopt;
    // A prepared answer wins, even for a window that is not in the list.
    if (const auto it = infos.constFind(id); it != infos.constEnd())
        return *it;
    const DesktopWindow* w = find(id);
    if (!w)
        return std::nullopt;
    return WindowInfo{id, w->caption, genericWindowIcon(BigIconSize), genericWindowIcon(SmallIconSize)};
}

DesktopWindow* FakeDesktopWindows::find(WindowId id)
{
    const auto it = std::find_if(list.begin(), list.end(), [id](const DesktopWindow& w) { return w.id == id; });
    return it == list.end() ? nullptr : &*it;
}

bool FakeDesktopWindows::record(Action action, WindowId id)
{
    requests.push_back({action, id});
    // True only when the desktop is available and the window is listed; callers rely on this
    // before they use find or raise.
    return available && find(id);
}

// The window must be in the list, since the rotation steps one past it. Raising 9 in 7, 8, 9 gives
// 9, 7, 8, so the others keep their order.
void FakeDesktopWindows::raise(WindowId id)
{
    const auto it = std::find_if(list.begin(), list.end(), [id](const DesktopWindow& w) { return w.id == id; });
    std::rotate(list.begin(), it, it + 1);
    list.front().minimised = false;
    active = id;
}

bool FakeDesktopWindows::bringForward(WindowId id)
{
    if (!record(Action::BringForward, id))
        return false;
    raise(id);
    return true;
}

bool FakeDesktopWindows::minimise(WindowId id)
{
    if (!record(Action::Minimise, id))
        return false;
    find(id)->minimised = true;
    // No other window becomes active in its place; 0 stands for none.
    if (active == id)
        active = 0;
    return true;
}

bool FakeDesktopWindows::restore(WindowId id)
{
    if (!record(Action::Restore, id))
        return false;
    // Clears the maximised mark here and the minimised one in raise, so one call undoes both.
    find(id)->maximised = false;
    raise(id);
    return true;
}

bool FakeDesktopWindows::close(WindowId id)
{
    if (!record(Action::Close, id))
        return false;
    std::erase_if(list, [id](const DesktopWindow& w) { return w.id == id; });
    onTop.remove(id);
    if (active == id)
        active = 0;
    return true;
}

bool FakeDesktopWindows::setAlwaysOnTop(WindowId id, bool top)
{
    if (!record(top ? Action::SetOnTop : Action::ClearOnTop, id))
        return false;
    if (top)
        onTop.insert(id);
    else
        onTop.remove(id);
    return true;
}

bool FakeDesktopWindows::prepareEdgeStrip(WindowId id)
{
    requests.push_back({Action::EdgeStrip, id});
    return available;
}

} // namespace platform
