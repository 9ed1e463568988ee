#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class X11Session;

// The few questions asked of the X server: which client window is the
// program's main window, and what it shows.
class XScreen {
public:
    explicit XScreen(const QByteArray& display) : c_(xcb_connect(display.constData(), nullptr))
    {
        if (xcb_connection_has_error(c_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        idMask_ = xcb_get_setup(c_)->resource_id_mask;
        clientList_ = atom("_NET_CLIENT_LIST");
        wmCheck_ = atom("_NET_SUPPORTING_WM_CHECK");
        wmName_ = atom("_NET_WM_NAME");
        utf8_ = atom("UTF8_STRING");
    }
    ~XScreen() { xcb_disconnect(c_); }
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    bool connected() const { return root_ != 0; }

    // True once a window manager has taken the screen (its check window is
    // on the root window).
    bool managed() { return !property<xcb_window_t>(root_, wmCheck_, XCB_ATOM_WINDOW).empty(); }

    // Every client window of the window manager's list.
    std::vector<xcb_window_t> clients() { return property<xcb_window_t>(root_, clientList_, XCB_ATOM_WINDOW); }

    // True while the list holds a window of the X client that made win.
    bool listsClientOf(xcb_window_t win)
    {
        const uint32_t base = win & ~idMask_;
        return std::ranges::any_of(clients(), [&](xcb_window_t w) { return (w & ~idMask_) == base; });
    }

    // The viewable client window of that title larger than w x h.
    std::optional<xcb_window_t> findWindow(const QString& title, int w, int h)
    {
        for (const xcb_window_t win : clients()) {
            const std::vector<char> name = property<char>(win, wmName_, utf8_);
            if (QString::fromUtf8(name.data(), qsizetype(name.size())) != title)
                continue;
            const QSize size = sizeOf(win);
            if (size.width() > w && size.height() > h && viewable(win))
                return win;
        }
        return std::nullopt;
    }

    // Asks for the events that tell of new client windows and of windows
    // mapped: what findWindow looks for changes only with one of them.
    void watchClients();
    // Asks to be told whenever the pixels of win change (the DAMAGE
    // extension): the window's painting is then seen as it reaches the
    // server, without grabbing the window over and over. False when the
    // server lacks the extension.
    bool watchPaints(xcb_window_t win);
    // Waits up to ms for events; true when one came. *painted is set when
    // the watched window's pixels changed since the last call.
    bool waitForEvents(int ms, bool* painted = nullptr);

    QImage grab(xcb_window_t win)
    {
        const QSize size = sizeOf(win);
        xcb_get_image_reply_t* reply =
            xcb_get_image_reply(c_,
                                xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, win, 0, 0, uint16_t(size.width()),
                                              uint16_t(size.height()), ~0u),
                                nullptr);
        if (!reply)
            return {};
        QImage image(xcb_get_image_data(reply), size.width(), size.height(), QImage::Format_RGB32);
        QImage copy = image.copy();
        std::free(reply);
        return copy;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    template <class T>
    std::vector<T> property(xcb_window_t win, xcb_atom_t prop, xcb_atom_t type)
    {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, win, prop, type, 0, 4096), nullptr);
        std::vector<T> out;
        if (reply) {
            const auto* data = static_cast<const T*>(xcb_get_property_value(reply));
            out.assign(data, data + xcb_get_property_value_length(reply) / int(sizeof(T)));
            std::free(reply);
        }
        return out;
    }

    QSize sizeOf(xcb_window_t win)
    {
        xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, win), nullptr);
        const QSize size = reply ? QSize(reply->width, reply->height) : QSize();
        std::free(reply);
        return size;
    }

    bool viewable(xcb_window_t win)
    {
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, win), nullptr);
        const bool shown = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return shown;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
    uint32_t damage_ = 0;
    uint8_t damageEvent_ = 0;
    uint32_t idMask_ = 0;
    xcb_atom_t clientList_ = 0, wmCheck_ = 0, wmName_ = 0, utf8_ = 0;
};

// Polls `done` every millisecond for up to `ms`.
bool PollFor(const std::function<bool()>& done, qint64 ms);

// A private display with openbox on it, once openbox has taken the screen;
// nothing, with the benchmark skipped and the reason given, when it cannot
// be had.
std::unique_ptr<XScreen> StartDesktop(X11Session& session, benchmark::State& state);

// The environment the started programs take (their platform plugin and data
// folder), put back as it was when the benchmark ends.
class KeptEnvironment {
public:
    KeptEnvironment() : platform_(qgetenv("QT_QPA_PLATFORM")), data_(qgetenv("XDG_DATA_HOME")) {}
    ~KeptEnvironment()
    {
        qputenv("QT_QPA_PLATFORM", platform_);
        qputenv("XDG_DATA_HOME", data_);
    }
    KeptEnvironment(const KeptEnvironment&) = delete;
    KeptEnvironment& operator=(const KeptEnvironment&) = delete;

private:
    QByteArray platform_, data_;
};

// CPU time (user and system) of a process so far, its ended threads
// included, in ms.
double ProcessCpuMs(qint64 pid);
