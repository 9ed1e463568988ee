#pragma once

#include "lifecycle/Lifecycle.h"

#include "core/DataRecords.h"
#include "core/RecordFile.h"
#include "lifecycle/DamagedFiles.h"

#include <QString>

#include <optional>

namespace core {
class BaseForm;
}

namespace lifecycle {

// The boxes file: the boxes of every page's Box Section, with their place,
// size, compressed-state memory, page and filter. Stored Action and Active
// Action boxes are made for a selection and never saved.

// An existing folder (or one on storage that may be absent), or one of the
// pseudo-roots that are saved.
bool IsValidBoxxName(core::BaseForm& form, const QString& root);
// The Stored Action and Active Action boxes.
bool IsTransientKind(int kind);
// The record of box lidx as it is now, its geometry as the loader takes it back.
core::BoxxRecord SavedBoxxRecord(const core::BaseForm& form, int lidx);

// BoxxesSave in two steps, as ButtonsRecords and ButtonsWritten.
std::optional<core::RecordWriter> BoxxesRecords(core::BaseForm& form);
bool BoxxesWritten(core::BaseForm& form, const core::RecordWriter& writer, bool written);
// The boxes file as start-up reads it, once, for the splash's count and the
// load: its bytes, the records before its end, and what is wrong there.
struct CheckedBoxxesFile {
    QByteArray contents;
    qsizetype count = 0;
    SkippedRecords skipped;
};
// Reads and counts the records for the splash. Nothing when there is no
// file, it cannot be read (which is reported), or the buttons file could not
// be read: the boxes then stay in their file untouched.
std::optional<CheckedBoxxesFile> BoxxesCheck(core::BaseForm& form);
// Start-up, after the buttons file has created the pages: recreates the
// boxes of the checked file, those whose folder is missing too. Damaged
// records and boxes of a missing page are skipped and reported; no box is
// current afterwards.
void BoxxesLoad(core::BaseForm& form, std::optional<CheckedBoxxesFile> checked);

} // namespace lifecycle
