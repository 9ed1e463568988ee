#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class Container;
class Control;
} // namespace forms

// Everything dragged inside the main window and dropped where buttons live:
// a page's Button Section, the ActiveStack, the Stored Section, a Button
// Strip or a button.
namespace buttons {

// Decides from the dragged control what the drop makes or moves: a button
// dropped into another container is copied there, one dropped into its own
// is moved. X and Y are twips in inContainer's frame. Switches the timers a
// drag stopped back on.
void DropOnButtonTray(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y,
                      forms::Container& inContainer);

// Where a drop on button Index lands: a strip member's strip, a Button
// Strip's own strip, else the tray it lies in; null for a loose button.
forms::Container* ButtonDropTarget(core::BaseForm& form, int Index);

// The drop on button Index, turned into its ButtonDropTarget's frame.
void ButtTray_DragDrop(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y);

// The drop, drag-over and outside-drop handlers of the trays and the main window.
void ConnectTrayDrops(core::BaseForm& form);

} // namespace buttons
