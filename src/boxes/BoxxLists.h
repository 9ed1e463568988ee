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
// True when the boxes file keeps folder whole as a box's root. Otherwise the
// box is not pointed there, as no box is made for such a folder, and the
// InfoBar says why.
bool BoxxKeepsFolder(core::BaseForm& form, const QString& folder);
// Lists the subfolders of path in box index's folder list and makes path,
// with a trailing "/" added, the box's root.
void PopulateFolderList(core::BaseForm& form, QString& path, int index);
// The special folders there are on this desktop, and "Fancy Buttons".
void PopulateSpecialList(core::BaseForm& form, int Index);
// Folder boxes follow their folders: a change made by any program lists the
// folder again in every box that shows it. Watches the folders the boxes
// list now.
void WatchListedFolders(core::BaseForm& form);
void ConnectFolderWatch(core::BaseForm& form);

} // namespace boxes
