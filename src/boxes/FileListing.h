#pragma once

namespace core {
class BaseForm;
}

namespace boxes {

// Lists the files of folder box lidx that fit its filter in its file list.
// A folder that cannot be read leaves the list as it was.
void PopulateFileList(core::BaseForm& form, int lidx, bool noPointer);

// A press on the "Show Files" cover of folder box Index lists the folder's
// files in the box and takes the cover away; a filter that stands for no
// files becomes "*.*" first. The secondary button does not list.
void ShowFiles_MouseDown(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);

// Lists the files of folder box lidx that fit the CLIF query into the CLIF
// result box, until that box holds more than 20 entries. A folder that cannot
// be read adds nothing.
void PopulateItemLister(core::BaseForm& form, int lidx, bool noPointer);

} // namespace boxes
