#include "app/SingleCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// A first copy that does not answer (it has not started listening yet, or
// hangs): the later one says so instead of starting a second copy.
TEST(SingleCopy, AFirstCopyThatDoesNotAnswerIsReported)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Pendrowmack/");
    app::SingleCopy first(folder);
    app::SingleCopy later(folder);
    ASSERT_FALSE(later.isFirst());
    QString error;
    EXPECT_FALSE(later.askFirstForward(&error));
    EXPECT_TRUE(error.contains(folder)) << error.toStdString();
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
