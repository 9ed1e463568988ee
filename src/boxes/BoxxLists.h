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
// "Running Programs". A folder path is walked from "/" down, one history
// entry per folder; an existing file or a name pattern at its end becomes the
// filter. A folder that is not there stays the root, titled as not
// available, while the box lists its nearest folder and no files; a refresh
// in place (noHeightChange) moves none of the box's parts.
void ParsePath(core::BaseForm& form, const QString& root, int index, bool noHeightChange);
// Lists the subfolders of path in box index's folder list and makes path,
// with a trailing "/" added, the box's root.
void PopulateFolderList(core::BaseForm& form, QString& path, int index);
// The special folders there are on this desktop, and "Fancy Buttons".
void PopulateSpecialList(core::BaseForm& form, int Index);

} // namespace boxes
