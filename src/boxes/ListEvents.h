#pragma once

namespace core {
class BaseForm;
} // namespace core
namespace forms {
class Control;
} // namespace forms

// What the mouse and the keys do on a box's two lists: opening and entering
// entries, the hints, and dragging the selection out.
namespace boxes {

// Moves further than this from the press point (twips, either axis) start a
// drag of a list's selection.
constexpr double ListDragDistance = 100;

void ConnectFileListEvents(core::BaseForm& form);
void ConnectFolderListEvents(core::BaseForm& form);

// A double click (or Enter) on the file list: opens the selected entry's
// item, lists the folder again when it is gone; the CLIF result box carries
// out its result.
void FileList_DblClick(core::BaseForm& form, int Index);
// Enter in a box's file list or its filter: as a double click on the list.
void FileListEnter(core::BaseForm& form, int lidx);
// Something of the program's dragged over the file list: the copy hint when
// a drop would copy into the box's folder.
void FileList_DragOver(core::BaseForm& form, int Index, const forms::Control& Source);
// A press on the file list arms the drag of its selection.
void FileList_MouseDown(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);
// A double click (or Enter) on the folder list: enters the subfolder, opens
// the special folder in the box, or brings the program's window forward.
void FolderList_DblClick(core::BaseForm& form, int Index);

// Backspace in a folder box's list: the history entry above the last one is
// clicked, so the box lists the folder above. Nothing at the root.
void GoUpOneFolder(core::BaseForm& form, int lidx);

} // namespace boxes
