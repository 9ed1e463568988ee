#pragma once

#include "platform/DesktopWindows.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace forms {
class Form;
}

namespace core {

// The running-window tracker: the application windows of the desktop,
// topmost first, as of the last Refresh. Each Refresh rebuilds the list from
// the window manager, so a closed window can never leave a stale entry.
class ActiveClass {
public:
    // No window list (nullptr) behaves as an unavailable one.
    explicit ActiveClass(platform::DesktopWindows* windows);

    void Refresh();

    // False when the last Refresh found no window list (no display, no EWMH
    // window manager, a Wayland session).
    bool available() const { return available_; }

    // Entries are numbered from 1; outside 1 to Count the answers are empty.
    int Count() const { return int(entries_.size()); }
    QString Caption(int index) const;
    platform::WindowId hwnd(int index) const;
    // Icons asked of the window when needed; a generic icon when it has none.
    QImage hIcon(int index) const;
    QImage hIconSm(int index) const;

    // Whether the window belongs in the list: it was listed by the last Refresh.
    bool IsActive(platform::WindowId hwnd) const;
    // The listed window with this id, with its state and frame; nothing when
    // it is not listed.
    const platform::DesktopWindow* Entry(platform::WindowId hwnd) const;

    // Caption and icons of any window, a listed one's as of the last Refresh;
    // nothing when it is gone or has no caption (never another window's values).
    std::optional<platform::WindowInfo> GetActiveIconAndInfo(platform::WindowId hwnd) const;

    // Restores a minimised window (a maximised one stays maximised) and
    // activates it. Only a listed window: ids are reused by new windows.
    bool BringForward(platform::WindowId hwnd) const;

    // Ids, order, captions, frames and states of the listed windows: any
    // change of the list changes it.
    const platform::WindowFingerprint& Fingerprint() const { return fingerprint_; }
    // The listed ids in ascending order as text, the same for the same set of
    // windows whatever their order.
    QString IdSetText() const;

private:
    platform::DesktopWindows* windows_;
    std::vector<platform::DesktopWindow> entries_;
    platform::WindowFingerprint fingerprint_;
    bool available_ = false;
};

// The window-manager id of one of the program's own windows; 0 while it is
// not shown on an X11 display.
platform::WindowId WindowIdOf(const forms::Form& form);

class BaseForm;
// The main window or the configuration screen.
bool IsOwnWindow(const BaseForm& form, platform::WindowId hwnd);

// The fingerprint as text, for TimerAA.Tag: every id, then a hash of the rest.
QString FingerprintText(const platform::WindowFingerprint& fingerprint);

} // namespace core
