#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// What pressing a page or box button does, and the words a hint uses for it:
// each operation either carries out the press or, in hint mode, only writes
// the InfoBar hint that describes it.
namespace buttons {

// "activate " for stored items and the Stored Section, "restore " for active
// buttons and the ActiveStack, else "press ".
QString GetPressVerb(const core::BaseForm& form, int bidx);

// Turns to the page in the button's kind, or only hints at it.
void PageButtonAction(core::BaseForm& form, int bidx, bool hint);
// Fully extends the box in the button's kind in front of the others, or
// returns it to its previous size behind them, turning to its page; or only
// hints at it.
void BoxxButtonAction(core::BaseForm& form, int bidx, bool hint);
// "Click to ", or the words that first turn to the box's page.
QString GetBoxxButtonHintStart(const core::BaseForm& form, int bidx);

} // namespace buttons
