#pragma once

#include <QString>

namespace core {
class BaseForm;
} // namespace core
namespace forms {
class Container;
class Control;
class DataObject;
class PictureBox;
} // namespace forms

// The Clipboard Caddie inside the folder: its two faces, its place among the
// trays, and what a click or a drop on it makes.
namespace infobar {

// The faces: the content face offers the clipboard's path, web address or
// text as an icon beside the background-action picture; the sizer face shows
// that picture alone.

// Draws the Caddie for its container and the clipboard text the watch saw
// last; returns at once when neither changed since the last drawing.
void DrawFloater(core::BaseForm& form);
// The Caddie and its content picture both have the BackColor of the
// Caddie's container.
bool FloaterMatchesBack(const core::BaseForm& form);
// The Caddie's container may offer content: anywhere but the Box Section, the
// ActiveStack, the MainPanel, its splitter and the viewer; in the Box Section
// only an item a folder box can show.
bool CanShowCaddie(core::BaseForm& form);
// Keeps the content picture at 1 pixel in, half the Caddie wide less 3 pixels.
void Floater_Resize(core::BaseForm& form);

// The Caddie's Top for a move into tray obj, so that it keeps about the same
// height on the screen when it crosses into or out of a scrolled stack.
double GetFloaterFormY(const core::BaseForm& form, const forms::Control& obj);

// The pointer over a page's Button Section: the Caddie follows it, and the
// InfoBar says what a click there does.
void SidePanelTray_MouseMove(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);

// Clicks and drops. X and Y are twips in the control's own frame.

// Whether a point x twips right of the Caddie's Left lies on its content
// rather than on its background-action picture: left of MPsizer(1), and only
// while there is content to show. A sizer face is all action picture, its
// rim included. The hint, the hover frame and the click all read this, so a
// click takes the action the hint named wherever the pointer came from.
bool IsOnCaddieContent(const core::BaseForm& form, double x);
// A press or release on the Caddie goes to the half it falls in.
void Floater_MouseDown(core::BaseForm& form, int Button, int Shift, double X, double Y);
void Floater_MouseUp(core::BaseForm& form, int Button, int Shift, double X, double Y);
// The pointer on the Caddie's own background, between or beside its
// pictures: the half it is on is framed and named, as over the pictures.
void Floater_MouseMove(core::BaseForm& form, double X);
void Icon2But_MouseDown(core::BaseForm& form, int Button, int Shift, double X, double Y);
// A primary click on the content: a folder box over a Box Section, a button
// anywhere else.
void Icon2But_MouseUp(core::BaseForm& form, int Button, int Shift, double X, double Y);
void Icon2But_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y);
// Makes at most one button in the Caddie's tray from the content on offer.
void CreateButtonFromIcon2But(core::BaseForm& form);
// Drops on the Caddie land on the tray beneath it, at the same place; a drag
// from another program over it is answered as that tray answers.
void Floater_DragDrop(core::BaseForm& form, forms::Control& Source, double X, double Y);
void Floater_OLEDragOver(core::BaseForm& form, forms::DataObject& Data, int& Effect, double X, double Y, int State);
void Floater_OLEDragDrop(core::BaseForm& form, forms::DataObject& Data, int& Effect, double X, double Y);

void ConnectCaddieEvents(core::BaseForm& form);

} // namespace infobar
