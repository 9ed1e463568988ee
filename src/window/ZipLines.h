#pragma once

#include "window/Window.h"

#include <QString>

namespace core {
class BaseForm;
class ZipLineForm;
} // namespace core
namespace forms {
class Control;
class Form;
} // namespace forms

// The main window's side of the ZipLines: what a click, a double click, a
// hover, a drag over and a drop on a line do, and which lines show.
namespace window {

// Connects the four lines' events to the main window's operations.
void ConnectZipLineEvents(core::BaseForm& form);

// OnTop: puts one of the program's lines above all other windows (under all
// while a full-screen window is in front), or lets it go.
void SetTopmost(core::BaseForm& form, forms::Form& window, bool onTop);
// A button dropped on a line is remembered by it; any other control is not.
void TagDrop(core::BaseForm& form, forms::Control& source, ZipLineForm& zForm);
// Brings the program back (the configuration screen when it is open);
// Button 1 then shows CLIF and holds the InfoBar hint, Button 2 hides CLIF.
void ZipClick(core::BaseForm& form, ZipLineForm& zForm, int Button, int Shift, double X, double Y);
void ZipDragOver(core::BaseForm& form, ZipLineForm& zForm, forms::Control& source, double X, double Y, int State);
// The line's InfoBar hint, naming what a double click would press.
void ZipMouseMove(core::BaseForm& form, ZipLineForm& zForm, int Button, int Shift, double X, double Y);
// Presses the remembered button, after showing its page; a group head with
// nothing below it to press counts as no button.
void ZipAction(core::BaseForm& form, ZipLineForm& zForm, int Button, int Shift, double X, double Y);

} // namespace window
