#pragma once

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Container;
class DataObject;
} // namespace forms

// Files, folders and web addresses dropped from other programs become buttons
// at the drop point; a file dropped on a Box Section becomes a folder box.
namespace buttons {

// X and Y are twips in the container's frame. Any text makes one web-link
// button; each dropped path makes a stored button, one that cannot be found
// marked as not available; on a Box Section the first path, when it is
// there, makes a box and the user is told when more were dropped. False when
// nothing was made: the drop is refused.
bool CreateButtonsFromOLEDrop(core::BaseForm& form, forms::Container& container, const forms::DataObject& data,
                              double X, double Y);
// Tells the other program that its drop was refused when nothing was made.
void RefuseIfNothingMade(int& Effect, bool made);
// While data from another program is dragged over container: the outside-drop
// hint when its drop would make something there, else the drag is refused
// (Effect none) and the hint says nothing would happen. The same decision as
// CreateButtonsFromOLEDrop's.
void OLEDragOverButtHint(core::BaseForm& form, const forms::Container& container, const forms::DataObject& data,
                         int& Effect);

// False, and the user told why, when item is longer than a button keeps: no
// button is made for it rather than one that points at a cut path.
bool IsKeptWhole(core::BaseForm& form, const QString& item);

// Places new button b of a batch: the first at Y, snapped below the button
// above (ButtonMoveList then lists the buttons to push down), the next 2
// pixels below the previous one p; in a Button Strip, side by side from X.
void PlaceNewButton(core::BaseForm& form, int b, forms::Container& container, double X, double Y, int p);
// After a batch whose last new button is p (0 for none): the buttons that
// were at or below the drop point go below it, so the batch stays together.
void PushBelowNewButtons(core::BaseForm& form, int p);
// Places and shows new button b of a batch made from a list after p; the
// batch's last button then: b, or p when b is gone at once (an active button
// of a closed window put into a strip).
int AddToListBatch(core::BaseForm& form, int b, forms::Container& container, double X, double Y, int p);
// The end of a batch made from a list: the buttons below pushed down, the
// ActiveStack packed again.
void EndListBatch(core::BaseForm& form, int p, forms::Container& container);
// Buttons made from a dragged list start half the drag picture's height
// (480 twips) above the drop point.
inline constexpr double HalfDragPicture = 240;

} // namespace buttons
