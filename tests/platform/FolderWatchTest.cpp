#include "platform/FolderWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A watch whose tellings are collected. The system queues a change while the
// call that made it runs, so handling the events at hand is enough to see
// it: no waiting.
struct Watched {
    platform::InotifyFolderWatch watch;
    QStringList told;

    Watched()
    {
        watch.changed = [this](const QString& folder) { told << folder; };
    }
    QStringList settle()
    {
        // One pass reads the events, the next tells what they changed.
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::processEvents();
        told.sort();
        return std::exchange(told, {});
    }
};

bool Touch(const QString& path) { return QFile(path).open(QIODevice::WriteOnly); }

// What a program does to a folder's entries, each seen as a change of it:
// a download finished by a rename into the folder among them.
TEST(FolderWatch, EveryWayAnEntryComesOrGoesIsSeen)
{
    QTemporaryDir dir;
    const QString listed = dir.filePath("listed"), other = dir.filePath("other");
    ASSERT_TRUE(QDir().mkpath(listed) && QDir().mkpath(other));
    ASSERT_TRUE(Touch(other + "/download.part") && Touch(listed + "/old.txt"));
    Watched watched;
    watched.watch.watch({listed});
    const struct {
        const char* what;
        std::function<bool()> change;
    } cases[] = {
        {"made", [&] { return Touch(listed + "/new.txt"); }},
        {"renamed into it", [&] { return QFile::rename(other + "/download.part", listed + "/download.zip"); }},
        {"renamed in it", [&] { return QFile::rename(listed + "/download.zip", listed + "/saved.zip"); }},
        {"renamed out of it", [&] { return QFile::rename(listed + "/saved.zip", other + "/saved.zip"); }},
        {"removed", [&] { return QFile::remove(listed + "/old.txt"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.change());
        EXPECT_EQ(watched.settle(), QStringList{listed});
    }
    ASSERT_TRUE(Touch(other + "/elsewhere.txt"));
    EXPECT_EQ(watched.settle(), QStringList());
}

// A folder removed and made again, alone or with the folders above it, is
// followed again once it is back: what is made in it afterwards is seen.
TEST(FolderWatch, AFolderMadeAgainIsFollowedAgain)
{
    QTemporaryDir dir;
    const QString above = dir.filePath("above"), listed = above + "/listed";
    ASSERT_TRUE(QDir().mkpath(listed));
    Watched watched;
    watched.watch.watch({listed});
    for (const QString& removed : {listed, above}) {
        SCOPED_TRACE(removed.toStdString());
        ASSERT_TRUE(QDir(removed).removeRecursively());
        EXPECT_EQ(watched.settle(), QStringList{listed}) << "gone";
        ASSERT_TRUE(QDir().mkpath(listed));
        EXPECT_EQ(watched.settle(), QStringList{listed}) << "back";
        ASSERT_TRUE(Touch(listed + "/new.txt"));
        EXPECT_EQ(watched.settle(), QStringList{listed}) << "followed";
    }
    // A folder that was not there when it was asked for is waited for too.
    const QString later = dir.filePath("later");
    watched.watch.watch({listed, later});
    EXPECT_EQ(watched.settle(), QStringList());
    ASSERT_TRUE(QDir().mkpath(later));
    EXPECT_EQ(watched.settle(), QStringList{later});
}

// More changes than the system keeps drop some, of any folder: every folder
// is told, so that each is listed afresh.
TEST(FolderWatch, AfterChangesWereDroppedEveryFolderIsTold)
{
    QFile limits(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
    ASSERT_TRUE(limits.open(QIODevice::ReadOnly));
    const int kept = limits.readAll().trimmed().toInt();
    ASSERT_GT(kept, 0);
    QTemporaryDir dir;
    const QString busy = dir.filePath("busy"), quiet = dir.filePath("quiet");
    ASSERT_TRUE(QDir().mkpath(busy) && QDir().mkpath(quiet));
    Watched watched;
    watched.watch.watch({busy, quiet});
    for (int i = 0; i <= kept; ++i)
        ASSERT_TRUE(Touch(busy + '/' + QString::number(i)));
    ASSERT_TRUE(Touch(quiet + "/dropped.txt"));
    EXPECT_EQ(watched.settle(), (QStringList{busy, quiet}));
}

} // namespace
