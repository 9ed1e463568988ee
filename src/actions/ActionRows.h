#pragma once

#include "core/ActionRowFamily.h"
#include "forms/ControlArray.h"
#include "forms/Label.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace core {
class BaseForm;
}
namespace forms {
class Container;
class Control;
} // namespace forms

// What every row of every "Available Actions" box shares: the hover border
// around the row, the press mark, the release that acts once per press, the
// drop that lands in the Box Section, and the common end of a row's action.
namespace actions {

using Rows = core::ActionRowFamily::Rows;

// A box's rows without the ones a step leaves out on purpose.
Rows Except(Rows rows, std::initializer_list<const forms::ControlArray<forms::Label>*> left);
// Element lidx of each row, then the fields.
std::vector<forms::Control*> RowsAt(const Rows& rows, int lidx, std::initializer_list<forms::Control*> fields = {});

// The common end of a row's action: the hover state reset, the box made
// current and removed when its "(Also Remove This Box)" is ticked, the hover
// border raised again. Nothing of the box may be touched afterwards.
void ActionRowDone(core::BaseForm& form, int lidx);

// Frames the row with the hover border inside the row's tray.
void HoverRow(core::BaseForm& form, forms::Control& row);
// Hovered, a row is framed and says what its click does for box lidx
// (nothing where hint is empty or gives no text).
void WireHint(core::BaseForm& form, forms::ControlArray<forms::Label>& rows, std::function<QString(int lidx)> hint);

// A row's action: the box's index and the Shift state of the release.
using RowAction = std::function<void(int lidx, int shift)>;

// The press marks the row's Tag; the release acts only on a marked row and
// clears the mark, so a double click acts once.
void WireTagRow(core::BaseForm& form, forms::ControlArray<forms::Label>& rows, RowAction act);
// The press records the row as the pressed control; the release acts only
// while it is, and ends the record.
void WirePressedRow(core::BaseForm& form, forms::ControlArray<forms::Label>& rows, RowAction act);

// Drops on the controls of an action tray land in the Box Section as on the
// box's tray, at the same point.
void ForwardDropsToBoxxTray(core::BaseForm& form, forms::ArrayBase& parts);

// The rows of each kind of box, wired to what they do.
void ConnectPageRowEvents(core::BaseForm& form);
void ConnectBoxSectionRowEvents(core::BaseForm& form);
void ConnectActiveRowEvents(core::BaseForm& form);
void ConnectStoredRowEvents(core::BaseForm& form);
void ConnectCloseBoxxEvents(core::BaseForm& form);

} // namespace actions
