#pragma once

#include "lifecycle/Lifecycle.h"

#include "core/DataRecords.h"
#include "core/RecordFile.h"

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
// Counts the records for the splash.
void BoxxesCheck(core::BaseForm& form);
// Start-up, after the buttons file has created the pages: recreates the
// boxes, those whose folder is missing too. Damaged records and boxes of a
// missing page are skipped and reported; no box is current afterwards.
void BoxxesLoad(core::BaseForm& form);

} // namespace lifecycle
