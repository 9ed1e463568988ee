#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// A process of another local user (nobody) that listens at, or has connected
// to, a local name outside the file system, and holds it until the object
// ends. Only root can run a child as another user, and not in a user
// namespace that maps root alone: there possible() is false.
class OtherUserSocket {
public:
    // Listen: answers as a listener does. ListenFull: listens with a queue
    // its own connection fills, so no other is let in. Bind: holds the name
    // without listening. Connect: a connection to the name.
    enum class Role { Listen, ListenFull, Bind, Connect };
    static constexpr uid_t Nobody = 65534;

    static bool possible()
    {
        static const bool can = [] {
            const pid_t child = ::fork();
            if (child == 0)
                ::_exit(BecomeNobody() ? 0 : 1);
            int status = 0;
            return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }();
        return can;
    }

    OtherUserSocket(Role role, const QByteArray& abstractName)
    {
        int ready[2], release[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return;
        if (::pipe2(release, O_CLOEXEC) != 0) {
            ::close(ready[0]);
            ::close(ready[1]);
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            // Only calls that are safe in a forked copy of a threaded program.
            // Only its own pipes: the release ends of children made before
            // it would keep them from being let go.
            const unsigned low = unsigned(std::min(ready[1], release[0])),
                           high = unsigned(std::max(ready[1], release[0]));
            ::close_range(3, low - 1, 0);
            ::close_range(low + 1, high - 1, 0);
            ::close_range(high + 1, ~0U, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::size_t length = std::min(std::size_t(abstractName.size()), sizeof address.sun_path - 1);
            std::memcpy(address.sun_path + 1, abstractName.constData(), length);
            const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
            const auto* raw = reinterpret_cast<const sockaddr*>(&address);
            char done = 0;
            if (BecomeNobody()) {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                bool made = false;
                switch (role) {
                case Role::Listen:
                    made = ::bind(fd, raw, size) == 0 && ::listen(fd, 8) == 0;
                    break;
                case Role::ListenFull:
                    made = ::bind(fd, raw, size) == 0 && ::listen(fd, 0) == 0 &&
                           ::connect(::socket(AF_UNIX, SOCK_STREAM, 0), raw, size) == 0;
                    break;
                case Role::Bind:
                    made = ::bind(fd, raw, size) == 0;
                    break;
                case Role::Connect:
                    made = ::connect(fd, raw, size) == 0;
                    break;
                }
                done = made ? 1 : 0;
            }
            (void)!::write(ready[1], &done, 1);
            (void)!::read(release[0], &done, 1); // until the parent lets go
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char done = 0;
        ok_ = child_ > 0 && ::read(ready[0], &done, 1) == 1 && done == 1;
        ::close(ready[0]);
    }
    ~OtherUserSocket()
    {
        if (release_ >= 0)
            ::close(release_);
        int status = 0;
        if (child_ > 0)
            ::waitpid(child_, &status, 0);
    }
    OtherUserSocket(const OtherUserSocket&) = delete;
    OtherUserSocket& operator=(const OtherUserSocket&) = delete;

    // The child runs as the other user and holds its socket.
    bool ok() const { return ok_; }

private:
    static bool BecomeNobody()
    {
        return ::setgroups(0, nullptr) == 0 && ::setresgid(Nobody, Nobody, Nobody) == 0 &&
               ::setresuid(Nobody, Nobody, Nobody) == 0;
    }

    pid_t child_ = -1;
    int release_ = -1;
    bool ok_ = false;
};
