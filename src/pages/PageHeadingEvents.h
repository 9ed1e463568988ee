#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class Control;
}

// The page heading under the mouse: a click toggles the PageMenu, holding the
// name opens the heading editor, a double click cancels the pop, and a quick
// drag takes the page along (to a tray for a page button, to the trash to
// remove it). X and Y are in the heading tray's frame.
namespace pages {

void TopPageButTray_MouseDown(core::BaseForm& form, int Button, int Shift, double X, double Y);
void TopPageButText_MouseDown(core::BaseForm& form, int Button, int Shift, double X, double Y);
void TopPageButTray_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y);
void TopPageButTray_DragOver(core::BaseForm& form, forms::Control& Source, double X);
// Data from another program over the heading: the heading takes no drop, so
// the drag is refused and the InfoBar says so; it may open the PageMenu to
// reach another page, as a dragged button does.
void TopPageButTray_OLEDragOver(core::BaseForm& form, double X, int& Effect);

} // namespace pages
