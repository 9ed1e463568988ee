/*
 * Pins down the byte layout of list files and how tolerant their reader is. Writing is strict:
 * each entry becomes one 512-byte line, trimmed and padded. Reading accepts looser input, so the
 * parser is also fed hand-made bytes with mixed line ends. The duplicate check works on the rows
 * alone, without a file.
 */
#include "core/ListFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds the expected line: text padded with spaces to 510 bytes, then CR LF, 512 in all. The text
// must be at most 510 bytes, counted in bytes and not characters.
QByteArray Line(const QByteArray& text) { return text + QByteArray(510 - text.size(), ' ') + "\r\n"; }

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened from comparing equal to an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(ListFile, TwoEntriesGiveTwoPaddedLinesAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("_PMcopyto.dat");
    const QStringList rows{"/home/ann/Documents", "/media/usb stick"};
    ASSERT_TRUE(core::WriteListFile(path, rows));
    const QByteArray bytes = ReadAll(path);
    EXPECT_EQ(bytes.size(), 1024);
    EXPECT_EQ(bytes, Line("/home/ann/Documents") + Line("/media/usb stick"));
    EXPECT_EQ(core::ReadListFile(path), rows);
}

TEST(ListFile, EmptyListGivesEmptyFileAndEmptyFileGivesEmptyList)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("_PMcommands.dat");
    ASSERT_TRUE(core::WriteListFile(path, {}));
    EXPECT_EQ(ReadAll(path), "");
    EXPECT_EQ(core::ReadListFile(path), QStringList{});
    // A missing file gives no value, which callers can tell from the empty list of an empty file.
    EXPECT_FALSE(core::ReadListFile(dir.filePath("missing.dat")));
}

TEST(ListFile, EntriesLoseOuterSpacesLineBreaksAndWhatDoesNotFit)
{
    // 509 ASCII characters then "é" (2 bytes): the character does not fit and goes whole.
    const QString longEntry = QString(509, QLatin1Char('x')) + QStringLiteral(u"éyz");
    QTemporaryDir dir;
    const QString path = dir.filePath("_PMcommands.dat");
    // Line breaks inside an entry are removed rather than turned into spaces, since a kept one
    // would split the entry in two on reading.
    ASSERT_TRUE(core::WriteListFile(path, {"  spaced  ", "two\r\nlines", longEntry}));
    const QByteArray image = ReadAll(path);
    EXPECT_EQ(image.size(), 3 * 512);
    // The third line starts at 2 * 512 = 1024. 509 bytes plus the 2 of "é" would need 511, so one
    // space fills the place left, and the "yz" after it is dropped too.
    EXPECT_EQ(image.mid(1024, 512), QByteArray(509, 'x') + " \r\n");
    EXPECT_EQ(core::ParseListFile(image), (QStringList{"spaced", "twolines", QString(509, 'x')}));
}

TEST(ListFile, ReaderTakesAnyLineEndAndDamagedBytes)
{
    // CR, LF and CR LF each end one line, an empty line in the middle is kept, and a final line
    // end adds no extra row. Spaces are trimmed but a tab stays.
    const struct {
        QByteArray in;
        QStringList out;
    } cases[] = {
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {" \t x \r\n", {"\t x"}},
        {QByteArray("\xff"
                    "ok\0z",
                    5),
         {QChar(0xDCFF) + QStringLiteral("ok") + QChar(0) + "z"}}, // the byte kept as a file name's is
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::ParseListFile(c.in), c.out) << c.in.toHex().constData();
}

TEST(ListFile, FailedSaveIsReported)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(core::WriteListFile(dir.filePath("nofolder/_PMcopyto.dat"), {"a"}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ListFile, IsInListIsExactAndCountsTheEmptyTextAsHeld)
{
    const QStringList rows{"/home/ann", "Report"};
    const struct {
        const char* text;
        bool held;
    } cases[] = {
        {"/home/ann", true},
        {"report", false},
        {"", true},
        {"/home/ann/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::IsInList(rows, c.text), c.held) << c.text;
    EXPECT_TRUE(core::IsInList({}, ""));
}
