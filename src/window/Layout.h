#pragma once

#include "window/Window.h"

namespace core {
class BaseForm;
}

// The main window's areas: their first placement, how they follow the
// window when it is resized, the divider drags and the MainPanel's splitter
// with the heights of its two stacks.
namespace window {

// The resize sequence and its steps.
void Form_Resize(core::BaseForm& form);
void FitPanelsToForm(core::BaseForm& form);
void SetPanelHeightsFromForm(core::BaseForm& form, int page);
double GetBigButtonLeft(const core::BaseForm& form);
void PlaceBigButton(core::BaseForm& form);
void PlaceFirstStart(core::BaseForm& form);

// The current page's Button Section fills its viewport: as wide, and as
// tall as the viewport below its scrolled Top or as its buttons need; then
// its scroll arrows follow.
void SidePanelTray_tray_Resize(core::BaseForm& form);

// The divider drags by SizerDragMode: 1 the Button Section divider, 2 the
// MainPanel edge (on the window), 3 the splitter (on the MainPanel).
void Form_MouseUp(core::BaseForm& form, int Button, int Shift, double X, double Y);
void MainPanel_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y);
// What a double click on the MainPanel's own background does, on the InfoBar.
void MainPanelDoubleClickHint(core::BaseForm& form);

// The page's active-button miniatures small while its Button Section is
// at its narrowest (within 2 pixels), large otherwise.
void SetDTSize(core::BaseForm& form);

// Limits of the split.
// Where the MainPanel's edge was put, where the window's width let it be,
// and the MainPanel width a smaller window keeps: a wider window gives the
// edge back where it was put.
void KeepMainPanelEdge(core::BaseForm& form, double put, double fitted, double keep);
// What a smaller window keeps of a MainPanel put at widthPut: its row of
// trays whole and apart, or all of it when it was put narrower.
double KeptMainPanelWidth(const core::BaseForm& form, double widthPut);
// The split as the user left it, as every resize reads it.
SplitAsPut GetSplitAsPut(const core::BaseForm& form);
// The split the user left, given to the split laid out now, then fitted to
// the window as a resize fits it.
void FitSplitAsPut(core::BaseForm& form, const SplitAsPut& put);
// The MainPanel from left, put on a whole pixel, to the window's right
// edge, never narrower than its least width; returns the left it was put at.
double PlaceMainPanelLeft(core::BaseForm& form, double left);
double GetMinMainPanelWidth();
double GetMaxViewerWidth(const core::BaseForm& form);
double GetMaxSplitterTop(const core::BaseForm& form);

// The MainPanel's inner width w, as a simulated drag of its edge; w comes
// back snapped to whole pixels.
void SetMainPanelWidth(core::BaseForm& form, double& w);

// target - tolerance <= value <= target + tolerance.
bool IsNear(double value, double target, double tolerance);
// The new-box button's frame: three rings of lines from the outside in.
void FixUpNewBoxxBut(core::BaseForm& form);
// The page heading text inside its tray, the count beside it.
void PlaceTopPageButText(core::BaseForm& form);
// The ActiveStack hidden, and its two arrow actions.
bool IsActiveStackHidden(const core::BaseForm& form);
void MPdaAction(core::BaseForm& form, int Button, int Shift, double x, double y);
void MPuaAction(core::BaseForm& form, int Button, int Shift, double x, double y);

} // namespace window
