#include "LocalSockets.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

struct SocketAddress {
    sockaddr_un address{};
    socklen_t size = 0;
};

// False when the name does not fit.
bool MakeAddress(const LocalAddress& local, SocketAddress& out)
{
    // An abstract name follows a zero byte and a file's name ends with one:
    // either takes one byte more than the name.
    const auto length = std::size_t(local.name.size());
    if (local.name.isEmpty() || local.name.contains('\0') || length + 1 > sizeof out.address.sun_path)
        return false;
    out.address.sun_family = AF_UNIX;
    std::memcpy(out.address.sun_path + (local.abstract ? 1 : 0), local.name.constData(), length);
    out.size = socklen_t(offsetof(sockaddr_un, sun_path) + length + 1);
    return true;
}

const sockaddr* Raw(const SocketAddress& address) { return reinterpret_cast<const sockaddr*>(&address.address); }

// The process at the other end runs as this user.
bool SameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

} // namespace

LocalListener::LocalListener() = default;

LocalListener::~LocalListener() { close(); }

void LocalListener::close()
{
    notifier_.reset();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!file_.isEmpty())
        ::unlink(file_.constData());
    file_.clear();
}

int LocalListener::listen(const LocalAddress& address)
{
    SocketAddress where;
    if (!MakeAddress(address, where))
        return ENAMETOOLONG;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return errno;
    // A file takes its permissions before anyone can connect: it is not
    // listening yet.
    if (::bind(fd, Raw(where), where.size) != 0 ||
        (!address.abstract && ::chmod(address.name.constData(), S_IRWXU) != 0) || ::listen(fd, SOMAXCONN) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    fd_ = fd;
    if (!address.abstract)
        file_ = address.name;
    return 0;
}

void LocalListener::onConnection(std::function<void()> call)
{
    call_ = std::move(call);
    if (fd_ < 0 || notifier_)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { acceptWaiting(); });
    acceptWaiting();
}

void LocalListener::acceptWaiting()
{
    for (;;) {
        const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        // Any user may connect to a name outside the file system.
        const bool ours = SameUser(peer);
        ::close(peer);
        if (ours && call_)
            call_();
    }
}

int ReachLocalListener(const LocalAddress& address, int timeoutMs)
{
    SocketAddress where;
    if (!MakeAddress(address, where))
        return ENAMETOOLONG;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    // Connecting waits while the listener's queue is full, at most this long.
    const timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    int error = ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) == 0 ? 0 : errno;
    while (error == 0 && ::connect(fd, Raw(where), where.size) != 0) {
        if (errno != EINTR)
            error = errno;
    }
    if (error == EAGAIN)
        error = ETIMEDOUT; // the queue stayed full
    if (error == 0 && !SameUser(fd))
        error = EACCES;
    ::close(fd);
    return error;
}

} // namespace platform
