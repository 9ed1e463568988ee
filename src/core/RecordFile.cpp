#include "core/RecordFile.h"

#include "platform/WholeFiles.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace core {

namespace {
constexpr QFileDevice::Permissions kDataFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

RecordReader::RecordReader(QByteArray contents, int recordLength)
    : contents_(std::move(contents)), recordLength_(recordLength)
{
    if (recordLength <= 0)
        throw std::invalid_argument("record length must be positive");
}

std::optional<RecordReader> RecordReader::open(const QString& path, int recordLength, QString* error)
{
    std::optional<QByteArray> contents = platform::readRegularFile(path, error);
    if (!contents)
        return std::nullopt;
    return RecordReader(std::move(*contents), recordLength);
}

qsizetype RecordReader::recordCount() const { return (contents_.size() + recordLength_ - 1) / recordLength_; }

RecordBuffer RecordReader::record(qsizetype n) const
{
    const qsizetype start = (n - 1) * qsizetype(recordLength_);
    if (n < 1 || start >= contents_.size())
        return RecordBuffer(recordLength_);
    return RecordBuffer(QByteArrayView(contents_).sliced(start), recordLength_);
}

RecordWriter::RecordWriter(const QString& path, int recordLength) : path_(path), recordLength_(recordLength) {}

void RecordWriter::append(const RecordBuffer& record)
{
    if (record.length() != recordLength_)
        throw std::invalid_argument("record of the wrong length");
    // Doubled as it fills: an append that only made room for itself would
    // copy the whole file so far for every record.
    if (contents_.capacity() - contents_.size() < recordLength_)
        contents_.reserve(std::max<qsizetype>(2 * contents_.capacity(), 64 * qsizetype(recordLength_)));
    contents_.append(record.bytes());
}

bool RecordWriter::commit() { return platform::replaceFile(path_, contents_, &error_); }

bool RecordWriter::commit(WrittenFile& last)
{
    if (last.stamp && last.contents == contents_ && platform::fileStamp(path_) == last.stamp)
        return true;
    platform::FileStamp stamp;
    if (!platform::replaceFile(path_, contents_, &error_, &stamp)) {
        last = {};
        return false;
    }
    last = {contents_, stamp};
    return true;
}

bool CreateEmptyFile(const QString& path, QString* error)
{
    if (QFileInfo::exists(path))
        return true;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.setPermissions(kDataFileMode))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace core
