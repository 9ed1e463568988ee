#include "app/SingleCopy.h"
#include "support/OtherUserSocket.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// The first copy on folder holds it; a later one finds it held, asks the
// first to come forward and gets an answer. Once the first has ended the
// folder is free again.
void ExpectOneCopyAtATime(const QString& folder, const QString& elsewhere)
{
    int forward = 0;
    {
        app::SingleCopy first(folder);
        ASSERT_TRUE(first.isFirst());
        first.listen([&forward] { ++forward; });

        app::SingleCopy later(folder);
        EXPECT_FALSE(later.isFirst());
        QString error;
        EXPECT_TRUE(later.askFirstForward(&error)) << error.toStdString();
        for (int i = 0; i < 100 && forward == 0; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(forward, 1);

        app::SingleCopy other(elsewhere);
        EXPECT_TRUE(other.isFirst());
    }
    app::SingleCopy again(folder);
    EXPECT_TRUE(again.isFirst());
}

} // namespace

TEST(SingleCopy, ALaterStartOnTheSameFolderAsksTheFirstToComeForward)
{
    QTemporaryDir dir;
    ExpectOneCopyAtATime(dir.filePath("Pendrowmack/"), dir.filePath("Other/"));
}

// Two starts at the same moment: the first holds the folder but is still
// starting when the later one asks. The later one is answered, and the first
// comes forward as soon as it listens.
TEST(SingleCopy, ALaterStartWhileTheFirstIsStartingIsAnswered)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Pendrowmack/");
    app::SingleCopy first(folder);
    ASSERT_TRUE(first.isFirst());
    app::SingleCopy later(folder);
    ASSERT_FALSE(later.isFirst());
    QString error;
    EXPECT_TRUE(later.askFirstForward(&error)) << error.toStdString();

    int forward = 0;
    first.listen([&forward] { ++forward; });
    for (int i = 0; i < 100 && forward == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(forward, 1);
}

// A copy that holds the folder but never answers (it hangs): the later one
// says so instead of starting a second copy.
TEST(SingleCopy, AFirstCopyThatDoesNotAnswerIsReported)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Pendrowmack/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const int hung = ::open(QFile::encodeName(folder + "_PMrunning.lock").constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(hung, LOCK_EX), 0);
    app::SingleCopy later(folder);
    ASSERT_FALSE(later.isFirst());
    QString error;
    EXPECT_FALSE(later.askFirstForward(&error));
    EXPECT_TRUE(error.contains(folder)) << error.toStdString();
    ::close(hung);
}

namespace {

// A link in place of the lock file cannot be locked: the socket name is the
// lock, as on a read-only folder.
void PlantLinkAsLock(const QString& folder)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(folder + "_PMrunning.lock").constData()), 0);
}

// The name outside the file system the copies on folder share, and the next
// ones they take when other users hold it.
QByteArray SharedName(const QString& folder, int which)
{
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(QDir(folder).canonicalPath()), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    const QByteArray name = "Pendrowmack-" + QByteArray::number(::getuid()) + '-' + hash;
    return which == 1 ? name : name + '-' + QByteArray::number(which);
}

} // namespace

TEST(SingleCopy, WithoutALockFileTheSocketNameFindsTheFirst)
{
    QTemporaryDir dir;
    PlantLinkAsLock(dir.filePath("Pendrowmack/"));
    PlantLinkAsLock(dir.filePath("Other/"));
    ExpectOneCopyAtATime(dir.filePath("Pendrowmack/"), dir.filePath("Other/"));
}

// Any local user can bind the socket name: one another user holds is not
// this user's copy, whether it answers, keeps its queue full or never
// listens, so the copies go on as if it were free. Where others hold every
// name, the copy starts unguarded on its read-only folder.
TEST(SingleCopy, ANameAnotherUserHoldsIsPassedOver)
{
    if (!OtherUserSocket::possible())
        GTEST_SKIP() << "no child can run as another user here";
    QTemporaryDir dir;
    const QString folder = dir.filePath("Pendrowmack/");
    PlantLinkAsLock(folder);
    PlantLinkAsLock(dir.filePath("Other/"));
    const std::pair<const char*, OtherUserSocket::Role> holders[] = {
        {"listening", OtherUserSocket::Role::Listen},
        {"its queue full", OtherUserSocket::Role::ListenFull},
        {"bound only", OtherUserSocket::Role::Bind}};
    for (const auto& [what, role] : holders) {
        SCOPED_TRACE(what);
        const OtherUserSocket squatter(role, SharedName(folder, 1));
        ASSERT_TRUE(squatter.ok());
        ExpectOneCopyAtATime(folder, dir.filePath("Other/"));
    }
    std::vector<std::unique_ptr<OtherUserSocket>> squatters;
    for (int which = 1; which <= 4; ++which) {
        squatters.push_back(
            std::make_unique<OtherUserSocket>(OtherUserSocket::Role::Listen, SharedName(folder, which)));
        ASSERT_TRUE(squatters.back()->ok());
    }
    EXPECT_TRUE(app::SingleCopy(folder).isFirst());
}

// A read-only data folder without a lock file (tests/app/with_readonly_view.sh):
// the lock is the socket name, and a second copy still finds the first.
TEST(ReadOnlyDataFolder, ASecondCopyFindsTheFirstWithoutALockFile)
{
    const QByteArray writable = qgetenv("PM_WRITABLE_VIEW"), readOnly = qgetenv("PM_READONLY_VIEW");
    if (readOnly.isEmpty())
        GTEST_SKIP() << "no read-only folder here";
    for (const char* name : {"/single/Pendrowmack", "/single/Other"})
        ASSERT_TRUE(QDir().mkpath(QString::fromLocal8Bit(writable + name)));
    const QString folder = QString::fromLocal8Bit(readOnly) + "/single/";
    ExpectOneCopyAtATime(folder + "Pendrowmack/", folder + "Other/");
}

// A copy that was killed leaves its socket file behind: the next first copy
// listens there all the same, and a later start reaches it.
TEST(SingleCopy, AKilledCopysSocketIsReplaced)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Pendrowmack/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray name = QFile::encodeName(folder + QStringLiteral("_PMrunning"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(std::size_t(name.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int dead = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(dead, 0);
    ASSERT_EQ(::bind(dead, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(dead); // as a killed process leaves it: the file stays
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("_PMrunning")));

    int forward = 0;
    app::SingleCopy first(folder);
    ASSERT_TRUE(first.isFirst());
    first.listen([&forward] { ++forward; });
    app::SingleCopy later(folder);
    ASSERT_FALSE(later.isFirst());
    QString error;
    EXPECT_TRUE(later.askFirstForward(&error)) << error.toStdString();
    for (int i = 0; i < 100 && forward == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(forward, 1);
}
