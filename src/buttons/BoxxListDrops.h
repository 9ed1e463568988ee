#pragma once

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Container;
class Control;
} // namespace forms

// Entries of a box's lists dragged onto a place that holds buttons: one
// button per selected entry, of the class the box's kind gives.
namespace buttons {

// The dragged control is a box's file or folder list or a folder-history
// entry.
bool IsBoxxListSource(const forms::Control& Source);
// The dragged control is the CLIF result list.
bool IsFromItemFindList(const core::BaseForm& form, const forms::Control& Source);
// The CLIF result list while CLIF lists the Fancy Button kinds.
bool IsFancyItemFindSource(const core::BaseForm& form, const forms::Control& Source);
// Box lidx lists the Fancy Button kinds.
bool IsFancyButtonsBoxx(const core::BaseForm& form, int lidx);

// Whether entry item t of box lidx may become a button in target. A Fancy
// kind (or a CLIF result) dropped on a Button Strip is made in the tray that
// holds the strip instead: target is replaced, and the message says why.
bool CanCreateFromBoxxHere(core::BaseForm& form, forms::Container*& target, const QString& t, int lidx);

// Buttons for the selected entries, together at the drop in their order,
// the buttons below pushed down. inContainer may be replaced as above, for
// the rest of the drop.
void CreateButtonFromBoxx(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y,
                          forms::Container*& inContainer);

} // namespace buttons
