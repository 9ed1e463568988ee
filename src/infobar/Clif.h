#pragma once

#include "infobar/InfoBar.h"

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class ListView;
} // namespace forms

// CLIF inside the InfoBar: its result box, the search, the keys and the
// pressing of a result.
namespace infobar {

// The box index CLIF's Tag names (0: none), and whether that box is there
// and is CLIF's.
int CLIFBoxxIndex(const core::BaseForm& form);
bool HasCLIFBoxx(const core::BaseForm& form);

// Builds CLIF's result box unless it is there, and searches.
void LoadBoxxItemFind(core::BaseForm& form);

// The mode tests, by the prefix of the CLIF text.
bool IsCLIFActiveMode(const core::BaseForm& form);
bool IsCLIFPageMode(const core::BaseForm& form);
bool IsCLIFBoxxMode(const core::BaseForm& form);
bool IsCLIFButtonOrPageMode(const core::BaseForm& form);

// Searches, or narrows the last result, and shows what was found in box
// lidx, or in the InfoTip why nothing was.
void PopulateCLIF(core::BaseForm& form, int lidx);

// What Enter does with the selected result, in the InfoTip above the box.
void CLIFHelpHint(core::BaseForm& form);

// The field's keys, presses and changes.
void ConnectCLIFEvents(core::BaseForm& form);
// The InfoBar's double click (caption, bar or field): the background's
// double-click action at the recorded X, then CLIF hidden.
void InfoTray_DblClick(core::BaseForm& form);
// Shows the InfoTip centred on x, kept one pixel inside the window, with its
// top at y; never over the open PageMenu. The Caddie goes meanwhile.
void PlaceInfoTip(core::BaseForm& form, double x, double y);

} // namespace infobar
