#pragma once

#include "platform/DesktopWindows.h"

#include <QByteArray>

#include <memory>

namespace platform {

// The window list of an EWMH window manager on X11.
class X11DesktopWindows final : public DesktopWindows {
public:
    // An empty display name means $DISPLAY, and no window list at all inside a
    // Wayland session, where other programs' windows cannot be seen.
    explicit X11DesktopWindows(const QByteArray& displayName = {});
    ~X11DesktopWindows() override;

    bool isAvailable() override;
    std::vector<DesktopWindow> windows() override;
    std::optional<WindowInfo> info(WindowId id) override;
    WindowId activeWindow() override;
    std::optional<WindowInfo> listedInfo(WindowId id) override;
    bool bringForward(WindowId id) override;
    bool minimise(WindowId id) override;
    bool restore(WindowId id) override;
    bool close(WindowId id) override;
    bool setAlwaysOnTop(WindowId id, bool onTop) override;
    bool prepareEdgeStrip(WindowId id) override;

private:
    class Connection;
    QByteArray displayName_;
    bool waylandSession_ = false;
    std::unique_ptr<Connection> x_;

    // Reads every change notice the server has sent so far.
    Connection* connection();
    // Takes in only the notices already read, with the last list or round
    // trip: no system call.
    Connection* listedConnection();
    std::optional<WindowInfo> infoVia(Connection* x, WindowId id);
};

} // namespace platform
