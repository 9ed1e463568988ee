#include "platform/WholeFiles.h"

#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A copy of bytes at the alignment a write past the page cache needs.
class AlignedBytes {
public:
    explicit AlignedBytes(QByteArrayView bytes)
        : memory_(static_cast<char*>(std::aligned_alloc(platform::DirectWriteAlignment, Rounded(bytes.size() + 1))),
                  &std::free),
          size_(bytes.size())
    {
        std::memcpy(memory_.get(), bytes.data(), size_t(size_));
    }
    // The bytes from offset on: aligned only at offset 0.
    QByteArrayView from(qsizetype offset) const { return {memory_.get() + offset, size_ - offset}; }

private:
    static qsizetype Rounded(qsizetype size)
    {
        return (size + platform::DirectWriteAlignment - 1) / platform::DirectWriteAlignment *
               platform::DirectWriteAlignment;
    }

    std::unique_ptr<char, decltype(&std::free)> memory_;
    qsizetype size_;
};

QByteArray Counting(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i % 251);
    return bytes;
}

} // namespace

// Writes that fail on the way, at the start, in the middle or only on the
// last few bytes: the old file stays whole, nothing is left beside it and
// the error names the file, whichever way the bytes go to the disk.
TEST(WholeFiles, AFailedWriteKeepsTheOldFileWhole)
{
    for (const platform::Caching caching : {platform::Caching::Keep, platform::Caching::Bypass}) {
        for (const qsizetype size : {1004, 4096 + 4, 200 * 1024}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", caching " << int(caching));
            QTemporaryDir dir;
            const QString path = dir.filePath("data.dat");
            WriteAll(path, "old");
            const AlignedBytes bytes(QByteArray(size, 'x'));
            QString error;
            {
                const FileSizeLimit limit(1000);
                EXPECT_FALSE(platform::replaceFile(path, bytes.from(0), &error, nullptr, caching));
            }
            EXPECT_EQ(ReadAll(path), "old");
            EXPECT_TRUE(error.contains(path)) << error.toStdString();
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"data.dat"});
        }
    }
}

// Bytes written past the page cache: whole blocks, a last part block, bytes
// too few or not aligned for it (which go through the cache). The file holds
// exactly them, privately, and the stamp handed back is the file's.
TEST(WholeFiles, BytesWrittenPastThePageCacheAreWrittenExactly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.dat");
    WriteAll(path, Counting(50000));
    for (const qsizetype size : {4096, 4097, 5 * 4096 + 1432, 1432 * 7, 100}) {
        const AlignedBytes bytes(Counting(size));
        for (const qsizetype offset : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", offset " << offset);
            platform::FileStamp stamp;
            ASSERT_TRUE(platform::replaceFile(path, bytes.from(offset), nullptr, &stamp, platform::Caching::Bypass));
            EXPECT_EQ(ReadAll(path), bytes.from(offset).toByteArray());
            EXPECT_EQ(Mode(path), 0600u);
            EXPECT_EQ(platform::fileStamp(path), stamp);
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"data.dat"});
}

// A save killed while it writes (here by the file size limit's own signal)
// leaves the old file whole and nothing beside it.
TEST(WholeFiles, AKillDuringTheWriteLeavesNothingBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.dat");
    WriteAll(path, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit low{};
        ::getrlimit(RLIMIT_FSIZE, &low);
        low.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &low);
        std::signal(SIGXFSZ, SIG_DFL);
        platform::replaceFile(path, QByteArray(200 * 1024, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"data.dat"});
}

// What killed saves left is removed; the data files, their backups and
// anything else in the folder stay.
TEST(WholeFiles, LeftoverReplacementsAreRemoved)
{
    QTemporaryDir dir;
    const QStringList leftovers{"_PMbuttons.dat.rXAg5L", "_PMboxes.dat.000000", "_PMfav12.ico.aZ09zA"};
    const QStringList kept{"_PMbuttons.dat", "_PMbuttons.dat.damaged", "_PMboxes.dat.a-b_cd",
                           "_PMx.abcdef",    "notes.txt.abcdef",       "_PMlist.dat.abcde"};
    for (const QString& name : leftovers + kept)
        WriteAll(dir.filePath(name), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("_PMsub.dat.abcdef"));
    platform::removeLeftoverReplacements(dir.path(), "_PM");
    QStringList expected = kept + QStringList{"_PMsub.dat.abcdef"};
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), expected);
}

// A small tmpfs mounted by tests/platform/with_small_tmpfs.sh: a disk that is
// really full, a few KB short of the new file.
TEST(WholeFiles, AFullDiskKeepsTheOldFileWhole)
{
    const QByteArray mount = qgetenv("PM_SMALL_TMPFS");
    if (mount.isEmpty())
        GTEST_SKIP() << "no small tmpfs here";
    const QString path = QString::fromLocal8Bit(mount) + "/data.dat";
    const QByteArray old(20 * 1024, 'o');
    ASSERT_TRUE(platform::replaceFile(path, old));
    struct statfs fs {};
    ASSERT_EQ(::statfs(mount.constData(), &fs), 0);
    const qsizetype room = qsizetype(fs.f_bavail * fs.f_bsize);
    QString error;
    EXPECT_FALSE(platform::replaceFile(path, QByteArray(room + 4096, 'n'), &error));
    EXPECT_TRUE(error.contains("No space left")) << error.toStdString();
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(QDir(QString::fromLocal8Bit(mount)).entryList(QDir::Files), QStringList{"data.dat"});
}

// A link at the name is replaced by the file; what it pointed at, outside
// or nowhere, is left alone.
TEST(WholeFiles, ALinkAtTheNameIsReplacedNeverWrittenThrough)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside.txt");
    WriteAll(outside, "someone else's");
    ::chmod(QFile::encodeName(outside).constData(), 0604);
    const QString dangling = dir.filePath("nowhere/new.txt");
    for (const QString& target : {outside, dangling}) {
        const QString path = dir.filePath("data.dat");
        QFile::remove(path);
        ASSERT_TRUE(QFile::link(target, path));
        ASSERT_TRUE(platform::replaceFile(path, "mine"));
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(ReadAll(path), "mine");
        EXPECT_EQ(Mode(path), 0600u);
    }
    EXPECT_EQ(ReadAll(outside), "someone else's");
    EXPECT_EQ(Mode(outside), 0604u);
    EXPECT_FALSE(QFileInfo::exists(dangling));
}

// Only a regular file is read; a FIFO is refused at once instead of waiting
// for a writer.
TEST(WholeFiles, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("file");
    WriteAll(file, "contents");
    const QString link = dir.filePath("link");
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_EQ(platform::readRegularFile(link).value_or("<none>"), "contents");

    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, dir.path(), dir.filePath("missing")}) {
        QString error;
        EXPECT_FALSE(platform::readRegularFile(path, &error)) << path.toStdString();
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
}

// A file is read whole whatever its size says: larger than one read, empty,
// or a /proc file whose size says nothing at all.
TEST(WholeFiles, AFileIsReadWholeWhateverItsSizeSays)
{
    QTemporaryDir dir;
    QByteArray large(3 * 65536 + 17, '\0');
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char('a' + i % 26);
    const struct {
        const char* name;
        QByteArray contents;
    } files[] = {{"large", large}, {"empty", QByteArray()}, {"one", "x"}};
    for (const auto& f : files) {
        WriteAll(dir.filePath(f.name), f.contents);
        EXPECT_EQ(platform::readRegularFile(dir.filePath(f.name)).value_or("<none>"), f.contents) << f.name;
    }
    QFile cmdline(QStringLiteral("/proc/self/cmdline"));
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    const QByteArray expected = cmdline.readAll();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(platform::readRegularFile(cmdline.fileName()).value_or("<none>"), expected);
}

// Read a window at a time, the bytes are the file's wherever they lie: across
// windows, back and forth, up to its end. The file stays the one opened when
// another takes its name, and one cut short meanwhile gives fewer bytes.
TEST(WholeFiles, AFileWindowGivesTheFilesBytesWhereverAsked)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("records");
    QByteArray contents(3 * (1 << 20) + 1000, '\0');
    for (qsizetype i = 0; i < contents.size(); ++i)
        contents[i] = char(i * 7 % 251);
    WriteAll(path, contents);
    std::optional<platform::FileWindow> window = platform::FileWindow::open(path);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->size(), contents.size());
    const struct {
        qint64 offset;
        qsizetype length;
    } reads[] = {{0, 1432}, {(1 << 20) - 10, 1432}, {5, 20}, {2 * (1 << 20), 3 << 20}, {contents.size() - 10, 1432}};
    for (const auto& r : reads) {
        const qsizetype expected = std::min<qsizetype>(r.length, contents.size() - r.offset);
        EXPECT_EQ(window->bytes(r.offset, r.length), QByteArrayView(contents).sliced(r.offset, expected)) << r.offset;
    }
    EXPECT_TRUE(window->bytes(contents.size() + 5, 10).isEmpty());

    WriteAll(dir.filePath("new"), "other");
    ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("new")).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(window->bytes(4000, 100), QByteArrayView(contents).sliced(4000, 100)) << "the file opened";

    const QString cut = dir.filePath("cut");
    WriteAll(cut, contents);
    std::optional<platform::FileWindow> cutWindow = platform::FileWindow::open(cut);
    ASSERT_TRUE(cutWindow);
    ASSERT_EQ(::truncate(QFile::encodeName(cut).constData(), 100), 0);
    EXPECT_EQ(cutWindow->bytes(50, 1432), QByteArrayView(contents).sliced(50, 50));
    EXPECT_TRUE(cutWindow->bytes(2 << 20, 1432).isEmpty());
    EXPECT_FALSE(cutWindow->failed());

    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& refused : {fifo, dir.path(), dir.filePath("missing")}) {
        QString error;
        EXPECT_FALSE(platform::FileWindow::open(refused, &error)) << refused.toStdString();
        EXPECT_TRUE(error.contains(refused)) << error.toStdString();
    }
}
