#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class ListView;
}

namespace boxes {

// A secondary release at Y on list of box Index: a folder box opens a Stored
// Action box for the selected entries, a Running Programs box an Active
// Action box for the selected programs, with its top edge at the pointer.
// The Special Folders and Fancy Buttons boxes and other kinds open nothing.
void OpenListActionBoxx(core::BaseForm& form, int Index, const forms::ListView& list, double Y);
// Shows the action box n just filled for a box at left: in front, moved up
// where it would reach below its Box Section, and current.
void ShowOpenedActionBoxx(core::BaseForm& form, int n, double left);

} // namespace boxes
