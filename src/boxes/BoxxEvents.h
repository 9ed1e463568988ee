#pragma once

#include <QString>

namespace core {
class BaseForm;
} // namespace core
namespace forms {
class Control;
} // namespace forms

// What a user does to a box with the mouse and keys: pressing, moving and
// dropping it, its title strip, its edges, jumps and arrow-key moves, and
// the new-box button.
namespace boxes {

// The title bar: a press records the point, a move starts the drag and docks
// the title strip on the current box, a release makes the box current.
void BoxxTitleTray_MouseDown(core::BaseForm& form, int i, int Button, int Shift, double X, double Y);
void BoxxTitleTray_MouseMove(core::BaseForm& form, int i, int Button, int Shift, double X, double Y);
void BoxxTitleTray_MouseUp(core::BaseForm& form, int i, int Button, int Shift, double X, double Y);
// A folder box's title bar takes the drops of its file list; on any other
// box a dropped box moves.
void BoxxTitleTray_DragOver(core::BaseForm& form, int i, forms::Control& Source, double X, double Y, int State);
void BoxxTitleTray_DragDrop(core::BaseForm& form, int i, forms::Control& Source, double X, double Y);
// The hint tail about a folder box's Available Actions box; "." for others.
QString GetBoxxActionsHint(const core::BaseForm& form, int lidx, bool noSeparator);

// The title strip's four sections: send to back, compress, extend, remove.
void BoxxTop_MouseDown(core::BaseForm& form, int Button, int Shift, double X, double Y);
void BoxxTop_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y);
void BoxxTop_MouseUp(core::BaseForm& form, int Button, int Shift, double X, double Y);
void BoxxTop_DragDrop(core::BaseForm& form, forms::Control& Source, double X, double Y);

// The one end of a box drag, the point in the coordinates of the page's Box
// Section: the box moves so that its grab point lies there, or is copied onto
// the current page when the drag turned the page.
void Drop(core::BaseForm& form, forms::Control& Source, double X, double Y);
// The bare Box Section of page cidx.
void BoxxArea_DragDrop(core::BaseForm& form, int cidx, forms::Control& Source, double X, double Y);
void BoxxArea_DragOver(core::BaseForm& form, forms::Control& Source);
void BoxxArea_MouseMove(core::BaseForm& form, int cidx, int Button, int Shift, double X, double Y);
void BoxxArea_Click(core::BaseForm& form);
// More than 512 characters in the current page's box chain: the user is told
// and no new box is made.
bool IsBoxxChainFull(core::BaseForm& form);

// The edge of a box: eight zones, each with its sizing pointer; dragging an
// edge or a corner resizes the box live.
void handleW(core::BaseForm& form, double X, double Y, int lidx);
void boxx_MouseDown(core::BaseForm& form, int lidx, int Button, int Shift, double X, double Y);
void boxx_MouseMove(core::BaseForm& form, int lidx, int Button, int Shift, double X, double Y);
void boxx_MouseUp(core::BaseForm& form, int lidx);
// The working rectangle takes box lidx's rectangle.
void ShapeMove(core::BaseForm& form, int lidx);
// A move with the button held on box i's title or tray, at X, Y in the box:
// past the drag distance the box is dragged, held where it was pressed,
// however far the pointer got before this first move.
void DragBoxxOrNot(core::BaseForm& form, int i, int Button, int Shift, double X, double Y);

// A double click on an edge jumps the box (or, with the secondary button or
// Shift held, extends the edge) to the nearest box in the way or to the edge
// of the visible Box Section.
void Boxx_DblClick(core::BaseForm& form, int lidx);
void JumpBoxxUp(core::BaseForm& form, int lidx, const QString& key, int button);
void JumpBoxxDown(core::BaseForm& form, int lidx, const QString& key, int button);
void JumpBoxxLeft(core::BaseForm& form, int lidx, const QString& key, int button);
void JumpBoxxRight(core::BaseForm& form, int lidx, const QString& key, int button);
// Arrow keys move the box; Alt by its own size, Shift and Ctrl by more pixels.
void Boxx_KeyDown(core::BaseForm& form, int lidx, int KeyCode, int Shift);
void Boxx_KeyUp(core::BaseForm& form);

// The new-box button in the MainPanel and its preview.
void NewBoxxBut_MouseDown(core::BaseForm& form, int Button, int Shift, double X, double Y);
void NewBoxxBut_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y);
void NewBoxxBut_MouseUp(core::BaseForm& form, int Button, int Shift, double X, double Y);
bool IsNewBoxxButEmptyMode(const core::BaseForm& form);
// The small icon tells whether the current box can be cloned; a current box
// that cannot be cloned turns the button to empty boxes.
void SetNewBoxxButIcons(core::BaseForm& form);

// A click on an action box's entry finds the button it came from.
void ConnectButtonEntryClicks(core::BaseForm& form);
// The frame lines and separators for the strip's size; then the refresh.
void BoxxTop_Resize(core::BaseForm& form);
// The arrow keys move box index from now on.
void FocusBoxx(core::BaseForm& form, int index);

} // namespace boxes
