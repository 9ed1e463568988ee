#pragma once

#include "buttons/Buttons.h"

namespace core {
class BaseForm;
}
namespace forms {
class Control;
class DataObject;
} // namespace forms

// A button is drawn by several controls of one index; each part passes its
// mouse, drag and drop events on to the body ButtTray of the same index, with
// X and Y translated into the body's frame, so the button behaves as one object.
namespace buttons {

// The key last pressed while a body has the focus: a digit key 1 to 9 as its
// digit, any other key as its decimal code.
void ButtTray_KeyDown(core::BaseForm& form, int Index, int KeyCode, int Shift);

// Files or links dropped from another program on a button become buttons in
// its tray or strip at the drop point; none in the ActiveStack.
void ButtTray_OLEDragDrop(core::BaseForm& form, int Index, forms::DataObject& Data, int& Effect, int Button, int Shift,
                          double X, double Y);
// A drag from another program over a button: answered and explained as its
// drop there would be.
void ButtTray_OLEDragOver(core::BaseForm& form, int Index, const forms::DataObject& Data, int& Effect);
// A drag over a button: it is the hovered button, the InfoBar says what a
// drop there would make, and the PageMenu goes away off the pages.
void ButtTray_DragOver(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y, int State);
// The body's mouse move, to which every part passes its own.
void ButtTray_MouseMove(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);

} // namespace buttons
