#pragma once

#include "core/DataRecords.h"

namespace core {
class BaseForm;
}

// The inside of a folder box, top to bottom: history strip, folder list,
// splitter with its two arrows, filter, file list under the "Show Files" cover.
namespace boxes {

void DrawStoredItemBoxx(core::BaseForm& form, int Index);
// The filter's Top by kind and state; its Width the menu bar's.
void PlaceFilter(core::BaseForm& form, int Index);
void PlaceFileList(core::BaseForm& form, int Index);
// Splitter lines and arrows over the middle third of the tray, the arrow
// pictures for the folder part's state, the folder list shown or hidden.
void SetBoxxSplitter(core::BaseForm& form, int Index);
void SetSplitterVis(core::BaseForm& form, int Index, bool visible);
void SetBoxxArrVis(core::BaseForm& form, int Index, bool visible);
// The folder list shows all its rows, has no room to grow, or is empty.
bool IsFolderListAtMax(const core::BaseForm& form, int Index);
void FitFolderListColumns(core::BaseForm& form, int Index);
// Both the box's width and its height differ from the size of its last drawing.
bool SizeChangedSinceDrawn(const core::BaseForm& form, int Index);
// Menu bar, title bar and tray; then the tray's parts shown.
void SetBoxxVis(core::BaseForm& form, int lidx, bool vis);
// The parts inside the tray; a part the box's kind lacks is passed over.
void SetTrayVis(core::BaseForm& form, int index, bool bSwitch);
// The state of the folder part as it is left.
core::FolderPartState FolderPartStateOf(const core::BaseForm& form, int index);
// The box lists no sub-folders: its folder part is kept as state until it
// does (FormState::FolderPartsKept).
void KeepFolderPart(core::BaseForm& form, int index, core::FolderPartLeft left);
// The folder part set to left; kept so while the box lists no sub-folders.
void NoteFolderPartSet(core::BaseForm& form, int index, core::FolderPartLeft left);
// The folder part as it was left. A list hidden with no folders to list
// shows as the open part does, and is still kept as left; an open list
// held short of its rows comes back at the height it was held to.
void RestoreFolderPart(core::BaseForm& form, int lidx, core::FolderPartLeft left);
// Moves the splitter to Y, the filter and the lists following it.
void MoveBoxxSplitter(core::BaseForm& form, int index, double Y);
// Lays the "Show Files" cover over the file list.
void PlaceShowFiles(core::BaseForm& form, int index);

} // namespace boxes
