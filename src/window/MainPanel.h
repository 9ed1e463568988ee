#pragma once

#include "window/Window.h"

namespace core {
class BaseForm;
}

// The MainPanel's frame: the layout of its fixed parts, the splitter bar with
// its images and grip, the edge strip, the two stacks' viewports and the tidy
// actions.
namespace window {

// The stacks, the splitter and the bottom row follow the MainPanel's width.
void MainPanel_Resize(core::BaseForm& form);
// The sizer images, the two arrows and the grip along the splitter.
void ArrangeMainPanelSplitter(core::BaseForm& form);
// The trash, the printer and the new-box button hide while the splitter
// covers them.
void SetVisMPTrays(core::BaseForm& form);
// The edge strip's border line runs its full height.
void MPEdge_Resize(core::BaseForm& form);

// A stack's content is never shorter than its viewport below its scrolled
// Top, and always as wide; its scroll arrows follow.
void AllActiveTray_tray_Resize(core::BaseForm& form);
void AllStoredTray_tray_Resize(core::BaseForm& form);

// The MainPanel's content width its buttons need: the Stored Section's alone
// while the ActiveStack is hidden.
double GetMainPanelTargetWidth(const core::BaseForm& form);
// The row of the new-box button, the printer and the trash side by side.
double GetTrayRowMinWidth(const core::BaseForm& form);

// The edge's double click: the MainPanel over the whole window, or, when it
// covers it already, the tidy layout back.
void MPedge_DblClick(core::BaseForm& form, forms::Control& edge);

// A drop on the MainPanel's background goes to the stack beside it, at the
// edge of the stack's visible rows.
void MainPanel_DragDrop(core::BaseForm& form, forms::Control& Source, double x, double y);

// Connects the MainPanel's own handlers: its resize and background, the
// splitter, the edge strip, the arrows and the stacks' viewports.
void ConnectMainPanelEvents(core::BaseForm& form);
// The MainPanel is within 2 pixels of the width its buttons need.
bool IsMainPanelTidy(const core::BaseForm& form);
// Redraws the borders of both stacks' buttons.
void RefreshMPButtonBorders(core::BaseForm& form);

} // namespace window
