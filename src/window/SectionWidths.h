#pragma once

namespace core {
class BaseForm;
}

// The split of the main window between Button Section, Box Section and
// MainPanel. Every change the program makes goes through a simulated drag of
// a divider, so a user's drag and the program's changes keep the same limits.
namespace window {

// The narrowest Button Section: 690 twips.
double GetMinSPWidth();

// The Button Section at width (at least the minimum) by a full simulated
// drag of its divider; the Box Section starts 1 pixel to its right. Wide
// changes away from the minimum refresh the miniatures (SETDTLARGE).
void SetSPWidth(core::BaseForm& form, double width);
// The same drag without the release, under the PageBack curtain.
void SetSPWidthNoRelease(core::BaseForm& form, double width);
// The Button Section as wide as the Box Section allows.
void ExpandSPToMainPanel(core::BaseForm& form);
// Room for boxes of width w: from the Button Section first, then from the
// MainPanel.
void SetBoxxAreaWidth(core::BaseForm& form, double width);
// The same, the flags choosing where the room comes from: fromSP from the
// Button Section (noMPRest: not the rest from the MainPanel), fromMP from the
// MainPanel (noSPRest: not the rest from the Button Section).
void SetBoxxAreaWidth(core::BaseForm& form, double width, bool fromSP, bool fromMP, bool noMPRest, bool noSPRest);

// Width tests of the current page.
bool IsSPAtMinWidth(const core::BaseForm& form);
bool IsSPAtMaxW(const core::BaseForm& form);
bool IsSPWiderThanMaxW(const core::BaseForm& form);
bool IsBoxxAreaEmpty(const core::BaseForm& form);
bool IsBoxxAreaAtMaxW(const core::BaseForm& form);
bool IsBoxxAreaWiderThanMaxW(const core::BaseForm& form);
bool IsBoxxAreaTooNarrow(const core::BaseForm& form);
bool IsMainPanelAtMinWidth(const core::BaseForm& form);
bool IsMainPanelFullForm(const core::BaseForm& form);

// BoxxAreaMaxW of the current page (of every page): its boxes' largest right edge.
void SetMaxWBoxxArea(core::BaseForm& form);
void SetMaxWBoxxAreaLoop(core::BaseForm& form);

// Sends the page background to the back and repaints the window.
void RefreshPageButtonBorders(core::BaseForm& form);

} // namespace window
