#pragma once

#include "boxes/Boxes.h"

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class ListView;
}

// What a box lists: its folder list and file list filled for its root, and
// the folder list's place by kind.
namespace boxes {

// The folder list's place and extent by the box's kind.
void PlaceFolderList(core::BaseForm& form, int index);
// The height of a list that shows its header and count rows.
double AllRowsHeight(int count);
// Hides the folder list while it is lower than 8 pixels or empty.
void SetFolderListVis(core::BaseForm& form, int index);
// Fills box index for root: a folder, "Special Folders", "Fancy Buttons" or
// "Running Programs". A folder that is not there stays the root, listed as
// empty and titled as not available.
void ParsePath(core::BaseForm& form, const QString& root, int index, bool noHeightChange);

} // namespace boxes
