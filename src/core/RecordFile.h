#pragma once

#include "core/RecordBuffer.h"
#include "platform/WholeFiles.h"

#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <memory>
#include <optional>

namespace core {

// The records of one file, numbered from 1. A record the file holds only in
// part reads with zeros in place of the missing bytes; past the end a record
// reads as all zeros, so every reader's stop test (a zero key) is met there.
class RecordReader {
public:
    RecordReader(QByteArray contents, int recordLength);

    // The whole file, or nothing when it cannot be read or is not a regular
    // file (error set then).
    static std::optional<RecordReader> open(const QString& path, int recordLength, QString* error = nullptr);

    // Records the file holds, a last partial one included.
    qsizetype recordCount() const;
    RecordBuffer record(qsizetype n) const;

private:
    QByteArray contents_;
    int recordLength_;
};

// What a writer last put in its file, and the file that then stood there.
struct WrittenFile {
    QByteArray contents;
    std::optional<platform::FileStamp> stamp;
};

// Memory for a writer's records, aligned for a write that bypasses the page
// cache. Handed from one writer to the next, a file saved again and again
// reuses it: fresh memory costs a page fault for every page it spans.
class RecordMemory {
private:
    friend class RecordWriter;
    struct FreeBytes {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<char, FreeBytes> bytes_;
    qsizetype capacity_ = 0;
};

// Writes a record file whole: the records are gathered, then replace the old
// file only when every byte reached the disk. On any failure the old file
// stays as it was.
class RecordWriter {
public:
    RecordWriter(const QString& path, int recordLength, RecordMemory memory = {});

    // Adds the record after the last one added.
    void append(const RecordBuffer& record);
    // The same, for a record of zeros encoded in place: its fields are good
    // until the next append.
    RecordFields append();
    // Room for this many more records at once: a large file gathered in
    // fresh memory is then not copied from block to block as it grows.
    void reserve(qsizetype records);
    bool commit(platform::Caching caching = platform::Caching::Keep);
    // The same, but the file is left alone while it is still the one last
    // written with these very records; last then tells what was written.
    bool commit(WrittenFile& last);
    QString errorString() const { return error_; }
    // The memory of the records, for the next writer; this one is empty then.
    RecordMemory takeMemory();

private:
    void grow(qsizetype wanted);
    char* nextRecord();
    QByteArrayView contents() const { return {memory_.bytes_.get(), size_}; }

    QString path_;
    int recordLength_;
    RecordMemory memory_;
    qsizetype size_ = 0;
    QString error_;
};

// Creates an empty file (mode 0600) when none is there; true when the file exists.
bool CreateEmptyFile(const QString& path, QString* error = nullptr);

} // namespace core
