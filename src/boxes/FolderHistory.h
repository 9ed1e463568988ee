#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// A folder box's history: one entry per folder from the root down to the
// folder it lists, each a folder picture and the folder's name, one row and
// one indent step further down than the entry above.
namespace boxes {

// Adds entry NewFidx at the end of box idx's history, for folder path, named
// fName.
void FolderHistPlace(core::BaseForm& form, int idx, const QString& fName, bool first, const QString& path);
// Removes the entries of box lidx after entry index, or all of them for "0".
void Unload_FoldHist(core::BaseForm& form, const QString& index, int lidx);
// The history tray ends 4 pixels below entry fidx.
void SetFoldHistHeight(core::BaseForm& form, int lidx, int fidx);

// The entries' and the tray's mouse and drop handlers, for the box's wiring.
void FoldHist_text_MouseDown(core::BaseForm& form, int fidx, int Button, int Shift, double X, double Y);
void FoldHist_text_MouseMove(core::BaseForm& form, int fidx, int Button, int Shift, double X, double Y);
void FoldHist_text_MouseUp(core::BaseForm& form, int fidx, int Button, int Shift, double X, double Y);
void ConnectFolderHistoryEvents(core::BaseForm& form);

// What a click on entry fidx of box lidx's history does, or with fidx 0 on
// the tray's empty part, which stands for the last entry; empty where the
// click does nothing.
QString FolderHistoryHint(const core::BaseForm& form, int lidx, int fidx);

} // namespace boxes
