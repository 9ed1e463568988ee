/*
 * Builds a real folder holding raw byte names and symbolic links, then compares what
 * platform::folderEntries returns with exact expected lists. The entries are made with POSIX calls
 * on bytes, while the listing is asked for and compared as QStrings, with decodeFileName joining
 * the two. The checks share one tree and the last adds a file to it, so their order matters.
 */
#include "platform/FolderEntries.h"
#include "names/FileNames.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using names::decodeFileName;

TEST(FolderEntries, NamesThatAreNotUtf8AreListedAndSorted)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray folder = QFile::encodeName(root.path());
    // Declared after root, so it is destroyed before root is.
    const RemovedAtEnd removed{folder};
    for (const QByteArray& name : {QByteArray("caf\xe9"), QByteArray("\xff\xfe"), QByteArray("x\xc3(y"),
                                   QByteArray("B.txt"), QByteArray(".hidden")}) {
        // O_EXCL fails the open if two of the names ended up as one entry.
        const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0) << name.toHex().toStdString();
        ::close(fd);
    }
    ASSERT_EQ(::mkdir((folder + "/sub\xff").constData(), 0700), 0);
    ASSERT_EQ(::symlink("sub\xff", (folder + "/link to sub").constData()), 0);
    ASSERT_EQ(::symlink("gone", (folder + "/broken").constData()), 0);

    const QString path = root.path();
    // The link to nothing is listed here, not left out, and the link to a folder is not.
    EXPECT_EQ(platform::folderEntries(path, platform::EntryKind::NonFolders),
              QStringList({u".hidden"_qs, u"B.txt"_qs, u"broken"_qs, decodeFileName("caf\xe9"),
                           decodeFileName("x\xc3(y"), decodeFileName("\xff\xfe")}));
    EXPECT_EQ(platform::folderEntries(path, platform::EntryKind::Folders),
              QStringList({u"link to sub"_qs, decodeFileName("sub\xff")}));
    // Case is ignored and one matching pattern is enough: C* takes caf\xe9 and *.TXT takes B.txt.
    EXPECT_EQ(platform::folderEntries(path, platform::EntryKind::NonFolders, {u"C*"_qs, u"*.TXT"_qs}),
              QStringList({u"B.txt"_qs, decodeFileName("caf\xe9")}));
    EXPECT_EQ(platform::folderEntries(path + u"/missing"_qs, platform::EntryKind::NonFolders), QStringList());
    EXPECT_EQ(platform::folderEntries(path + u"/B.txt"_qs, platform::EntryKind::NonFolders), QStringList());
    const QString inside = path + u'/' + decodeFileName("sub\xff");
    EXPECT_EQ(platform::folderEntries(inside, platform::EntryKind::NonFolders), QStringList());
    // A failed open gives -1, which close refuses as well, so one check covers both calls.
    ASSERT_EQ(::close(::open((folder + "/sub\xff/inner\xe9").constData(), O_WRONLY | O_CREAT, 0600)), 0);
    EXPECT_EQ(platform::folderEntries(inside, platform::EntryKind::NonFolders),
              QStringList{decodeFileName("inner\xe9")});
}

} // namespace
