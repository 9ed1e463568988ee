#pragma once

#include "buttons/Buttons.h"

namespace core {
class BaseForm;
}
namespace forms {
class Container;
class Control;
} // namespace forms

// Keeping the buttons of one tray in a vertical stack without overlaps after
// a tray was changed.
namespace buttons {

// Re-sorts the chain of sobject's container by position and lists in
// ButtonMoveList the other members at or below sobject, top first.
void CreateMoveList(core::BaseForm& form, const forms::Control& sobject);

// Pushes the listed buttons that start above the bottom of sobject (or of the
// button moved before them) down below it, 2.5 pixels apart; then re-fits the
// container's height.
void RelocateMoveList(core::BaseForm& form, const forms::Control& sobject);

// Restacks the buttons below button bidx in its tray after bidx changed
// height as SkootchButts does without closing gaps, from where each was put
// (GetButtonPutTop): each follows the one before it, pushed down only as far
// as it must. A button pushed for a taller bidx so comes back up as bidx gets
// shorter.
void StackBelowResized(core::BaseForm& form, int bidx);

// Puts the buttons directly in tray on whole twips, halves away from zero as
// the forms layer rounds twips to pixels: a record keeps a Top in whole twips,
// so each button comes back after a restart on the pixel it stands at now.
void KeepTopsWhole(core::BaseForm& form, const forms::Container& tray);

// Moves a button dropped at X, Y within the tray or strip that holds it and
// restacks; a drop anywhere else is left to the creators.
void PlaceDroppedButton(core::BaseForm& form, forms::Control& Source, double X, double Y,
                        forms::Container& inContainer);

} // namespace buttons
