#pragma once

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Control;
class Form;
} // namespace forms

// The main window's side of the ZipLines: what a click, a double click, a
// hover, a drag over and a drop on a line do, and which lines show.
namespace window {

class ZipLineForm;

// A button dropped on a line is remembered by it; any other control is not.
void TagDrop(core::BaseForm& form, forms::Control& source, ZipLineForm& zForm);
// Brings the program back (the configuration screen when it is open);
// Button 1 then shows CLIF and holds the InfoBar hint, Button 2 hides CLIF.
void ZipClick(core::BaseForm& form, ZipLineForm& zForm, int Button, int Shift, double X, double Y);
void ZipDragOver(core::BaseForm& form, ZipLineForm& zForm, forms::Control& source, double X, double Y, int State);
// The line's InfoBar hint, naming what a double click would press.
void ZipMouseMove(core::BaseForm& form, ZipLineForm& zForm, int Button, int Shift, double X, double Y);
// Presses the remembered button, after showing its page.
void ZipAction(core::BaseForm& form, ZipLineForm& zForm, int Button, int Shift, double X, double Y);
// Puts the four lines above every other window.
void Zips2Top(core::BaseForm& form);

// Hides all four lines, then shows those whose check box is checked.
void ApplyZipLines(core::BaseForm& form);
// The top and left lines step aside while a web page is fetched.
void HideTopLeftZips(core::BaseForm& form);
void ShowTopLeftZips(core::BaseForm& form);

// The remembered button of a line: its index, or 0 when there is none (not
// set, out of range, unloaded, or since taken over by another button).
int ZipLineButton(const core::BaseForm& form, const ZipLineForm& zForm);
// A removed button's index goes to the next new button: the lines forget it.
void ForgetZipLineButton(core::BaseForm& form, int bidx);
// After the buttons are loaded, each line knows its button's kind as if the
// button had been dropped on it in this run; a line naming no button forgets it.
void RememberZipLineKinds(core::BaseForm& form);

// OnTop: keeps one of the program's windows above all others, or lets it go.
void SetTopmost(core::BaseForm& form, forms::Form& window, bool onTop);

// Brings one of the program's own windows to the front, restoring it when
// minimised.
void BringFormForward(core::BaseForm& form, forms::Form& window);

} // namespace window
