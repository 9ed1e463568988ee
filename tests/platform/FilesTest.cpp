/*
 * Runs the Linux file operations on real files: trashing, copying, renaming, and the queries for
 * details, space and special folders. The fixture points the home and XDG variables at a temporary
 * folder before a test and puts them back afterwards, so trashed items land where the test can
 * read them. Test files are written and read through Qt where the name is valid UTF-8, and through
 * system calls on raw bytes where it is not. Most tests look at the disk after the call as well as
 * at the returned result. Some trash tests also bring in trash-cli or a second file system, and
 * skip that part where it is not available.
 */
#include "names/FileNames.h"
#include "platform/FolderEntries.h"
#include "platform/LinuxFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::CopyCallbacks;
using platform::CopyStatus;
using platform::RenameStatus;
using platform::ReplaceAnswer;

// Makes missing parent folders, so tests can name nested paths directly, and replaces existing
// contents. A failed ASSERT leaves this helper but not the calling test, which goes on with the
// failure recorded.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The marker keeps a file that cannot be opened apart from an empty one in comparisons.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Through the system's own calls, for names Qt cannot give it.
void writeRaw(const QByteArray& path, const QByteArray& content)
{
    // O_TRUNC lets a test write a name again without leaving the tail of longer, older contents.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0) << path.toHex().toStdString();
    ASSERT_EQ(::write(fd, content.constData(), content.size()), content.size());
    ::close(fd);
}

// Reads once, up to 4096 bytes, which covers the short contents and info files used here; a longer
// file would come back cut.
QByteArray readRaw(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return "<missing>";
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    // A failed read returns -1, which must not reach the constructor as a length; it gives an
    // empty array.
    return QByteArray(buffer, std::max<ssize_t>(got, 0));
}

// A private home and data folder, so the trash the files go to is ours to inspect.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // The old values have to be taken before the first qputenv below, since TearDown restores
        // from them.
        savedHome = qgetenv("HOME");
        savedData = qgetenv("XDG_DATA_HOME");
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", root.path().toLocal8Bit());
        // The data folder and the tree share one temporary root, so items trashed from the tree go
        // to the trash under this data folder.
        qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
        QDir().mkpath(dataHome());
        QDir().mkpath(tree());
    }
    void TearDown() override
    {
        // QTemporaryDir cannot remove names that are not UTF-8.
        std::filesystem::remove_all(QFile::encodeName(root.path()).toStdString());
        qputenv("HOME", savedHome);
        restore("XDG_DATA_HOME", savedData);
        restore("XDG_CONFIG_HOME", savedConfig);
    }
    // A null value means the variable was not set at all, an empty one that it was set to nothing.
    // Only the first is unset again.
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QString dataHome() const { return root.filePath(QStringLiteral("data")); }
    QString tree() const { return root.filePath(QStringLiteral("tree")); }
    // Joins the text without tidying the path, so a trailing slash as in "src/sub/" reaches the
    // tested call.
    QString at(const QString& relative) const { return tree() + QLatin1Char('/') + relative; }

    QTemporaryDir root;
    QByteArray savedHome;
    QByteArray savedData;
    QByteArray savedConfig;
    // Built with the fixture, before SetUp changes the environment. The tests therefore rely on
    // the folders being looked up when a method is called, not when this object is made.
    platform::LinuxFiles files;
};

TEST_F(FilesTest, TrashKeepsTheFileAndItsTrashInfo)
{
    writeFile(at("report.txt"), "keep me");
    writeFile(at("folder/inner.txt"), "inner");

    // The third path does not exist. Its failure must not hold back the other two, and its message
    // has to begin with the path.
    const platform::TrashResult result = files.moveToTrash({at("report.txt"), at("folder"), at("gone.txt")});

    EXPECT_EQ(result.trashed, QStringList({at("report.txt"), at("folder")}));
    ASSERT_EQ(result.failed.size(), 1);
    EXPECT_TRUE(result.failed.first().startsWith(at("gone.txt")));
    EXPECT_FALSE(QFileInfo::exists(at("report.txt")));
    EXPECT_FALSE(QFileInfo::exists(at("folder")));

    const QString trash = dataHome() + QStringLiteral("/Trash");
    EXPECT_EQ(readFile(trash + QStringLiteral("/files/report.txt")), "keep me");
    EXPECT_EQ(readFile(trash + QStringLiteral("/files/folder/inner.txt")), "inner");
    const QByteArray info = readFile(trash + QStringLiteral("/info/report.txt.trashinfo"));
    EXPECT_TRUE(info.startsWith("[Trash Info]")) << info.constData();
    EXPECT_TRUE(info.contains("Path=")) << info.constData();
    // A folder gets one info file for the whole of it; the files inside have none of their own.
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/info/folder.trashinfo")));
}

// Where trash-cli is missing the test is skipped on a developer's machine,
// but fails where the test command has installed it.
bool TrashCliRequired()
{
    // Unset, empty, "0" and "false" mean not required. Other values, even "no", count as required.
    const QByteArray value = qgetenv("PM_REQUIRE_TRASH_CLI");
    return !value.isEmpty() && value != "0" && value != "false";
}

// The tool inherits this process's environment, so it works on the trash set up by the fixture.
// The exit status is not looked at: a tool that fails to start or runs too long just yields the
// output so far, and callers judge by that or by the files on disk.
QByteArray RunTool(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess tool;
    tool.start(program, arguments);
    tool.write(input);
    // Ends the input, so a tool that asks more than it was given sees the end of it and does not
    // wait until the timeout.
    tool.closeWriteChannel();
    tool.waitForFinished(30000);
    return tool.readAllStandardOutput();
}

// Another freedesktop trash client sees what we trashed under its original
// path, escaped byte by byte as the trash keeps it, and can put it back there.
// Names that are not UTF-8 are kept the same way; trash-cli 0.17 lists them,
// but would put them back under a name with replacement characters (it reads
// the escaped bytes as UTF-8), so they are not restored through it.
TEST_F(FilesTest, ATrashedFileIsListedAndRestoredByAnotherTrashClient)
{
    const QString list = QStandardPaths::findExecutable(QStringLiteral("trash-list"));
    const QString restore = QStandardPaths::findExecutable(QStringLiteral("trash-restore"));
    if (list.isEmpty() || restore.isEmpty()) {
        if (TrashCliRequired())
            FAIL() << "trash-cli is not installed, and the test command requires it";
        GTEST_SKIP() << "trash-cli is not installed";
    }
    // The name "%41 odd%.txt" would come back as "A odd%.txt" if the percent sign itself were not
    // escaped. The characters # ? & = + have meanings of their own in addresses. The names that
    // are not UTF-8 come last, which the restore step below depends on.
    for (const QByteArray& name :
         {QByteArray("notes with space.txt"), QByteArray("%41 odd%.txt"), QByteArray("a#b?c&d=e+f.txt"),
          QByteArray("Ελληνικά.txt"), QByteArray("emoji 😀🏳️‍🌈.txt"), QByteArray("caf\xe9"),
          QByteArray("\xff\xfe"), QByteArray("x\xc3(y"), QByteArray("sub\xff")}) {
        SCOPED_TRACE(name.toHex().toStdString());
        const QByteArray bytes = QFile::encodeName(tree()) + '/' + name;
        const QString original = names::decodeFileName(bytes);
        const bool isFolder = name.startsWith("sub");
        if (isFolder) {
            ASSERT_EQ(::mkdir(bytes.constData(), 0700), 0);
        }
        // For the folder case the text goes into a file inside it, so the check after trashing
        // shows that the contents moved along.
        writeRaw(isFolder ? bytes + "/inner" : bytes, "restore me");

        ASSERT_EQ(files.moveToTrash({original}).trashed, QStringList{original});

        // Asks by raw bytes whether the name is gone, since QFileInfo could not be given all of
        // these names.
        struct stat gone {};
        EXPECT_NE(::lstat(bytes.constData(), &gone), 0);
        EXPECT_EQ(readRaw(QFile::encodeName(dataHome()) + "/Trash/files/" + name + (isFolder ? "/inner" : "")),
                  "restore me");
        const QByteArray info = readRaw(QFile::encodeName(dataHome()) + "/Trash/info/" + name + ".trashinfo");
        // The text searched for is six characters long, line break included, so the value starts
        // at +6 and runs to the end of the line.
        const QByteArray path = info.mid(info.indexOf("\nPath=") + 6).split('\n').first();
        EXPECT_EQ(QByteArray::fromPercentEncoding(path), bytes) << info.constData();
        // The tool prints replacement characters for bytes it cannot decode, so the readable form
        // of the name is what to look for.
        EXPECT_TRUE(RunTool(list, {}).contains(names::readableFileName(original).toUtf8()));
        if (names::hasUndecodableBytes(original))
            continue;
        // The 0 picks the first item offered. Earlier names have been restored by now and those
        // that stay in the trash come later in the list, so this item is the only one there.
        RunTool(restore, {tree()}, "0\n");
        EXPECT_EQ(readRaw(bytes), "restore me");
        EXPECT_FALSE(RunTool(list, {}).contains(bytes));
    }
}

// The value of an info file's Path, unescaped.
QByteArray InfoPath(const QByteArray& info)
{
    // The leading line break ties the match to the start of a line. From "[Trash
    // Info]\nPath=/t/a%20b\n" the result is "/t/a b". The marker keeps a missing key apart from an
    // empty path.
    const qsizetype at = info.indexOf("\nPath=");
    return at < 0 ? QByteArray("<no Path>") : QByteArray::fromPercentEncoding(info.mid(at + 6).split('\n').first());
}

// A second item of a name already in the trash takes another name there:
// both keep their info files, each naming its own original.
TEST_F(FilesTest, TwoItemsOfOneNameBothKeepTheirInfo)
{
    writeFile(at("a/report.txt"), "first");
    writeFile(at("b/report.txt"), "second");
    // Two separate calls, so the second one meets a trash that already holds the name.
    ASSERT_EQ(files.moveToTrash({at("a/report.txt")}).trashed.size(), 1);
    ASSERT_EQ(files.moveToTrash({at("b/report.txt")}).trashed.size(), 1);

    const QString trash = dataHome() + QStringLiteral("/Trash");
    EXPECT_EQ(readFile(trash + "/files/report.txt"), "first");
    // The number goes before the extension, and the info file takes the same new name, so the two
    // still belong together.
    EXPECT_EQ(readFile(trash + "/files/report 2.txt"), "second");
    EXPECT_EQ(InfoPath(readFile(trash + "/info/report.txt.trashinfo")), QFile::encodeName(at("a/report.txt")));
    EXPECT_EQ(InfoPath(readFile(trash + "/info/report 2.txt.trashinfo")), QFile::encodeName(at("b/report.txt")));
}

// A name of up to 255 bytes leaves no room for the info file's suffix: the
// item is kept under a shortened name, the info names the original, and
// another trash client lists it and puts it back under its own name.
TEST_F(FilesTest, ALongNameIsKeptShortenedAndRestoredWhole)
{
    const QString list = QStandardPaths::findExecutable(QStringLiteral("trash-list"));
    const QString restore = QStandardPaths::findExecutable(QStringLiteral("trash-restore"));
    const QByteArray greek = QString(u'λ').toUtf8();
    // The suffix .trashinfo takes 10 bytes, so 246 is the shortest length that no longer fits: 246
    // + 10 = 256, one above the limit of 255. The other names are 255 bytes long; the Greek one is
    // 127 × 2 + 1.
    const QByteArray names[] = {
        QByteArray(246, 'a'),           QByteArray(251, 'b') + ".txt",
        QByteArray(250, 'b') + "c.txt", // shortened alike to the one before
        greek.repeated(127) + "c",      // 255 bytes, two to a character
        "d." + QByteArray(253, 'e'),    // all extension
    };
    const QString trash = dataHome() + QStringLiteral("/Trash");
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.left(12).toStdString() + " (" + std::to_string(name.size()) + " bytes)");
        // Guards the test data: a longer name could not be created at all.
        ASSERT_LE(name.size(), NAME_MAX);
        const QByteArray bytes = QFile::encodeName(tree()) + '/' + name;
        // The contents are the name's last eight bytes, which tell the items apart once their
        // names are shortened: the two alike ones hold "bbbb.txt" and "bbbc.txt".
        writeRaw(bytes, name.right(8));
        const platform::TrashResult result = files.moveToTrash({names::decodeFileName(bytes)});
        ASSERT_EQ(result.trashed.size(), 1) << result.failed.join(u'\n').toStdString();
        struct stat gone {};
        EXPECT_NE(::lstat(bytes.constData(), &gone), 0);
    }
    // Each info file fits, names its item's original and sits beside its item.
    const QStringList infos = QDir(trash + "/info").entryList(QDir::Files);
    // One info file per item; fewer would mean that two names shortened alike had ended up sharing
    // one.
    ASSERT_EQ(infos.size(), std::size(names));
    QList<QByteArray> originals;
    for (const QString& info : infos) {
        // Cuts off the ten bytes of .trashinfo, which leaves the name the item has under files.
        const QByteArray kept = QFile::encodeName(info).chopped(10);
        // Half a character would decode to a replacement character and encode to other bytes than
        // before.
        EXPECT_EQ(QString::fromUtf8(kept).toUtf8(), kept) << "cut at a character's start";
        const QByteArray original = InfoPath(readFile(trash + "/info/" + info));
        // Ties the three together: the item beside this info file must hold the last eight bytes
        // of the original the info names.
        EXPECT_EQ(readRaw(QFile::encodeName(trash) + "/files/" + kept), original.right(8));
        originals << original;
    }
    // The info files are listed under their shortened names, in an order that says nothing about
    // the originals, so those are collected first and looked up here.
    for (const QByteArray& name : names)
        EXPECT_TRUE(originals.contains(QFile::encodeName(tree()) + '/' + name));

    // Stands after the checks on the trash itself, so these also run where trash-cli is missing.
    if (list.isEmpty() || restore.isEmpty()) {
        if (TrashCliRequired())
            FAIL() << "trash-cli is not installed, and the test command requires it";
        GTEST_SKIP() << "trash-cli is not installed";
    }
    const QByteArray listed = RunTool(list, {});
    for (const QByteArray& name : names)
        EXPECT_TRUE(listed.contains(QFile::encodeName(tree()) + '/' + name)) << listed.constData();
    // Each run restores the first item offered, which then leaves the trash. As many runs as there
    // are names bring all of them back, whatever order the tool lists them in.
    for (std::size_t i = 0; i < std::size(names); ++i)
        RunTool(restore, {tree()}, "0\n");
    for (const QByteArray& name : names)
        EXPECT_EQ(readRaw(QFile::encodeName(tree()) + '/' + name), name.right(8));
}

// The small tmpfs of tests/platform/with_small_tmpfs.sh: another file system
// than the home trash's, with the mode 1777 of a shared one.
class TrashOnAnotherMount : public FilesTest {
protected:
    // The mount is looked up before the base SetUp, so a skipped test has not touched the
    // environment. The base version must be called by hand because this one overrides it.
    void SetUp() override
    {
        mount = qgetenv("PM_SMALL_TMPFS");
        if (mount.isEmpty())
            GTEST_SKIP() << "no second file system here";
        FilesTest::SetUp();
        // For user id 1000 this is .Trash-1000 at the top of the mount.
        own = mount + "/.Trash-" + QByteArray::number(::getuid());
    }
    void TearDown() override
    {
        // After a skip the base SetUp did not run and no variables were saved, so the base
        // TearDown must not restore them.
        if (mount.isEmpty())
            return;
        // The mount outlives a single test, so whatever a test left there is removed. This empties
        // the folder named by PM_SMALL_TMPFS, which therefore must hold nothing worth keeping.
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(mount.toStdString()))
            std::filesystem::remove_all(entry.path());
        FilesTest::TearDown();
    }
    QByteArray mount;
    QByteArray own; // the user's trash on the mount
};

TEST_F(TrashOnAnotherMount, AnItemGoesToTheMountsTrashUnderItsPlaceThere)
{
    // The item lies one level down, so its recorded path shows whether it is counted from the
    // mount.
    ASSERT_EQ(::mkdir((mount + "/sub").constData(), 0700), 0);
    writeRaw(mount + "/sub/report.txt", "on the mount");
    ASSERT_EQ(files.moveToTrash({QFile::decodeName(mount + "/sub/report.txt")}).trashed.size(), 1);
    EXPECT_EQ(readRaw(own + "/files/report.txt"), "on the mount");
    // The path is relative to the top of the mount, without a leading slash, unlike the full paths
    // in the home trash. It stays right if the file system is mounted elsewhere.
    EXPECT_EQ(InfoPath(readRaw(own + "/info/report.txt.trashinfo")), "sub/report.txt");
    EXPECT_FALSE(QFileInfo::exists(dataHome() + "/Trash/files/report.txt"));
}

// What stands at the trash's name on a folder others can write to is
// checked itself: a link, even to a private folder of the user's, or a
// folder others may enter, is not the user's trash, and nothing is made
// inside it.
TEST_F(TrashOnAnotherMount, AFolderAtTheTrashNameThatIsNotTheUsersOwnIsLeftAlone)
{
    ASSERT_EQ(::mkdir((mount + "/target").constData(), 0777), 0);
    // With mode 0700 and the user as owner, this folder would pass a check that follows the link;
    // only a look at the link itself can tell.
    ASSERT_EQ(::mkdir((mount + "/private").constData(), 0700), 0);
    const QByteArray item = mount + "/report.txt";
    // Each plant puts something else at the trash's name before the item is trashed. In the first
    // two cases the folder to watch is the link's target, in the last it is the planted folder
    // itself.
    const struct {
        const char* what;
        std::function<void()> plant;
        QByteArray untouched; // a folder where nothing may appear
    } cases[] = {
        {"a link", [&] { ASSERT_EQ(::symlink((mount + "/target").constData(), own.constData()), 0); },
         mount + "/target"},
        {"a link to a private folder of the user's",
         [&] { ASSERT_EQ(::symlink((mount + "/private").constData(), own.constData()), 0); }, mount + "/private"},
        {"a folder others may enter",
         [&] {
             // The process's umask can take bits from the mode given to mkdir, for example 0777
             // down to 0755, so chmod sets it again in full.
             ASSERT_EQ(::mkdir(own.constData(), 0777), 0);
             ::chmod(own.constData(), 0777);
         },
         own},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        writeRaw(item, "stays");
        // The result is left open on purpose: the item may be refused or go elsewhere, and the
        // check is just that the watched folder stays empty.
        files.moveToTrash({QFile::decodeName(item)});
        EXPECT_TRUE(QDir(QFile::decodeName(c.untouched)).isEmpty());
        // On a link this removes the link and not what it points to, and it frees the name for the
        // next case.
        std::filesystem::remove_all(own.toStdString());
        ::unlink(item.constData());
    }
}

TEST_F(FilesTest, CopyRefusesACopyIntoItselfOrItsOwnSubfolder)
{
    writeFile(at("src/a.txt"), "a");
    writeFile(at("src/sub/b.txt"), "b");
    writeFile(at("other/c.txt"), "c");

    // A folder copied into itself would keep meeting its own new files, and a file copied onto
    // itself could be emptied before it is read. The trailing slash checks that the paths are
    // compared as places, not as plain text.
    const struct {
        const char* source;
        const char* destination;
    } cases[] = {
        {"src", "src"},          // into itself
        {"src", "src/sub"},      // into its own subfolder
        {"src/a.txt", "src"},    // onto itself in its own folder
        {"src/sub", "src/sub/"}, // written with a trailing slash
    };
    for (const auto& c : cases) {
        int asked = 0;
        CopyCallbacks callbacks;
        // Answers Replace, so a copy that got as far as asking would go on to overwrite; the count
        // shows that it did not ask.
        callbacks.askReplace = [&](const QString&) {
            ++asked;
            return ReplaceAnswer::Replace;
        };
        // The harmless first source must not be copied either: refusal comes first.
        const platform::CopyResult result = files.copy({at("other/c.txt"), at(c.source)}, at(c.destination), callbacks);
        EXPECT_EQ(result.status, CopyStatus::Refused) << c.source << " -> " << c.destination;
        EXPECT_TRUE(result.copied.isEmpty());
        EXPECT_EQ(asked, 0);
        EXPECT_FALSE(QFileInfo::exists(at(c.destination) + QStringLiteral("/c.txt")));
    }
    EXPECT_EQ(readFile(at("src/a.txt")), "a");
    // The subfolder still holds just its own file, so no partial copy was made inside it.
    EXPECT_EQ(QDir(at("src/sub")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"b.txt"});

    // A destination has to be an existing folder and an absolute path; here one is missing and one
    // is relative.
    EXPECT_EQ(files.copy({at("src/a.txt")}, at("missing"), {}).status, CopyStatus::Refused);
    EXPECT_EQ(files.copy({at("src/a.txt")}, QStringLiteral("relative/dir"), {}).status, CopyStatus::Refused);
}

TEST_F(FilesTest, CopyCopiesFoldersAndNeverReplacesWithoutAsking)
{
    writeFile(at("src/a.txt"), "new a");
    writeFile(at("src/b.txt"), "new b");
    writeFile(at("src/deep/c.txt"), "new c");
    writeFile(at("dst/a.txt"), "old a");
    writeFile(at("dst/b.txt"), "old b");

    // No question to ask: nothing is replaced, the rest is copied.
    platform::CopyResult result = files.copy({at("src/a.txt"), at("src/deep")}, at("dst"), {});
    // One file that could not be replaced makes the whole result Failed, although the folder
    // beside it was copied.
    EXPECT_EQ(result.status, CopyStatus::Failed);
    EXPECT_EQ(readFile(at("dst/a.txt")), "old a");
    EXPECT_EQ(readFile(at("dst/deep/c.txt")), "new c");

    // Asked per file: Skip keeps the old one, Replace takes the new one.
    QStringList asked;
    CopyCallbacks callbacks;
    callbacks.askReplace = [&](const QString& target) {
        asked.append(QFileInfo(target).fileName());
        return target.endsWith(QLatin1String("a.txt")) ? ReplaceAnswer::Skip : ReplaceAnswer::Replace;
    };
    // The folder itself is copied, so its files land in dst/src and do not meet dst/a.txt or
    // dst/b.txt.
    result = files.copy({at("src")}, at("dst"), callbacks);
    EXPECT_EQ(result.status, CopyStatus::Done) << result.failures.join('\n').toStdString();
    EXPECT_EQ(readFile(at("dst/src/a.txt")), "new a"); // a fresh folder asks nothing
    EXPECT_TRUE(asked.isEmpty());

    result = files.copy({at("src/a.txt"), at("src/b.txt")}, at("dst"), callbacks);
    // A skipped file is an answer and not a failure, so the status is still Done.
    EXPECT_EQ(result.status, CopyStatus::Done);
    EXPECT_EQ(asked, QStringList({"a.txt", "b.txt"}));
    EXPECT_EQ(readFile(at("dst/a.txt")), "old a");
    EXPECT_EQ(readFile(at("dst/b.txt")), "new b");
    // No temporary files are left behind.
    EXPECT_EQ(QDir(at("dst")).entryList(QDir::Files | QDir::Hidden), QStringList({"a.txt", "b.txt"}));
}

// Files whose size reads as 0 still have contents: the copy holds all of it.
TEST_F(FilesTest, CopyOfAFileWhoseSizeReadsAsZeroIsWhole)
{
    QFile source(QStringLiteral("/proc/self/mounts"));
    ASSERT_EQ(source.size(), 0);
    const platform::CopyResult result = files.copy({source.fileName()}, tree(), {});
    EXPECT_EQ(result.status, CopyStatus::Done) << result.failures.join('\n').toStdString();
    // The kernel produces this file anew on each read and its text may change in between, so only
    // the first ten bytes are compared.
    EXPECT_TRUE(readFile(at("mounts")).startsWith(readFile(source.fileName()).left(10)));
    EXPECT_GT(QFileInfo(at("mounts")).size(), 10);
}

TEST_F(FilesTest, CopyStopsWhenCancelled)
{
    writeFile(at("src/1.txt"), "1");
    writeFile(at("src/2.txt"), "2");
    writeFile(at("dst/1.txt"), "old");

    CopyCallbacks callbacks;
    // Cancel ends the whole copy, not just the file asked about: 2.txt meets no existing file, yet
    // it is not copied either.
    callbacks.askReplace = [](const QString&) { return ReplaceAnswer::Cancel; };
    platform::CopyResult result = files.copy({at("src/1.txt"), at("src/2.txt")}, at("dst"), callbacks);
    EXPECT_EQ(result.status, CopyStatus::Cancelled);
    EXPECT_EQ(readFile(at("dst/1.txt")), "old");
    EXPECT_FALSE(QFileInfo::exists(at("dst/2.txt")));

    int polls = 0;
    // The first poll lets the copy start and the second stops it.
    callbacks.cancelRequested = [&] { return ++polls > 1; };
    // 2.txt comes first because nothing of that name is in the way, so no question is asked before
    // the polls take effect. The folder must end up without it, which means a second poll has to
    // come before the file is complete and no partial file may stay behind.
    result = files.copy({at("src/2.txt"), at("src/1.txt")}, at("dst"), callbacks);
    EXPECT_EQ(result.status, CopyStatus::Cancelled);
    EXPECT_EQ(QDir(at("dst")).entryList(QDir::Files | QDir::Hidden), QStringList({"1.txt"}));
}

TEST_F(FilesTest, RenameNeverReplacesAnExistingName)
{
    writeFile(at("a.txt"), "a");
    writeFile(at("b.txt"), "b");
    QDir().mkpath(at("folder"));

    // The system's plain rename call would silently put a.txt in place of b.txt. A name with a
    // slash would move the file out of its folder, and ".." or an empty name cannot name a file.
    const struct {
        const char* from;
        QString newName;
        RenameStatus expected;
    } cases[] = {
        {"a.txt", QStringLiteral("b.txt"), RenameStatus::TargetExists},
        {"a.txt", QStringLiteral("folder"), RenameStatus::TargetExists},
        {"folder", QStringLiteral("b.txt"), RenameStatus::TargetExists},
        {"a.txt", QStringLiteral("../escape.txt"), RenameStatus::InvalidName},
        {"a.txt", QStringLiteral(".."), RenameStatus::InvalidName},
        {"a.txt", QString(), RenameStatus::InvalidName},
        {"missing.txt", QStringLiteral("c.txt"), RenameStatus::SourceMissing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files.rename(at(c.from), c.newName).status, c.expected)
            << c.from << " -> " << c.newName.toStdString();
    EXPECT_EQ(readFile(at("a.txt")), "a");
    EXPECT_EQ(readFile(at("b.txt")), "b");

    const platform::RenameResult renamed = files.rename(at("a.txt"), QStringLiteral("c d.txt"));
    EXPECT_EQ(renamed.status, RenameStatus::Done);
    // The result carries the full path in the same folder, not just the new name.
    EXPECT_EQ(renamed.newPath, at("c d.txt"));
    EXPECT_EQ(readFile(at("c d.txt")), "a");
    EXPECT_EQ(files.rename(at("folder"), QStringLiteral("renamed")).status, RenameStatus::Done);
    EXPECT_TRUE(QFileInfo(at("renamed")).isDir());
}

// Names that are not UTF-8 are found, copied (files, folders and links, the
// link's own bytes too) and renamed as the bytes they are.
TEST_F(FilesTest, NamesThatAreNotUtf8AreCopiedAndRenamedAsTheyAre)
{
    const QByteArray top = QFile::encodeName(tree());
    // Turns raw bytes below the tree into the QString form that the tested methods take.
    const auto named = [&](const QByteArray& relative) { return names::decodeFileName(top + '/' + relative); };
    ASSERT_EQ(::mkdir((top + "/sub\xff").constData(), 0700), 0);
    ASSERT_EQ(::mkdir((top + "/dst\xe9").constData(), 0700), 0);
    writeRaw(top + "/sub\xff/caf\xe9", "c");
    writeRaw(top + "/\xff\xfe", "f");
    // The link's target is relative, so a copy that keeps the link's own bytes leads to the copied
    // file beside it.
    ASSERT_EQ(::symlink("caf\xe9", (top + "/sub\xff/x\xc3(y").constData()), 0);

    EXPECT_TRUE(files.details(named("sub\xff")).isFolder);
    EXPECT_TRUE(files.details(named("\xff\xfe")).exists);
    EXPECT_FALSE(files.details(named("\xff\xfe")).isFolder);
    // A different name from \xff\xfe; it would be found by mistake if bad bytes were dropped or
    // merged.
    EXPECT_FALSE(files.details(named("\xff")).exists);

    platform::CopyResult result = files.copy({named("\xff\xfe"), named("sub\xff")}, named("dst\xe9"), {});
    EXPECT_EQ(result.status, CopyStatus::Done) << result.failures.join('\n').toStdString();
    EXPECT_EQ(readRaw(top + "/dst\xe9/\xff\xfe"), "f");
    EXPECT_EQ(readRaw(top + "/dst\xe9/sub\xff/caf\xe9"), "c");
    // Reads through the copied link, while the next check reads the link's own stored target.
    EXPECT_EQ(readRaw(top + "/dst\xe9/sub\xff/x\xc3(y"), "c");
    EXPECT_EQ(std::filesystem::read_symlink((top + "/dst\xe9/sub\xff/x\xc3(y").toStdString()), "caf\xe9");

    // A replacement is asked about under the same name.
    QStringList asked;
    CopyCallbacks callbacks;
    callbacks.askReplace = [&](const QString& target) {
        asked << target;
        return ReplaceAnswer::Replace;
    };
    writeRaw(top + "/\xff\xfe", "f2");
    result = files.copy({named("\xff\xfe")}, named("dst\xe9"), callbacks);
    EXPECT_EQ(result.status, CopyStatus::Done);
    EXPECT_EQ(asked, QStringList{named("dst\xe9/\xff\xfe")});
    EXPECT_EQ(readRaw(top + "/dst\xe9/\xff\xfe"), "f2");
    // Lists entries of any kind, so a leftover temporary file would show up here too.
    EXPECT_EQ(platform::folderEntries(named("dst\xe9"), platform::EntryKind::Any),
              QStringList({names::decodeFileName("sub\xff"), names::decodeFileName("\xff\xfe")}));

    // Goes from a name that is not UTF-8 to one that is; the rename after it goes the other way.
    platform::RenameResult renamed = files.rename(named("sub\xff/caf\xe9"), QStringLiteral("café"));
    EXPECT_EQ(renamed.status, RenameStatus::Done);
    EXPECT_EQ(readRaw(top + "/sub\xff/café"), "c");
    renamed = files.rename(named("\xff\xfe"), names::decodeFileName("new\xe9"));
    EXPECT_EQ(renamed.status, RenameStatus::Done);
    EXPECT_EQ(renamed.newPath, named("new\xe9"));
    EXPECT_EQ(readRaw(top + "/new\xe9"), "f2");
    // An existing name is recognised by its bytes, also when they are not UTF-8.
    EXPECT_EQ(files.rename(named("sub\xff"), names::decodeFileName("dst\xe9")).status, RenameStatus::TargetExists);
}

TEST_F(FilesTest, DetailsAndFigures)
{
    writeFile(at("a.txt"), "a");
    QFile::link(at("nowhere"), at("dangling"));

    EXPECT_TRUE(files.details(at("a.txt")).exists);
    EXPECT_FALSE(files.details(at("a.txt")).isFolder);
    EXPECT_EQ(files.details(at("a.txt")).displayName, QStringLiteral("a.txt"));
    EXPECT_TRUE(files.details(tree()).isFolder);
    // The link's target is missing, but the link itself is there and counts as existing.
    EXPECT_TRUE(files.details(at("dangling")).exists);
    EXPECT_FALSE(files.details(at("missing")).exists);
    // The root has no last path part to show, so its path stands in for the name.
    EXPECT_EQ(files.details(QStringLiteral("/")).displayName, QStringLiteral("/"));
    EXPECT_FALSE(files.isNotReady(at("a.txt")));
    // A missing file is not reported as a place that is not ready.
    EXPECT_FALSE(files.isNotReady(at("missing")));

    const platform::SpaceFigures disk = files.diskSpace(at("a.txt"));
    // The figures differ from machine to machine, so only what holds on any of them is checked: a
    // total above zero and no more free than that.
    EXPECT_GT(disk.total, 0u);
    EXPECT_LE(disk.free, disk.total);
    const platform::SpaceFigures memory = files.memory();
    EXPECT_GT(memory.total, 0u);
    EXPECT_LE(memory.free, memory.total);

    EXPECT_FALSE(files.driveOf(at("a.txt")).root.isEmpty());
}

TEST_F(FilesTest, SpecialFoldersFromTheUserDirectories)
{
    // The folder names come from the file and not from the English defaults. Desktop and Videos
    // have no line here, and the Downloads line gives a full path without $HOME.
    writeFile(root.filePath(QStringLiteral("config/user-dirs.dirs")), "# written by xdg-user-dirs-update\n"
                                                                      "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
                                                                      "XDG_MUSIC_DIR=\"$HOME/Musik\"\n"
                                                                      "XDG_DOCUMENTS_DIR=\"$HOME/\"\n"
                                                                      "XDG_DOWNLOAD_DIR=\"" +
                                                                          tree().toLocal8Bit() + "\"\n");
    QDir().mkpath(root.filePath(QStringLiteral("Bilder")));
    // No line names this folder; it is found under its default name because it exists. Videos has
    // neither a line nor a folder and comes back empty.
    QDir().mkpath(root.filePath(QStringLiteral("Desktop")));

    using platform::SpecialFolder;
    EXPECT_EQ(files.specialFolder(SpecialFolder::Pictures), root.filePath(QStringLiteral("Bilder")));
    EXPECT_EQ(files.specialFolder(SpecialFolder::Music), QString());     // configured, not there
    EXPECT_EQ(files.specialFolder(SpecialFolder::Documents), QString()); // switched off: the home folder
    EXPECT_EQ(files.specialFolder(SpecialFolder::Downloads), tree());
    EXPECT_EQ(files.specialFolder(SpecialFolder::Desktop), root.filePath(QStringLiteral("Desktop")));
    EXPECT_EQ(files.specialFolder(SpecialFolder::Videos), QString());
    EXPECT_EQ(files.specialFolder(SpecialFolder::ApplicationData), dataHome());
    EXPECT_EQ(files.specialFolder(SpecialFolder::StartMenuUser), QString());
    // The same object gives an empty answer before this folder is made and its path after, so a
    // missing folder must not be remembered as missing.
    QDir().mkpath(dataHome() + QStringLiteral("/applications"));
    EXPECT_EQ(files.specialFolder(SpecialFolder::StartMenuUser), dataHome() + QStringLiteral("/applications"));
}

} // namespace
