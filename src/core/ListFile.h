#pragma once

#include "core/RecordBuffer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// One list entry per 512-byte line: the text padded with spaces to its
// width (RecordWidth::ListRow), then CR LF.
inline constexpr int ListLineLength = 512;

// The lines of a list file, each without leading and trailing spaces; a line
// ends at CR, LF or CR LF.
QStringList ParseListFile(QByteArrayView contents);

// The entries of the file at path; nothing when it is missing or unreadable.
std::optional<QStringList> ReadListFile(const QString& path, QString* error = nullptr);

// One entry as its line record.
RecordBuffer ListLineRecord(QString row);

// Replaces the file at path whole; on failure the old file stays and error
// says why. Line breaks in an entry are dropped and a longer entry is cut on a
// character boundary.
bool WriteListFile(const QString& path, const QStringList& rows, QString* error = nullptr);

// True when rows hold text exactly; an empty text always counts as held.
bool IsInList(const QStringList& rows, const QString& text);

} // namespace core
