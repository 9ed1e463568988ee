#include "platform/LocalSockets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using platform::LocalAddress;
using platform::LocalListener;
using platform::ReachLocalListener;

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
    EXPECT_FALSE(ReachLocalListener(address, 1000).isEmpty()); // nobody there yet

    LocalListener listener;
    ASSERT_EQ(listener.listen(address), 0);
    struct stat file {};
    ASSERT_EQ(::stat(address.name.constData(), &file), 0);
    EXPECT_TRUE(S_ISSOCK(file.st_mode));
    EXPECT_EQ(file.st_mode & 0777, 0700u);

    EXPECT_TRUE(ReachLocalListener(address, 1000).isEmpty());
    EXPECT_EQ(Calls(listener), 1);

    listener.close();
    EXPECT_FALSE(QFile::exists(QFile::decodeName(address.name)));
    EXPECT_FALSE(ReachLocalListener(address, 1000).isEmpty());
}

// A name outside the file system is held by one listener at a time, and
// free again once it closes.
TEST(LocalSockets, AnAbstractNameHasOneListenerAtATime)
{
    const LocalAddress address{"pm-test-" + QByteArray::number(::getpid()), true};
    EXPECT_FALSE(ReachLocalListener(address, 1000).isEmpty());
    {
        LocalListener first, second;
        ASSERT_EQ(first.listen(address), 0);
        EXPECT_EQ(second.listen(address), EADDRINUSE);
        EXPECT_TRUE(ReachLocalListener(address, 1000).isEmpty());
        EXPECT_EQ(Calls(first), 1);
    }
    LocalListener again;
    EXPECT_EQ(again.listen(address), 0);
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
    const QString error = ReachLocalListener({name, true}, 300);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_GE(timer.elapsed(), 250);
    EXPECT_LT(timer.elapsed(), 3000);
    ::close(waiting);
    ::close(hung);
}

} // namespace
