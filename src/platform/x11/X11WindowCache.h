#pragma once

#include "platform/DesktopWindows.h"

#include <xcb/xcb.h>

#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

// The window list as last read, kept until the server's change notifications
// say a part of it is out of date, so that an unchanged desktop costs no
// round trip at all. It only books what is known; the reads are its owner's.
class X11WindowCache {
public:
    struct Atoms {
        xcb_atom_t clientList = XCB_ATOM_NONE;
        xcb_atom_t clientListStacking = XCB_ATOM_NONE;
        xcb_atom_t wmCheck = XCB_ATOM_NONE;
        xcb_atom_t activeWindow = XCB_ATOM_NONE;
        std::vector<xcb_atom_t> windowProperties; // those a listed window is read for
        std::vector<xcb_atom_t> infoProperties;   // those its caption and icons are made from
    };

    X11WindowCache(xcb_window_t root, Atoms atoms);

    // Marks out of date what the event says changed. Errors (a request to a
    // window that vanished meanwhile) and other windows' events change nothing.
    void note(const xcb_generic_event_t& event);

    // Whether a window manager runs; nothing until it has been checked again.
    std::optional<bool> windowManager() const { return windowManager_; }
    // The check window's end or replacement tells that the window manager left.
    void setWindowManager(bool present, xcb_window_t checkWindow);

    bool listStale() const { return listStale_; }
    // Takes the listed windows, topmost first; returns those not known before,
    // which are to be watched and read.
    std::vector<xcb_window_t> setOrder(const std::vector<xcb_window_t>& topmostFirst);

    std::vector<xcb_window_t> staleWindows() const;
    // What a window shows in the list, nothing when it is left out.
    void store(xcb_window_t id, std::optional<DesktopWindow> shown);

    // A window gone before it could be read, perhaps before it was watched:
    // it is watched and read again should its id be listed once more.
    void forget(xcb_window_t id);

    std::vector<DesktopWindow> list() const;

    // The caption and icons last read for a listed window, drawn at the given
    // device pixel ratio; nothing when they are to be read (again).
    const WindowInfo* info(xcb_window_t id, double ratio) const;
    // Keeps what was read for a listed window; others are not watched, so
    // nothing would tell when their values change.
    void storeInfo(xcb_window_t id, const WindowInfo& info, double ratio);

    // The window with the input focus, nothing until it is read again.
    std::optional<xcb_window_t> activeWindow() const { return activeWindow_; }
    void setActiveWindow(xcb_window_t id) { activeWindow_ = id; }

private:
    struct Row {
        bool stale = true;
        std::optional<DesktopWindow> shown;
        std::optional<WindowInfo> info;
        double infoRatio = 0;
    };

    xcb_window_t root_;
    Atoms atoms_;
    std::optional<bool> windowManager_;
    xcb_window_t checkWindow_ = XCB_WINDOW_NONE;
    bool listStale_ = true;
    std::optional<xcb_window_t> activeWindow_;
    std::vector<xcb_window_t> order_;
    std::unordered_map<xcb_window_t, Row> rows_;

    void forgetAll();
    void markStale(xcb_window_t id);
};

} // namespace platform
