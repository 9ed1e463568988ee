#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// The whole contents of a regular file, following a link to one. Anything
// else (a folder, a FIFO, a device) is refused without waiting on it; error
// then says why.
std::optional<QByteArray> readRegularFile(const QString& path, QString* error = nullptr);

// Replaces the file at path with contents, whole or not at all: a new file
// (mode 0600) is written and flushed to the disk without a name where the
// file system allows, named beside the target and renamed over it. A link at the name is replaced, never written
// through. On any failure the old file stays as it was and error names the file and the cause.
bool replaceFile(const QString& path, QByteArrayView contents, QString* error = nullptr);

// Removes the replacements a killed save left in folder: the regular files
// whose names start with prefix and end as a replacement's do, in
// ".<ext>.XXXXXX". Only for a folder no other running copy writes to.
void removeLeftoverReplacements(const QString& folder, QByteArrayView prefix);

// A write past the file size limit fails like any other write instead of
// ending the process (SIGXFSZ).
void reportFileSizeLimitAsWriteError();

} // namespace platform
