#pragma once

#include "actions/Actions.h"

#include <QString>

namespace core {
class BaseForm;
}

// Filling a new Stored or Active Action box opened for a button, and the
// title and row captions that follow the counts of selected entries.
namespace actions {

// The folder list's twin of ResetFileListImages.
void ResetFolderList(core::BaseForm& form, int lidx);

// q: selected entries that still have a button; r: selected entries.
void SetSABCountCaptions(core::BaseForm& form, int lidx, int q, int r);
void SetAABCountCaptions(core::BaseForm& form, int lidx, int q, int r);
// The title counts every entry of a box that lists web addresses; q = 0
// counts them for the remove caption too.
void SetSABURLCountCaptions(core::BaseForm& form, int lidx, int q);

} // namespace actions
