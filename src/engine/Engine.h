#pragma once

#include "core/NumberText.h"
#include "core/TagChain.h"
#include "forms/ControlArray.h"
#include "forms/Line.h"
#include "platform/Shell.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace core {
class BaseForm;
} // namespace core
namespace forms {
class Container;
class Control;
} // namespace forms

// The verb engine: one command verb applied to every member of a chain kept
// in a container's Tag, the hover border and pressed looks, drag starts and
// opening items.
// This header holds what the other subsystems call; the rest stays inside
// the folder.
namespace engine {

// The bulk operation: one command verb applied to every member of a chain.

// Runs the verb's before-step, its work on each member in chain order and its
// after-step. An empty chain runs nothing. A run-time error in any of them
// ends the call: the user is told, the broken chain is repaired and the
// caller goes on. Verbs, hooks and repairs may call it again.
void ActionLoop(core::BaseForm& form, const QString& stag, const QString& action);

// A cloned Text Block gets its source's text and height; nothing for other
// buttons. The target's text field must exist when the source's does.
void CopyButtText(core::BaseForm& form, int from, int to);

// Lets the tray that holds the button (through its strip) grow to the
// button's text: the MainPanel's figures for the two stacks, the page's for a
// Button Section. Nothing for a page marker.
void SetMaxWForButton(core::BaseForm& form, int bidx);

// Chain operations on the Tags of containers.

// Writes text without obj's element into the Tag of obj's container; a chain
// without the element leaves the Tag as it was.
void RemoveFromTagChain(const QString& text, const forms::Control& obj);

// The query twin of ActionLoop: one query verb over every member of a chain,
// one result for the whole chain.

// The result is invalid (Empty: 0, "" or false to a caller), a text, an int,
// a double or a bool, as the verb gives. inData carries a button index, a box
// index or a window id. Traps no error: a member that is not a number or not
// loaded raises the run-time error to the caller. Another text walks the
// chain and gives Empty.
QVariant FunctionLoop(core::BaseForm& form, const QString& stag, const QString& Func, double inData = 0);

// The one hover border of the main window: four lines (butbord 1 top, 2 right,
// 3 bottom, 4 left) moved into whichever container holds the control under
// the pointer. The Tag of butbord(1) names the control it was last placed
// around ("0" for none). Positions are twips in the control's container.

// Frames obj; its container must already hold the border (PlaceButtonBorder).
// keepHidden leaves the border's visibility as it is.
void PlaceHoverBorder(core::BaseForm& form, forms::Control& obj, bool keepHidden);
// Moves a four-line border array into iObject, loading missing lines, and
// recolours the hover border. Nothing changes when it already lies there.
void PlaceButtonBorder(core::BaseForm& form, forms::ControlArray<forms::Line>& bobject, forms::Container& iObject);
// The raised colours of the hover border, from the colour behind it.
void ColorButbord(core::BaseForm& form, const forms::ControlArray<forms::Line>& bobject);
// Lays lines 1 to 6 along the inside edges of iObject as a raised frame.
void MoveBorderToEdges(forms::ControlArray<forms::Line>& bobject, const forms::Control& iObject);
// Shows or hides the four lines when that changes; hiding clears only a
// numeric mark.
void SetHoverBorderVis(core::BaseForm& form, bool visible);
void HideHoverBorder(core::BaseForm& form);
// Hidden and parked where rebuilt trays and unloaded containers cannot take it.
void HideHoverBorderInOrangeBox(core::BaseForm& form);
void ParkHoverBorder(core::BaseForm& form);
// The pointer is over a tray or a neutral area; x is the pointer's X as the
// caller has it.
void ResetMouseOver(core::BaseForm& form, double x);

// The mouse bookkeeping every clickable part shares between MouseDown,
// MouseMove and MouseUp: the pressed look, the control that got the press,
// the test that turns a press-and-move into a drag, the press flag of rows and
// the hover token. Positions are twips in the pressed control's frame.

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

// Starts a manual drag of obj. The drops subtract the point obj is held by,
// kept in MouseDownX and MouseDownY (and GrabX, GrabY): where the pointer
// lies on obj, or its middle on an axis a quick first move has left obj by,
// so that a drop lands where the outline was.
void BeginDrag(core::BaseForm& form, forms::Control& obj);

// The key a press is recorded under: Name, then Index for an array element
// (any MPsizer image counts as the one control "MPsizer").
void SetMouseDownObject(core::BaseForm& form, const forms::Control& obj);
bool IsMouseDownObject(const core::BaseForm& form, const forms::Control& obj);
void ClearMouseDownObject(core::BaseForm& form);
// Consumes the press flag ("1" in the Tag) of a row or tray: true once after
// a press on it.
bool WasPressed(forms::Control& obj);

void SetMouseDownXY(core::BaseForm& form, double X, double Y);
void SetDragDistance(core::BaseForm& form, double X, double Y);
void CopyMouseDownPoint(core::BaseForm& form);
void SetListMouseDownXY(core::BaseForm& form, double X, int Y);
void ClearMouseDown(core::BaseForm& form);

// True when token equals the last hover token; stores token in either case.
bool CheckRunOnce(core::BaseForm& form, const QString& token);
void ResetRunOnce(core::BaseForm& form);

// Every item the user opens or prints goes to the desktop through here.
// Programs are started with argument lists; nothing passes through a shell.

// What went wrong with a request to the desktop goes to tell: at once, or,
// where the request started a program, once that program has ended and
// failed; tell then runs as a handler of its own. The wait freezes nothing.
void TellFailure(core::BaseForm& form, const platform::ShellResult& result,
                 std::function<void(const QString& why)> tell);

// Opens a file, folder, program or web address. A missing item shows its
// nearest folder in the file manager; a file type with no application offers
// the Open With chooser. A failure, the started program's too, is explained
// on the InfoBar.
void ShellOpenItem(core::BaseForm& form, const QString& text);
// Runs a typed command: a web address or an existing item is opened as
// ShellOpenItem does; anything else is a program name followed by its
// arguments, split as a command line is (quotes group words), and started
// with that argument list.
void RunCommandLine(core::BaseForm& form, const QString& text);
// Opens an http, https or ftp address in the default browser.
platform::ShellResult StartURL(core::BaseForm& form, const QString& address);
// Prints a file; a failure, the printing command's answer too, is explained
// in two message boxes.
void PrintItem(core::BaseForm& form, const QString& file);
// Moves the items that exist (absolute paths only) to the trash after one question
// listing them; the ones that could not go are named in a message. Returns those that went.
QStringList TrashItems(core::BaseForm& form, const QStringList& paths);
// Names items in a message, one a line: the first listed of them, then how
// many more there are.
QString ItemList(const QStringList& items, int listed);

// The one destructor of a button. With unchain 1 its element leaves its
// container's chain and, unless bulk, the container is re-fitted; a strip
// member's strip is re-sorted and re-spaced. A Button Strip's members go
// with it. Every control of the button is unloaded; the index is free again.
void RemoveButton(core::BaseForm& form, int bidx, int unchain, bool bulk);

// The button index behind a row of the hidden position lists SortListNeg and
// SortListPos that a re-sort fills.
int StackRowIndex(const QString& row);

} // namespace engine
