#pragma once

namespace core {
class BaseForm;
}

// The split of the main window between Button Section, Box Section and
// MainPanel, as far as placing boxes asks for room.
namespace window {

// The narrowest Button Section: 690 twips.
double GetMinSPWidth();
// The Button Section is not wider than its minimum.
bool IsSPAtMinWidth(const core::BaseForm& form);
// Sets the Button Section's width (at least the minimum); the Box Section's
// viewer takes the rest up to the MainPanel's edge.
void SetSPWidth(core::BaseForm& form, double width);
// Makes the Box Section width wide: the room comes from the Button Section
// first, then from the MainPanel.
void SetBoxxAreaWidth(core::BaseForm& form, double width);
// The Button Section is wider than the current page's buttons need.
bool IsSPWiderThanMaxW(const core::BaseForm& form);
// Sends the page background to the back and repaints the window.
void RefreshPageButtonBorders(core::BaseForm& form);

} // namespace window
