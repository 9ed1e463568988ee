#pragma once

#include "core/RecordBuffer.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace core {
class BaseForm;
}

namespace lifecycle {

// Records a loader could not use. The user is told which file and which
// records; before the next save drops them for good, the original file is
// kept beside the new one.
struct SkippedRecords {
    QString fileName;
    QStringList notes; // "record 3: unknown button class 77"

    void add(qsizetype record, const QString& why);
    bool empty() const { return notes.empty(); }
};

// The first ten lines, and how many more there are, for a message.
QString FirstLines(const QStringList& lines);

// Tells the user and marks the file for a backup; nothing when none were skipped.
void ReportSkippedRecords(core::BaseForm& form, const SkippedRecords& skipped);

// Before a save of fileName in the data directory: copies a file marked by
// ReportSkippedRecords to a new name beside it and says where. False when the
// copy failed: the caller must not replace the original then.
bool KeepDamagedOriginal(core::BaseForm& form, const QString& fileName);

// The number of whole records before the first end mark (isEnd) of a
// file's contents. A record cut short and anything but zeros after the end
// mark are noted as skipped.
qsizetype RecordsBeforeEnd(const QByteArray& contents, int recordLength,
                           const std::function<bool(const core::RecordBuffer&)>& isEnd, SkippedRecords& skipped);
// The same, of contents of size bytes given piece by piece by at (up to
// length bytes from offset).
using ContentsAt = std::function<QByteArrayView(qint64 offset, qsizetype length)>;
qsizetype RecordsBeforeEnd(qint64 size, const ContentsAt& at, int recordLength,
                           const std::function<bool(const core::RecordBuffer&)>& isEnd, SkippedRecords& skipped);

} // namespace lifecycle
