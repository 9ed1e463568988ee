#pragma once

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Control;
class Image;
} // namespace forms

// The bare background of the main window is a layout control: what a click
// or a double click there does depends on the area under the pointer, the
// Button Section ("TaskBook"), the Box Section ("BoxxArea") or the
// "MainPanel", and on how wide each of them is against what its contents
// need. Each action either acts (textOnly false, returning "") or only says
// what it would do (textOnly true): clickString followed by the action, with
// the action's picture shown on the Clipboard Caddie.
namespace window {

// "MainPanel", "TaskBook" or "BoxxArea"; any other name does nothing.
QString ClickActionForArea(core::BaseForm& form, const QString& area, bool textOnly, const QString& clickString);
QString ClickActionForTaskBook(core::BaseForm& form, bool textOnly, const QString& clickString);
// The divider strip between Button Section and Box Section acts only on a
// double click.
QString ViewerClickAction(core::BaseForm& form, bool textOnly, const QString& clickString);
// The MainPanel down to its narrowest, or tidied when it is there already.
QString CompressMainPanel(core::BaseForm& form, bool textOnly, const QString& clickString);
// The Button Section down to its narrowest, or the Button Section's action
// when it is there already.
QString CompressButtonSection(core::BaseForm& form, bool textOnly, const QString& clickString);

// The Box Section as wide as its boxes need, the room taken from the Button
// Section only, or from the MainPanel only.
void FitBoxxAreaFromSP(core::BaseForm& form);
void FitBoxxAreaFromMainPanel(core::BaseForm& form);
// The MainPanel widened over the whole Box Section.
void HideBoxxArea(core::BaseForm& form);
// The MainPanel tidied unless it is, then the Button Section up to it.
void TidyMPThenExpandSP(core::BaseForm& form);
// Shows action picture n (1 to 6 on the Caddie, one at a time; 7 and 8 on
// the splitter).
void ShowMPsizer(core::BaseForm& form, int n);
// The needed widths of both MainPanel stacks measured afresh.
void SetMaxWStacks(core::BaseForm& form);

// Over the top bar right of the MainPanel's edge, while no divider moves,
// the InfoBar says what a double click there does; false elsewhere.
bool ShowTopBarHint(core::BaseForm& form, double X, double Y);

// The Caddie's action picture (elements 1 to 6): a hover names the action
// under the Caddie, a primary click takes it, a secondary press opens the
// PageMenu at the Caddie.
void CaddieSizer_MouseDown(core::BaseForm& form, forms::Control& sizer, int Button, double X, double Y);
void CaddieSizer_MouseMove(core::BaseForm& form, forms::Image& sizer);
void CaddieSizer_MouseUp(core::BaseForm& form, forms::Control& sizer, int Button);

// Connects the page background, the window's own background and top bar,
// and the splitter's two action pictures.
void ConnectBackgroundEvents(core::BaseForm& form);

} // namespace window
