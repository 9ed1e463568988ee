#pragma once

#include <QString>

namespace core {
class BaseForm;
} // namespace core
namespace forms {
class Control;
class ListView;
} // namespace forms

// The clipboard text targets: the tag that marks the box-list entry holding
// the clipboard text, and the tag beside the page heading that offers a page
// named by it.
namespace infobar {

// The text of the first entry of list (a box's FileList or FolderList) that
// contains text, ignoring case; "" when none does. A FileList whose files are
// hidden behind "Show Files" first searches the file names of its box's
// folder: a folder that cannot be read gives none.
QString FindListItemText(core::BaseForm& form, const forms::ListView& list, const QString& text);

// The tag's events; X and Y are twips in the tag's frame.
void TextTarget_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y);
// The offered path on a box's history strip: its hint, and a click that
// makes the box show the path.
void TextTargetPath_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y);
void TextTargetPath_Click(core::BaseForm& form);
// Beside the heading: a new page named by the clipboard text. In a box: the
// entry holding the clipboard text is isolated and selected (a secondary
// click also opens its Available Actions); where the files are not listed,
// the box's filter becomes that file's name and the files are listed.
void TextTarget_MouseUp(core::BaseForm& form, int Button, int Shift, double X, double Y);
// A drop on the tag in a box reaches the listing beneath it.
void TextTarget_DragDrop(core::BaseForm& form, forms::Control& Source, double X, double Y);

void ConnectTextTargetEvents(core::BaseForm& form);

} // namespace infobar
