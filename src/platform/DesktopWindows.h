#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace platform {

// An X11 window id. Stored as text in unsigned decimal and always compared as
// an integer: ids go well beyond what a float or a short digit sum can tell apart.
using WindowId = quint32;

QString windowIdText(WindowId id);
std::optional<WindowId> windowIdFromText(QStringView text);

// Edge lengths of the two icons every window is shown with.
inline constexpr int BigIconSize = 32;
inline constexpr int SmallIconSize = 16;

// One application window as the window list shows it.
struct DesktopWindow {
    WindowId id = 0;
    QString caption;
    bool minimised = false;
    bool maximised = false;
    QRect frame; // outer frame in screen pixels, decorations included
    bool fullScreen = false;

    bool operator==(const DesktopWindow&) const = default;
};

// Caption and icons of one window; the icons are never null.
struct WindowInfo {
    WindowId id = 0;
    QString caption;
    QImage icon;      // BigIconSize square
    QImage smallIcon; // SmallIconSize square
};

// Tells apart any two window lists that differ in their ids or their order;
// captions, frames and states enter through a hash.
struct WindowFingerprint {
    std::vector<WindowId> ids; // topmost first
    quint64 detailsHash = 0;

    bool operator==(const WindowFingerprint&) const = default;
};

WindowFingerprint fingerprintOf(const std::vector<DesktopWindow>& windows);

// The running application windows of the desktop and what can be done to them.
class DesktopWindows {
public:
    virtual ~DesktopWindows() = default;

    // False without a display, without an EWMH window manager or in a Wayland
    // session; the list is then empty and every action fails.
    virtual bool isAvailable() = 0;

    // Managed application windows that have a caption, topmost first. The
    // program's own windows, dialogs owned by another window, windows kept out
    // of the task bar and windows of other types are left out; minimised ones stay.
    virtual std::vector<DesktopWindow> windows() = 0;

    virtual WindowFingerprint fingerprint() { return fingerprintOf(windows()); }

    // Caption and icons of any window, the program's own included; nothing
    // when the window is gone or has no caption.
    virtual std::optional<WindowInfo> info(WindowId id) = 0;

    // The window that has the input focus, 0 when none or unknown.
    virtual WindowId activeWindow() = 0;

    // info() as of the last windows(), for a pass over the listed windows:
    // it sees one state of the desktop, and the next list brings what
    // changed since.
    virtual std::optional<WindowInfo> listedInfo(WindowId id) { return info(id); }

    // Each returns false when the request could not be sent (no such window,
    // list unavailable). The window manager carries it out shortly after.
    virtual bool bringForward(WindowId id) = 0; // un-minimise, keep maximised, activate
    virtual bool minimise(WindowId id) = 0;
    virtual bool restore(WindowId id) = 0; // un-minimise and un-maximise, activate
    virtual bool close(WindowId id) = 0;   // asks the program to close the window
    virtual bool setAlwaysOnTop(WindowId id, bool onTop) = 0;

    // Marks one of the program's own windows, before it is mapped, as a strip
    // along a screen edge, which the program places and stacks itself (no
    // window manager sees it): it is given a dock's type, for compositors and
    // tools. False when the window cannot be reached.
    virtual bool prepareEdgeStrip(WindowId id) = 0;
};

} // namespace platform
