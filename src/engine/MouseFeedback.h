#pragma once

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Control;
}

// The mouse bookkeeping every clickable part shares between MouseDown,
// MouseMove and MouseUp: the pressed look, the control that got the press,
// the test that turns a press-and-move into a drag, the press flag of rows and
// the hover token. Positions are twips in the pressed control's frame.
namespace engine {

// The pressed look of a button made of up to four controls (nullptr: not
// loaded): each distinct part shifted one pixel right and down, the hover
// border drawn sunken. Parts are told apart by Name, so a slot repeating the
// first one's Name is ignored.
void PressButton(core::BaseForm& form, forms::Control* object1, forms::Control* object2, forms::Control* object3,
                 forms::Control* object4);
// Saves the Top and Left of the four, which ReleaseButton restores.
void GetButtonOlds(core::BaseForm& form, forms::Control* object1, forms::Control* object2, forms::Control* object3,
                   forms::Control* object4);
// Undoes PressButton.
void ReleaseButton(core::BaseForm& form, forms::Control* object1, forms::Control* object2, forms::Control* object3,
                   forms::Control* object4);
// The hover border sunken, or raised again (which also hides the PageMenu's
// drop marker).
void PressButtonC(core::BaseForm& form);
void ReleaseButtonC(core::BaseForm& form);

// Called from MouseMove while obj holds the press: true when it has started a
// drag of obj (primary button alone, more than 2 pixels on either axis).
bool DragOrNot(core::BaseForm& form, forms::Control& obj, int Button, int Shift, double X, double Y);

// The key a press is recorded under: Name, then Index for an array element
// (any MPsizer image counts as the one control "MPsizer").
void SetMouseDownObject(core::BaseForm& form, const forms::Control& obj);
bool IsMouseDownObject(const core::BaseForm& form, const forms::Control& obj);
void ClearMouseDownObject(core::BaseForm& form);

// Consumes the press flag ("1" in the Tag) of a row or tray label.
bool WasPressed(forms::Control& obj);

void SetMouseDownXY(core::BaseForm& form, double X, double Y);
void SetDragDistance(core::BaseForm& form, double X, double Y);
void CopyMouseDownPoint(core::BaseForm& form);
void SetListMouseDownXY(core::BaseForm& form, double X, int Y);
void ClearMouseDown(core::BaseForm& form);

// True when token equals the last hover token; stores token in either case.
bool CheckRunOnce(core::BaseForm& form, const QString& token);
void ResetRunOnce(core::BaseForm& form);

} // namespace engine
