#include "platform/LocalSockets.h"
#include "support/OtherUserSocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using platform::LocalAddress;
using platform::LocalListener;
using platform::ReachLocalListener;

// Ends the test program when a call that must give up in time hangs instead:
// a loaded machine may be slow, so only a hang trips it.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, const char* what)
        : thread_([this, limit, what] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr, "watchdog: %s\n", what);
                  std::abort();
              }
          })
    {}
    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

int Calls(LocalListener& listener)
{
    int calls = 0;
    listener.onConnection([&calls] { ++calls; });
    for (int i = 0; i < 50 && calls == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    listener.onConnection(nullptr);
    return calls;
}

// A listener at a file: only this user may connect to it, a connection made
// before anyone watches still calls back, and the file goes with the listener.
TEST(LocalSockets, AFileListenerIsTheUsersAndGoesWhenClosed)
{
    QTemporaryDir dir;
    const LocalAddress address{QFile::encodeName(dir.filePath(QStringLiteral("socket")))};
    EXPECT_NE(ReachLocalListener(address, 1000), 0); // nobody there yet

    LocalListener listener;
    ASSERT_EQ(listener.listen(address), 0);
    struct stat file {};
    ASSERT_EQ(::stat(address.name.constData(), &file), 0);
    EXPECT_TRUE(S_ISSOCK(file.st_mode));
    EXPECT_EQ(file.st_mode & 0777, 0700u);

    EXPECT_EQ(ReachLocalListener(address, 1000), 0);
    EXPECT_EQ(Calls(listener), 1);

    listener.close();
    EXPECT_FALSE(QFile::exists(QFile::decodeName(address.name)));
    EXPECT_NE(ReachLocalListener(address, 1000), 0);
}

// A name outside the file system is held by one listener at a time, and
// free again once it closes.
TEST(LocalSockets, AnAbstractNameHasOneListenerAtATime)
{
    const LocalAddress address{"pm-test-" + QByteArray::number(::getpid()), true};
    EXPECT_NE(ReachLocalListener(address, 1000), 0);
    {
        LocalListener first, second;
        ASSERT_EQ(first.listen(address), 0);
        EXPECT_EQ(second.listen(address), EADDRINUSE);
        EXPECT_EQ(ReachLocalListener(address, 1000), 0);
        EXPECT_EQ(Calls(first), 1);
    }
    LocalListener again;
    EXPECT_EQ(again.listen(address), 0);
}

// Any user may reach a name outside the file system: a listener ignores the
// connections of another user, and a connection that finds another user's
// listener has not reached this user's.
TEST(LocalSockets, AnotherUsersPeerIsNotTheUsers)
{
    if (!OtherUserSocket::possible())
        GTEST_SKIP() << "only root can run a child as another user";
    const LocalAddress address{"pm-test-peer-" + QByteArray::number(::getpid()), true};
    {
        LocalListener listener;
        ASSERT_EQ(listener.listen(address), 0);
        {
            const OtherUserSocket stranger(OtherUserSocket::Role::Connect, address.name);
            ASSERT_TRUE(stranger.ok());
        }
        ASSERT_EQ(ReachLocalListener(address, 1000), 0);
        // Both connections wait to be taken: only this user's calls back.
        EXPECT_EQ(Calls(listener), 1);
    }
    const OtherUserSocket squatter(OtherUserSocket::Role::Listen, address.name);
    ASSERT_TRUE(squatter.ok());
    EXPECT_EQ(ReachLocalListener(address, 1000), EACCES);
}

// A listener that takes no connections (a hung process) fills its queue:
// reaching it gives up when the time is up instead of waiting on.
TEST(LocalSockets, AListenerThatTakesNothingIsGivenUpInTime)
{
    const QByteArray name = "pm-test-hung-" + QByteArray::number(::getpid());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), std::size_t(name.size()));
    const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(name.size()));
    const int hung = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::bind(hung, reinterpret_cast<const sockaddr*>(&address), size), 0);
    ASSERT_EQ(::listen(hung, 0), 0);
    const int waiting = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(waiting, reinterpret_cast<const sockaddr*>(&address), size), 0); // the queue is full now

    QElapsedTimer timer;
    timer.start();
    int error = 0;
    {
        const Watchdog watchdog(std::chrono::minutes(2), "reaching a listener that takes nothing never gave up");
        error = ReachLocalListener({name, true}, 300);
    }
    EXPECT_EQ(error, ETIMEDOUT);
    EXPECT_GE(timer.elapsed(), 250);
    ::close(waiting);
    ::close(hung);
}

} // namespace
