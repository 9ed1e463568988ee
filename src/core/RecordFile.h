#pragma once

#include "core/RecordBuffer.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <optional>

namespace core {

// The records of one file, numbered from 1. A record the file holds only in
// part reads with zeros in place of the missing bytes; past the end a record
// reads as all zeros, so every reader's stop test (a zero key) is met there.
class RecordReader {
public:
    RecordReader(QByteArray contents, int recordLength);

    // The whole file, or nothing when it cannot be read (error set then).
    static std::optional<RecordReader> open(const QString& path, int recordLength, QString* error = nullptr);

    // Records the file holds, a last partial one included.
    qsizetype recordCount() const;
    RecordBuffer record(qsizetype n) const;

private:
    QByteArray contents_;
    int recordLength_;
};

// Writes a record file whole: records go to a temporary file beside the target,
// which replaces the old file only when everything was written. On any failure
// the old file stays as it was.
class RecordWriter {
public:
    RecordWriter(const QString& path, int recordLength);

    bool open();
    // Writes the record after the last one written.
    void append(const RecordBuffer& record);
    bool commit();
    QString errorString() const { return file_.errorString(); }

private:
    QSaveFile file_;
    int recordLength_;
};

// Creates an empty file (mode 0600) when none is there; true when the file exists.
bool CreateEmptyFile(const QString& path, QString* error = nullptr);

} // namespace core
