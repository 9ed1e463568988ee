#pragma once

namespace core {
class BaseForm;
}

// The widths of the current page's Button Section and Box Section and of the
// MainPanel, and the tests of them that the background clicks and the tidy
// actions ask.
namespace window {

// The Button Section width the current page's buttons need, as far as the
// window has room for it beside the room its boxes need and a MainPanel as
// wide as its texts and trays need: a page whose buttons need more gives way
// to its boxes, never narrower than the narrowest Button Section.
double GetButtonSectionNeed(const core::BaseForm& form);
// SetSPWidth without the release, under the PageBack curtain.
void SetSPWidthNoRelease(core::BaseForm& form, double width);
// The Button Section as wide as the Box Section allows.
void ExpandSPToMainPanel(core::BaseForm& form);
// Room for boxes as the program's own fits give it: from the Button Section
// first and then the MainPanel (fromSP, a box placed), or from the
// MainPanel alone (a page shown); each keeps the width its nicknames and
// texts need, and a box placed leaves the MainPanel's trays whole.
void SetBoxxAreaWidthKeepingNeeds(core::BaseForm& form, double width, bool fromSP);

// The MainPanel's inside as wide as the window allows beside the current
// page's narrowest Button Section and the room its boxes need.
double GetMainPanelRoomBesidePage(const core::BaseForm& form);

// Width tests of the current page.
bool IsSPAtMaxW(const core::BaseForm& form);
bool IsSPWiderThanMaxW(const core::BaseForm& form);
bool IsBoxxAreaEmpty(const core::BaseForm& form);
bool IsBoxxAreaAtMaxW(const core::BaseForm& form);
bool IsBoxxAreaWiderThanMaxW(const core::BaseForm& form);
bool IsBoxxAreaTooNarrow(const core::BaseForm& form);
bool IsMainPanelAtMinWidth(const core::BaseForm& form);
bool IsMainPanelFullForm(const core::BaseForm& form);

// The MainPanel over the whole window, hiding the TaskBook.
void ExpandMainPanelToFullForm(core::BaseForm& form);
// The Box Section from the window's left edge to the narrowest MainPanel.
void ExpandBoxxAreaToFullWidth(core::BaseForm& form);
// The area a GetFullFormMark names laid out over the whole window at its
// size now; false for a mark that names none.
bool ExpandToFullForm(core::BaseForm& form, int mark);

} // namespace window
