/*
 * Reads and writes files of fixed-length records through memory. RecordReader loads the whole file
 * and hands out records by number, from 1; RecordWriter gathers records in one growing block and
 * touches the file only in commit, which replaces it as a whole. The block can be taken out with
 * takeMemory and given to a later writer, sparing it the allocation.
 */
#include "core/RecordFile.h"

#include "platform/HeapPages.h"
#include "platform/WholeFiles.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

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

// Rounds up, so a cut last record counts: 4041 bytes in records of 2020 are 3 records.
qsizetype RecordReader::recordCount() const { return (contents_.size() + recordLength_ - 1) / recordLength_; }

RecordBuffer RecordReader::record(qsizetype n) const
{
    const qsizetype start = (n - 1) * qsizetype(recordLength_);
    // A number outside the file gives a record of zeros, as the missing end of a cut one does.
    if (n < 1 || start >= contents_.size())
        return RecordBuffer(recordLength_);
    return RecordBuffer(QByteArrayView(contents_).sliced(start), recordLength_);
}

RecordWriter::RecordWriter(const QString& path, int recordLength, RecordMemory memory)
    : path_(path), recordLength_(recordLength), memory_(std::move(memory))
{}

void RecordWriter::append(const RecordBuffer& record)
{
    if (record.length() != recordLength_)
        throw std::invalid_argument("record of the wrong length");
    std::memcpy(nextRecord(), record.bytes().constData(), size_t(recordLength_));
}

RecordFields RecordWriter::append()
{
    char* record = nextRecord();
    // The block may hold older records or unset bytes. The fields returned point into it, so fill
    // them before the next append, which may move it.
    std::memset(record, 0, size_t(recordLength_));
    return RecordFields(record, recordLength_);
}

void RecordWriter::reserve(qsizetype records)
{
    if (memory_.capacity_ - size_ < records * recordLength_)
        grow(size_ + records * recordLength_);
}

void RecordWriter::grow(qsizetype wanted)
{
    // A file of some size is gathered in huge pages: fresh memory costs a
    // page fault for every page it spans, and the first save after a quiet
    // spell fills megabytes of it.
    const bool huge = size_t(wanted) >= platform::HugePageSize;
    const qsizetype alignment = huge ? qsizetype(platform::HugePageSize) : platform::DirectWriteAlignment;
    // Rounded up because aligned_alloc wants a size that is a multiple of the alignment.
    const qsizetype capacity = (wanted + alignment - 1) / alignment * alignment;
    std::unique_ptr<char, RecordMemory::FreeBytes> grown(static_cast<char*>(
        huge ? platform::AllocateOnHugePages(size_t(capacity)) : std::aligned_alloc(alignment, size_t(capacity))));
    if (!grown)
        throw std::bad_alloc();
    if (size_ > 0)
        std::memcpy(grown.get(), memory_.bytes_.get(), size_t(size_));
    // Swapped in only after the copy, so a failed allocation leaves the gathered records as they
    // were.
    memory_.bytes_ = std::move(grown);
    memory_.capacity_ = capacity;
}

char* RecordWriter::nextRecord()
{
    // Doubled as it fills: an append that only made room for itself would
    // copy the whole file so far for every record.
    if (memory_.capacity_ - size_ < recordLength_)
        grow(std::max<qsizetype>(2 * memory_.capacity_, 64 * qsizetype(recordLength_)));
    char* record = memory_.bytes_.get() + size_;
    size_ += recordLength_;
    return record;
}

RecordMemory RecordWriter::takeMemory()
{
    size_ = 0;
    return std::exchange(memory_, {});
}

bool RecordWriter::commit(platform::Caching caching)
{
    return platform::replaceFile(path_, contents(), &error_, nullptr, caching);
}

bool RecordWriter::commit(WrittenFile& last)
{
    // Skips the write only if the contents match those last written and the file's stamp is still
    // the one from that write, so a file altered since is written again.
    if (last.stamp && last.contents == contents() && platform::fileStamp(path_) == last.stamp)
        return true;
    platform::FileStamp stamp;
    if (!platform::replaceFile(path_, contents(), &error_, &stamp)) {
        // Forgets the last write, so the next commit cannot be skipped on its account.
        last = {};
        return false;
    }
    last = {contents().toByteArray(), stamp};
    return true;
}

bool CreateEmptyFile(const QString& path, QString* error)
{
    if (QFileInfo::exists(path))
        return true;
    QFile file(path);
    // NewOnly makes open fail, not truncate, when the file has appeared since the check above.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.setPermissions(kDataFileMode))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace core
