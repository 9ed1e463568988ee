#include "core/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using core::RecordBuffer;
using core::RecordReader;
using core::RecordWriter;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

mode_t Mode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

RecordBuffer Numbered(int length, int n)
{
    RecordBuffer rec(length);
    rec.setInt16(0, n);
    return rec;
}

// Lowers the file size limit so writes fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit low = saved_;
        low.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &low);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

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
    ASSERT_TRUE(writer.open());
    writer.append(Numbered(4, 1));
    writer.append(Numbered(4, 2));
    ASSERT_TRUE(writer.commit()) << writer.errorString().toStdString();
    EXPECT_EQ(ReadAll(path).toHex(), "0100000002000000");
    EXPECT_EQ(Mode(path), 0600u);
}

TEST(RecordWriter, FailedWriteKeepsTheOldFileAndIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.dat");
    WriteAll(path, "old");
    {
        const FileSizeLimit limit(1000);
        RecordWriter writer(path, 512);
        ASSERT_TRUE(writer.open());
        for (int n = 1; n <= 40; ++n)
            writer.append(Numbered(512, n));
        EXPECT_FALSE(writer.commit());
        EXPECT_FALSE(writer.errorString().isEmpty());
    }
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.dat"});
}

TEST(RecordWriter, UnwritableFolderIsReported)
{
    QTemporaryDir dir;
    WriteAll(dir.filePath("file"), "x");
    RecordWriter writer(dir.filePath("file/a.dat"), 4);
    EXPECT_FALSE(writer.open());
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
