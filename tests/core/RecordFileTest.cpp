#include "core/RecordFile.h"
#include "core/DataRecords.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using core::RecordBuffer;
using core::RecordReader;
using core::RecordWriter;

namespace {

RecordBuffer Numbered(int length, int n)
{
    RecordBuffer rec(length);
    rec.setInt16(0, n);
    return rec;
}

} // namespace

TEST(RecordReader, ReadsRecordsFromOneAndZeroFillsPastTheEnd)
{
    // Two whole 4-byte records and one cut short after 1 byte.
    const RecordReader reader(QByteArray::fromHex("0100aaaa"
                                                  "0200bbbb"
                                                  "03"),
                              4);
    EXPECT_EQ(reader.recordCount(), 3);
    EXPECT_EQ(reader.record(1).bytes().toHex(), "0100aaaa");
    EXPECT_EQ(reader.record(2).bytes().toHex(), "0200bbbb");
    EXPECT_EQ(reader.record(3).bytes().toHex(), "03000000");
    EXPECT_EQ(reader.record(4).bytes().toHex(), "00000000");
    EXPECT_EQ(reader.record(0).bytes().toHex(), "00000000");
    EXPECT_EQ(RecordReader({}, 4).record(1).int16At(0), 0);
}

TEST(RecordReader, MissingFileIsReported)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(RecordReader::open(dir.filePath("none.dat"), 4, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(RecordWriter, WritesWholeRecordsInOrderWithPrivateMode)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.dat");
    WriteAll(path, "old contents that are longer");
    RecordWriter writer(path, 4);
    writer.append(Numbered(4, 1));
    writer.append(Numbered(4, 2));
    ASSERT_TRUE(writer.commit()) << writer.errorString().toStdString();
    EXPECT_EQ(ReadAll(path).toHex(), "0100000002000000");
    EXPECT_EQ(Mode(path), 0600u);
}

// Records written past the page cache, each save in the memory of the one
// before: many whose end is not a block's end, none, fewer than a block,
// more than the memory held. The file holds exactly each save's records.
TEST(RecordWriter, WritesTheSameRecordsPastThePageCacheInReusedMemory)
{
    QTemporaryDir dir;
    core::RecordMemory memory;
    for (const int records : {40, 0, 3, 1, 100}) {
        SCOPED_TRACE(records);
        QByteArray expected;
        RecordWriter writer(dir.filePath("a.dat"), 1432, std::move(memory));
        for (int n = 1; n <= records; ++n) {
            writer.append(Numbered(1432, records + n));
            expected += Numbered(1432, records + n).bytes();
        }
        ASSERT_TRUE(writer.commit(platform::Caching::Bypass)) << writer.errorString().toStdString();
        EXPECT_EQ(ReadAll(dir.filePath("a.dat")), expected);
        memory = writer.takeMemory();
    }
}

// Room made ahead, after some records are in and past the size gathered in
// huge pages, keeps those records; so does the memory handed on to a save
// of fewer records.
TEST(RecordWriter, RecordsGatheredInRoomMadeAheadAreKeptWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.dat");
    core::RecordMemory memory;
    for (const int records : {2000, 7}) {
        SCOPED_TRACE(records);
        QByteArray expected;
        RecordWriter writer(path, 1432, std::move(memory));
        for (int n = 1; n <= records; ++n) {
            if (n == 4)
                writer.reserve(records);
            writer.append(Numbered(1432, n));
            expected += Numbered(1432, n).bytes();
        }
        ASSERT_TRUE(writer.commit(platform::Caching::Bypass)) << writer.errorString().toStdString();
        EXPECT_EQ(ReadAll(path), expected);
        memory = writer.takeMemory();
    }
}

// Records encoded in place, in memory an earlier save filled with other
// bytes, are the very records encoded on their own: a field the encoder
// leaves alone (the zero byte before a wide position) reads as zero.
TEST(RecordWriter, RecordsEncodedInPlaceInReusedMemoryAreTheRecordsEncodedAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.dat");
    RecordWriter earlier(path, core::ButtRecordLength);
    for (int n = 0; n < 8; ++n)
        earlier.append(RecordBuffer(QByteArray(core::ButtRecordLength, '\xff'), core::ButtRecordLength));
    core::RecordMemory memory = earlier.takeMemory();

    QByteArray expected;
    RecordWriter writer(path, core::ButtRecordLength, std::move(memory));
    for (const double position : {630.0, 40215.0, -50000.0, 0.0}) {
        for (const char* code : {"AS", "  1030,3", "123456,1234"}) {
            core::ButtRecord record;
            record.index = int(expected.size() / core::ButtRecordLength) + 1;
            record.nickname = QStringLiteral("caf\u00e9");
            record.kind = QStringLiteral("/home/ann/file.txt");
            record.position = position;
            record.pageName = QStringLiteral("Work");
            record.containerCode = QString::fromLatin1(code);
            record.containerIndex = 3;
            core::EncodeButtRecord(record, writer.append());
            expected += core::EncodeButtRecord(record).bytes();
        }
    }
    ASSERT_TRUE(writer.commit()) << writer.errorString().toStdString();
    EXPECT_EQ(ReadAll(path), expected);
}

// A write that fails in the middle, or only on the last few bytes that a
// buffered writer would flush at the end, never counts as saved.
TEST(RecordWriter, FailedWriteKeepsTheOldFileAndIsReported)
{
    for (const platform::Caching caching : {platform::Caching::Keep, platform::Caching::Bypass}) {
        for (const int records : {2, 40}) {
            SCOPED_TRACE(testing::Message() << records << " records, caching " << int(caching));
            QTemporaryDir dir;
            const QString path = dir.filePath("a.dat");
            WriteAll(path, "old");
            {
                const FileSizeLimit limit(1000);
                RecordWriter writer(path, 512);
                for (int n = 1; n <= records; ++n)
                    writer.append(Numbered(512, n));
                EXPECT_FALSE(writer.commit(caching));
                EXPECT_FALSE(writer.errorString().isEmpty());
            }
            EXPECT_EQ(ReadAll(path), "old");
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.dat"});
        }
    }
}

// A save that would write the very bytes the file already holds from the
// last one leaves it alone; any change to the records or to the file
// itself writes it again.
TEST(RecordWriter, AFileStillHoldingTheSameRecordsIsNotWrittenAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.dat");
    core::WrittenFile last;
    const auto save = [&](int n) {
        RecordWriter writer(path, 4);
        writer.append(Numbered(4, n));
        return writer.commit(last);
    };
    ASSERT_TRUE(save(1));
    const auto written = platform::fileStamp(path);
    ASSERT_TRUE(written);
    ASSERT_TRUE(save(1));
    EXPECT_EQ(platform::fileStamp(path), written) << "written again";

    struct Case {
        const char* change;
        std::function<void()> make;
        int record;
    };
    const Case cases[] = {
        {"other records", [] {}, 2},
        {"the file edited elsewhere", [&] { WriteAll(path, "edited"); }, 2},
        {"the file removed", [&] { QFile::remove(path); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        ASSERT_TRUE(save(c.record));
        EXPECT_EQ(ReadAll(path), Numbered(4, c.record).bytes());
        EXPECT_NE(platform::fileStamp(path), written);
    }
}

TEST(RecordWriter, UnwritableFolderIsReported)
{
    QTemporaryDir dir;
    WriteAll(dir.filePath("file"), "x");
    RecordWriter writer(dir.filePath("file/a.dat"), 4);
    writer.append(Numbered(4, 1));
    EXPECT_FALSE(writer.commit());
    EXPECT_FALSE(writer.errorString().isEmpty());
}

TEST(RecordFile, CreateEmptyFileLeavesAnExistingFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("e.dat");
    ASSERT_TRUE(core::CreateEmptyFile(path));
    EXPECT_EQ(ReadAll(path), "");
    EXPECT_EQ(Mode(path), 0600u);
    WriteAll(path, "keep");
    ASSERT_TRUE(core::CreateEmptyFile(path));
    EXPECT_EQ(ReadAll(path), "keep");
    QString error;
    EXPECT_FALSE(core::CreateEmptyFile(dir.filePath("e.dat/x"), &error));
    EXPECT_FALSE(error.isEmpty());
}
