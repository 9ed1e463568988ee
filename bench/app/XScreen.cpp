#include "XScreen.h"

#include "platform/X11Session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <xcb/xcbext.h>

#include <array>
#include <cstring>
#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// libxcb's binding of DAMAGE is not among the build's libraries; its three
// requests are sent through xcb's generic request interface, which fills in
// the opcodes and the length.
xcb_extension_t DamageExtension = {"DAMAGE", 0};
constexpr uint8_t DamageQueryVersion = 0, DamageCreate = 1, DamageSubtract = 3;
// One event when the damage goes from none to some; a subtraction re-arms it.
constexpr uint8_t DamageReportNonEmpty = 3;

template <size_t N>
unsigned SendDamageRequest(xcb_connection_t* c, uint8_t opcode, std::array<uint8_t, N> request, bool replied)
{
    std::array<iovec, 4> parts{};
    parts[2] = {request.data(), request.size()};
    xcb_protocol_request_t header{1, &DamageExtension, opcode, uint8_t(!replied)};
    return xcb_send_request(c, replied ? XCB_REQUEST_CHECKED : 0, parts.data() + 2, &header);
}

// A request's 4-byte header, left for xcb to fill, and its 32-bit fields.
template <size_t Words>
std::array<uint8_t, 4 + 4 * Words> DamageRequest(std::array<uint32_t, Words> words)
{
    std::array<uint8_t, 4 + 4 * Words> request{};
    std::memcpy(request.data() + 4, words.data(), 4 * Words);
    return request;
}

} // namespace

void XScreen::watchClients()
{
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &events);
    xcb_flush(c_);
}

bool XScreen::watchPaints(xcb_window_t win)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c_, &DamageExtension);
    if (!extension || !extension->present)
        return false;
    damageEvent_ = extension->first_event;
    if (damage_ == 0) {
        // The client states the version it speaks before anything else.
        const unsigned asked = SendDamageRequest(c_, DamageQueryVersion, DamageRequest<2>({1, 1}), true);
        std::free(xcb_wait_for_reply(c_, asked, nullptr));
    }
    // The damage object of an earlier window went with that window.
    damage_ = xcb_generate_id(c_);
    std::array<uint8_t, 16> create = DamageRequest<3>({damage_, win, 0});
    create[12] = DamageReportNonEmpty;
    SendDamageRequest(c_, DamageCreate, create, false);
    xcb_flush(c_);
    return true;
}

bool XScreen::waitForEvents(int ms, bool* painted)
{
    xcb_flush(c_);
    xcb_generic_event_t* event = xcb_poll_for_event(c_);
    if (!event) {
        pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
        if (::poll(&fd, 1, ms) <= 0)
            return false;
        event = xcb_poll_for_event(c_);
    }
    bool any = false;
    for (; event; event = xcb_poll_for_event(c_)) {
        any = true;
        // A notice names its damage object after the drawable: one of an
        // earlier window's may still be on its way.
        uint32_t damage = 0;
        std::memcpy(&damage, reinterpret_cast<const uint8_t*>(event) + 8, sizeof damage);
        if (damage_ != 0 && (event->response_type & 0x7f) == damageEvent_ && damage == damage_) {
            if (painted)
                *painted = true;
            // The whole damage is taken away, so the next paint tells again.
            SendDamageRequest(c_, DamageSubtract, DamageRequest<3>({damage_, 0, 0}), false);
        }
        std::free(event);
    }
    xcb_flush(c_);
    return any;
}

bool PollFor(const std::function<bool()>& done, qint64 ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QThread::msleep(1);
    }
    return true;
}

std::unique_ptr<XScreen> StartDesktop(X11Session& session, benchmark::State& state)
{
    if (!session.startServer() || !session.startWindowManager()) {
        state.SkipWithError("Xvfb and openbox cannot start here");
        return nullptr;
    }
    auto screen = std::make_unique<XScreen>(session.display());
    if (!screen->connected()) {
        state.SkipWithError("the private X display cannot be reached");
        return nullptr;
    }
    // A start before openbox has taken the screen would time its start too.
    if (!PollFor([&] { return screen->managed(); }, 30000)) {
        state.SkipWithError("openbox did not take the screen");
        return nullptr;
    }
    return screen;
}

double ProcessCpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the command name, which may hold spaces: utime and
    // stime are the 12th and 13th of them.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks * 1000 / double(sysconf(_SC_CLK_TCK));
}
