#pragma once

#include <QString>

namespace core {

class BaseForm;

// The boxes file: the boxes of every page's Box Section, with their place,
// size, compressed-state memory, page and filter. Stored Action and Active
// Action boxes are made for a selection and never saved.

// Rewrites the file; false (after saying so) when it could not be written,
// the old file then stays as it was.
bool BoxxesSave(BaseForm& form);
// Counts the records for the splash.
void BoxxesCheck(BaseForm& form);
// Start-up, after the buttons file has created the pages: recreates the
// boxes, those whose folder is missing too. Damaged records and boxes of a missing
// page are skipped and reported; no box is current afterwards.
void BoxxesLoad(BaseForm& form);

// An existing folder (or one on storage that may be absent), or one of the
// pseudo-roots that are saved.
bool IsValidBoxxName(BaseForm& form, const QString& root);

} // namespace core
