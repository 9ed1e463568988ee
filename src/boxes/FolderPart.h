#pragma once

namespace core {
class BaseForm;
}

// Showing a box's parts and the three states of a folder box's folder part:
// open, list hidden (filter right under the history strip) and collapsed
// (filter right under the menu bar).
namespace boxes {

// Menu bar, title bar and tray; then the tray's parts shown.
void SetBoxxVis(core::BaseForm& form, int lidx, bool vis);
// The parts inside the tray; a part the box's kind lacks is passed over.
void SetTrayVis(core::BaseForm& form, int index, bool bSwitch);
// The folder part open: history strip, folder list grown to its entries,
// filter under it.
void ShowFolderList(core::BaseForm& form, int index);
void HideFolderListAndHist(core::BaseForm& form, int index);
bool IsFilterUnderMenuBar(const core::BaseForm& form, int index);
bool IsFilterUnderFoldHist(const core::BaseForm& form, int index);
// Moves the splitter to Y, the filter and the lists following it.
void MoveBoxxSplitter(core::BaseForm& form, int index, double Y);
// Lays the "Show Files" cover over the file list.
void PlaceShowFiles(core::BaseForm& form, int index);

} // namespace boxes
