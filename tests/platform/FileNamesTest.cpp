/*
 * Checks the translation between the raw bytes of a file name and a QString, and the folder
 * listing that hands out such names. A byte that is not part of valid UTF-8 becomes one lone low
 * surrogate, 0xDC00 plus the byte, and turns back into that byte on encoding. The first tests work
 * on strings alone; the last one creates real files through system calls and lists them.
 */
#include "platform/FileNames.h"
#include "platform/FolderEntries.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::decodeFileName;
using platform::encodeFileName;

TEST(FileNames, ValidNamesReadAsQtReadsThem)
{
    // The set includes U+10FFFF, the last code point there is, and the empty name.
    for (const QByteArray& name :
         {QByteArray("report.txt"), QByteArray("Ελληνικά"), QByteArray("emoji 😀🏳️‍🌈"),
          QByteArray("\xf4\x8f\xbf\xbf"), QByteArray()}) {
        SCOPED_TRACE(name.toHex().toStdString());
        EXPECT_EQ(decodeFileName(name), QFile::decodeName(name));
        EXPECT_EQ(encodeFileName(QFile::decodeName(name)), name);
        EXPECT_FALSE(platform::hasUndecodableBytes(decodeFileName(name)));
    }
}

TEST(FileNames, AByteOrderMarkIsPartOfTheName)
{
    // A decoder that takes these three bytes for a mark would drop them, and the name would then
    // point to another file. In the second name they follow a bad byte, where decoding may start
    // afresh. The literals are split because \xbf would otherwise take the b of "bom" as another
    // hex digit.
    for (const QByteArray& name : {QByteArray("\xef\xbb\xbf"
                                              "bom"),
                                   QByteArray("\xe9\xef\xbb\xbf"
                                              "bom")}) {
        EXPECT_TRUE(decodeFileName(name).contains(QChar(0xfeff)));
        EXPECT_EQ(encodeFileName(decodeFileName(name)), name);
    }
}

TEST(FileNames, EveryByteOfAnInvalidSequenceIsKept)
{
    // For \xe9 the text holds 0xDC00 + 0xE9 = 0xDCE9. In x\xc3(y only \xc3 is bad; the bracket
    // stays a bracket. The bytes \xed\xb3\xa9 would decode to U+DCE9 and then encode back as the
    // single byte \xe9, so they are kept as three.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"caf\xe9", u"caf\xdce9"_qs},
        {"\xff\xfe", u"\xdcff\xdcfe"_qs},
        {"x\xc3(y", u"x\xdcc3(y"_qs},
        {"\xc3", u"\xdcc3"_qs},                               // cut at the end
        {"\xc0\xaf", u"\xdcc0\xdcaf"_qs},                     // overlong "/"
        {"\xed\xb3\xa9", u"\xdced\xdcb3\xdca9"_qs},           // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\xdcf4\xdc90\xdc80\xdc80"_qs}, // above U+10FFFF
        {"\xe2\x82\xac\xe2\x82", u"\x20ac\xdce2\xdc82"_qs},   // a whole character, then a cut one
        {"\xf0\x9f\x98\x80\xa9", u"\xd83d\xde00\xdca9"_qs},   // a stray continuation after a pair
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(decodeFileName(c.bytes), c.text);
        EXPECT_EQ(encodeFileName(c.text), c.bytes);
        EXPECT_TRUE(platform::hasUndecodableBytes(c.text));
        EXPECT_FALSE(platform::hasUndecodableBytes(platform::readableFileName(c.text)));
    }
    // The lone \xdce9 turns into U+FFFD, but \xdca9 after \xd83d is half of a real character and
    // stays.
    EXPECT_EQ(platform::readableFileName(u"caf\xdce9 \xd83d\xdca9"_qs), u"caf\xfffd \xd83d\xdca9"_qs);
}

TEST(FileNames, AnyBytesComeBackWhole)
{
    // Every byte value, alone, after a lead byte and between characters.
    for (int b = 1; b < 256; ++b) {
        // The loop starts at 1 because a Linux file name cannot hold a zero byte.
        const char byte = char(b);
        // After \xe2\x82 the byte may complete a character, as \xac does for the euro sign, or
        // leave it cut. The last form puts it on both sides of a cut four-byte sequence.
        for (const QByteArray& bytes : {QByteArray(1, byte), QByteArray("\xc3") + byte, QByteArray("\xe2\x82") + byte,
                                        QByteArray("a") + byte + "\xf0\x9f\x98" + byte + "\xc3\xa9"}) {
            ASSERT_EQ(encodeFileName(decodeFileName(bytes)), bytes) << bytes.toHex().toStdString();
        }
    }
    // A pair whose low half lies in the kept range is a character, not a byte.
    EXPECT_FALSE(platform::hasUndecodableBytes(QString::fromUtf8("\xf0\x9f\x92\xa9")));
}

TEST(FileNames, AFileAddressEscapesEachByte)
{
    // The kept byte is written as %E9, not as the UTF-8 form of its surrogate. An unescaped #
    // would start a fragment and cut the path short.
    EXPECT_EQ(platform::fileUri(decodeFileName("/tmp/caf\xe9 #1")), "file:///tmp/caf%E9%20%231");
    EXPECT_EQ(platform::fileUri(QStringLiteral("/tmp/é")), "file:///tmp/%C3%A9");
}

TEST(FolderEntries, NamesThatAreNotUtf8AreListedAndSorted)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray folder = QFile::encodeName(root.path());
    for (const QByteArray& name : {QByteArray("caf\xe9"), QByteArray("\xff\xfe"), QByteArray("x\xc3(y"),
                                   QByteArray("B.txt"), QByteArray(".hidden")}) {
        // O_EXCL makes the call fail if the name is already there.
        const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0) << name.toHex().toStdString();
        ::close(fd);
    }
    ASSERT_EQ(::mkdir((folder + "/sub\xff").constData(), 0700), 0);
    ASSERT_EQ(::symlink("sub\xff", (folder + "/link to sub").constData()), 0);
    // A link to nothing; the listing below counts it among the non-folders, while the link to a
    // folder counts as a folder.
    ASSERT_EQ(::symlink("gone", (folder + "/broken").constData()), 0);

    const QString path = root.path();
    EXPECT_EQ(platform::folderEntries(path, platform::EntryKind::NonFolders),
              QStringList({u".hidden"_qs, u"B.txt"_qs, u"broken"_qs, decodeFileName("caf\xe9"),
                           decodeFileName("x\xc3(y"), decodeFileName("\xff\xfe")}));
    EXPECT_EQ(platform::folderEntries(path, platform::EntryKind::Folders),
              QStringList({u"link to sub"_qs, decodeFileName("sub\xff")}));
    // Patterns ignore case: C* finds caf\xe9 and *.TXT finds B.txt.
    EXPECT_EQ(platform::folderEntries(path, platform::EntryKind::NonFolders, {u"C*"_qs, u"*.TXT"_qs}),
              QStringList({u"B.txt"_qs, decodeFileName("caf\xe9")}));
    // A missing folder and a path that is a file both give an empty list.
    EXPECT_EQ(platform::folderEntries(path + u"/missing"_qs, platform::EntryKind::NonFolders), QStringList());
    EXPECT_EQ(platform::folderEntries(path + u"/B.txt"_qs, platform::EntryKind::NonFolders), QStringList());
    const QString inside = path + u'/' + decodeFileName("sub\xff");
    EXPECT_EQ(platform::folderEntries(inside, platform::EntryKind::NonFolders), QStringList());
    // A failed open passes -1 to close, which fails as well, so this one check covers both calls.
    ASSERT_EQ(::close(::open((folder + "/sub\xff/inner\xe9").constData(), O_WRONLY | O_CREAT, 0600)), 0);
    EXPECT_EQ(platform::folderEntries(inside, platform::EntryKind::NonFolders),
              QStringList{decodeFileName("inner\xe9")});
    // QTemporaryDir cannot remove names that are not UTF-8.
    std::filesystem::remove_all(folder.toStdString());
}

} // namespace
