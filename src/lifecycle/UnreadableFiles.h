#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace core {
class BaseForm;
}

namespace lifecycle {

// Data files that are there but cannot be read (no permission, a read error,
// not a regular file). Such a file is the user's work all the same: the user
// is told, and no save replaces it in this run.

// Tells the user why fileName (in the data directory) could not be read and
// marks it so that no save replaces it.
void NoteUnreadableDataFile(core::BaseForm& form, const QString& fileName, const QString& error);

// The contents of a data file at start-up; nothing when it is missing, or when
// it cannot be read (then noted as above).
std::optional<QByteArray> ReadDataFile(core::BaseForm& form, const QString& fileName);

// Before a save: false for a file noted as unreadable; a damaged file is kept
// as a backup first (false when that failed).
bool MayReplaceDataFile(core::BaseForm& form, const QString& fileName);

} // namespace lifecycle
