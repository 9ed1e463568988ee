#pragma once

#include <QString>
#include <QStringList>

namespace core {
class BaseForm;
} // namespace core
namespace forms {
class Control;
class DataObject;
} // namespace forms

// A folder box as a small file manager: what is dropped on its lists is
// copied into its folder, an entry renamed in place renames its item.
namespace boxes {

// Whether box lidx has a folder that dropped items are copied into: a plain
// folder box, not Running Programs, Special Folders or an action box.
bool TakesCopiedItems(const core::BaseForm& form, int lidx);
// Whether dropping Source on box lidx's lists copies files: the entries of a
// plain folder box, or a stored file button or Button Strip, over a box that
// takes copied items.
bool IsCopyDropSource(const core::BaseForm& form, const forms::Control& Source, int lidx);
// The paths a drop of Source copies, each followed by one NUL.
QString CopySources(core::BaseForm& form, const forms::Control& Source);
// Copies what Source stands for into destination, then lists box lidx again.
void CopyDroppedItems(core::BaseForm& form, const forms::Control& Source, int lidx, const QString& destination);
// The words for a drag of Source over a place whose drop copies into
// destination: offer, or why the copy would be refused.
QString CopyOffer(core::BaseForm& form, const forms::Control& Source, const QString& destination, const QString& offer);
// The folder a drop on box Index's folder list copies into: the highlighted
// entry's, or the box's own.
QString FolderUnder(const core::BaseForm& form, int Index);

// The clipboard's text target dragged by Source is put down at left, top of
// its box's tray, and the timers its drag stopped run again.
void PutDownTextTarget(core::BaseForm& form, const forms::Control& Source, double left, double top);

// The list events that copy, rename or hand the drop on to the Box Section.
void FileList_DragDrop(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y);
void FolderList_DragDrop(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y);
// Files from another program: only a folder box copies them into its folder,
// and only those that are there. While they are dragged over its lists the
// hint says so; anything else is refused then and at the drop.
bool TakesDroppedFiles(const core::BaseForm& form, int lidx, const forms::DataObject& Data);
void BoxxList_OLEDragOver(core::BaseForm& form, int Index, const forms::DataObject& Data, int& Effect);
void FileList_OLEDragDrop(core::BaseForm& form, int Index, const forms::DataObject& Data, int& Effect);
void FolderList_OLEDragDrop(core::BaseForm& form, int Index, const forms::DataObject& Data, int& Effect);
// The one edited entry is renamed within its folder, never over an existing
// name; on any failure the edit is cancelled (Cancel 1) and the user told.
void FileList_AfterLabelEdit(core::BaseForm& form, int Index, int& Cancel, const QString& NewString);
void FolderList_AfterLabelEdit(core::BaseForm& form, int Index, int& Cancel, const QString& NewString);
// The paths of the selected entries of box lidx's folder list (the box's
// folder and the entry's name), each followed by one NUL; empty for no
// selection. A folder entry without a plain name yields nothing.
QString SelectedFolders(const core::BaseForm& form, int lidx);
// The selected entries of box lidx's folder list to the trash.
void shfolderDELETE(core::BaseForm& form, int lidx);

} // namespace boxes
