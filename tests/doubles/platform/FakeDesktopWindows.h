#pragma once

#include "platform/DesktopWindows.h"

#include <QHash>
#include <QSet>

namespace platform {

// An in-memory desktop for tests: the list is whatever the test puts in it,
// and the actions change it the way a window manager would.
class FakeDesktopWindows final : public DesktopWindows {
public:
    enum class Action { BringForward, Minimise, Restore, Close, SetOnTop, ClearOnTop, EdgeStrip };
    struct Request {
        Action action;
        WindowId id;
        bool operator==(const Request&) const = default;
    };

    bool available = true;
    std::vector<DesktopWindow> list;   // topmost first
    QHash<WindowId, WindowInfo> infos; // answers of info(); listed windows get a plain one
    QSet<WindowId> onTop;
    WindowId active = 0;
    std::vector<Request> requests; // every action asked for, in order

    // Puts a new window on top of the list.
    void open(WindowId id, const QString& caption, QRect frame = {0, 0, 640, 480});

    bool isAvailable() override { return available; }
    std::vector<DesktopWindow> windows() override;
    std::optional<WindowInfo> info(WindowId id) override;
    WindowId activeWindow() override { return available ? active : 0; }
    bool bringForward(WindowId id) override;
    bool minimise(WindowId id) override;
    bool restore(WindowId id) override;
    bool close(WindowId id) override;
    bool setAlwaysOnTop(WindowId id, bool onTop) override;
    // Recorded; the program's own windows are not in the list.
    bool prepareEdgeStrip(WindowId id) override;

private:
    DesktopWindow* find(WindowId id);
    bool record(Action action, WindowId id);
    void raise(WindowId id);
};

} // namespace platform
