#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class Control;
class PictureBox;
} // namespace forms

// What a page switch asks of the window layout: the split between Button
// Section and Box Section, the page background and the scroll arrows.
namespace window {

// The Button Section fills the window (its viewport is ScaleWidth less the
// MainPanel edge, exactly).
bool IsSPFullForm(const core::BaseForm& form);
// The Box Section reaches from the left edge to a MainPanel of minimum width.
bool IsBoxxAreaFullWidth(const core::BaseForm& form);
// The Button Section as wide as the tray of LastMenuPageCidx.
void SetSPWidthToPage(core::BaseForm& form);
// The current page's own split: the Button Section as wide as its tray.
void RestorePageWidths(core::BaseForm& form);
// The Button Section divider follows the pointer at form X (less the grab
// offset MouseDownX), keeping the narrowest Button Section.
void DragSPDivider(core::BaseForm& form, double X);
// The divider drag is over.
void EndDividerDrag(core::BaseForm& form);
// PageBack over the page area (over everything while starting up).
void PlacePageBack(core::BaseForm& form);
// A control's Top in the form: its own plus its containers' Tops.
double GetTopInForm(const forms::Control& control);
// Shows the scroll arrows of a tray whose content does not fit its viewport:
// PageMenu_up/down for the PageMenu list, Bpanel_Up/down for a page's
// Button Section. Arrows stay hidden in a viewport under 16 pixels high.
void SetScrollArrows(core::BaseForm& form, forms::PictureBox& inContainer);

} // namespace window
