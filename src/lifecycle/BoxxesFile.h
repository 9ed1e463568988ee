#pragma once

#include <QString>

namespace core {
class BaseForm;
}

namespace lifecycle {

// The boxes file: the boxes of every page's Box Section, with their place,
// size, compressed-state memory, page and filter. Stored Action and Active
// Action boxes are made for a selection and never saved.

// Rewrites the file; false (after saying so) when it could not be written,
// the old file then stays as it was.
bool BoxxesSave(core::BaseForm& form);
// Counts the records for the splash.
void BoxxesCheck(core::BaseForm& form);
// Start-up, after the buttons file has created the pages: recreates the
// boxes whose root is still valid. Damaged records and boxes of a missing
// page are skipped and reported; no box is current afterwards.
void BoxxesLoad(core::BaseForm& form);

// An existing folder (or one on storage that may be absent), or one of the
// pseudo-roots that are saved.
bool IsValidBoxxName(core::BaseForm& form, const QString& root);

} // namespace lifecycle
