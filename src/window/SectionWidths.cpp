#include "window/SectionWidths.h"

#include "window/Window.h"

#include "window/BackgroundClicks.h"
#include "window/Layout.h"
#include "window/MainPanel.h"

#include "core/BaseForm.h"
#include "core/DeferredRefresh.h"
#include "core/Geometry.h"
#include "engine/Engine.h"
#include "forms/App.h"
#include "pages/Pages.h"

#include <algorithm>

namespace window {

namespace {

using forms::Px;

double Edge(const core::BaseForm& form) { return form.MPEdgeWidth * Px(); }

// The drag itself: the divider follows the pointer at w (the grab offset is
// one pixel left of the viewport's edge).
void DragSPTo(core::BaseForm& form, double w)
{
    form.MouseDownX = -Px();
    form.SizerDragMode = 1;
    Form_MouseMove(form, 0, 0, w, form.app().env().screen->Height());
    form.SidePanelTray_tray.raiseResize();
}

double PageValue(const std::map<int, double>& values, int page, double otherwise)
{
    const auto it = values.find(page);
    return it == values.end() ? otherwise : it->second;
}

// The Box Section's room (right of its divider strip) less what its boxes
// need, in whole pixels: the dividers move by whole pixels, so a Box Section
// left between pixels comes no nearer to the need than a fraction, and that
// fraction counts as the need met.
int BoxxRoomOverNeed(const core::BaseForm& form)
{
    const double over = form.viewer.Width() - Edge(form) - PageValue(form.BoxxAreaMaxW, core::GetCurrentPage(form), 0);
    return over >= Px() ? 1 : over <= -Px() ? -1 : 0;
}

// The least that a fit for boxes leaves the Button Section and the
// MainPanel's inside (as SetMainPanelWidth takes it).
struct Floors {
    double buttons, mainPanel;
};

// The program's own fits leave the Button Section what its nicknames need
// and the MainPanel what the Stored Section's texts and its row of trays
// need, or what each has when that is less: a box placed or a page shown
// never cuts them, nor lays one tray over another. (The ActiveStack's
// window titles are cut to the width they are given.)
Floors NeededFloors(const core::BaseForm& form)
{
    const double needed = GetButtonSectionNeed(form);
    const double mainPanelNow = form.MainPanel.Width() - 2 * Edge(form) - Px();
    const double mainPanel = std::max(form.StoredMaxW, GetTrayRowMinWidth(form));
    return {std::min(form.SidePanelTray_tray.Width(), core::SnapToPixels(needed)),
            std::min(mainPanelNow, core::SnapToPixels(mainPanel))};
}

void GiveBoxxAreaRoom(core::BaseForm& form, double w, bool fromSP, bool fromMP, bool noMPRest, bool noSPRest,
                      Floors floors)
{
    const double e = Edge(form), hpx = Px();
    if (w == 0) {
        // No boxes: the MainPanel as wide as its stacks need, the rest to
        // buttons.
        TidyMPThenExpandSP(form);
        return;
    }
    if (fromSP) {
        SetSPWidth(form, std::max(floors.buttons, form.MainPanel.Left() - w - e - hpx));
    } else {
        if (!fromMP)
            SetSPWidth(form, std::max(floors.buttons, form.SidePanelTray_tray.Width() - w / 2));
        double mp = std::max(floors.mainPanel, form.ScaleWidth() - (e + form.viewer.Left() + w + 2 * e + hpx));
        SetMainPanelWidth(form, mp);
    }
    if (form.viewer.Width() - e < w) {
        if (fromSP && !noMPRest) {
            double mp = std::max(floors.mainPanel, form.ScaleWidth() - (e + form.viewer.Left() + w + 2 * e));
            SetMainPanelWidth(form, mp);
        } else if (fromMP && !noSPRest) {
            SetSPWidth(form, std::max(floors.buttons, form.SidePanelTray_tray.Width() - (w - form.viewer.Width())));
        }
    }
    core::SetTimerBCOn(form);
}

} // namespace

double GetMinSPWidth() { return 690; }

double GetButtonSectionNeed(const core::BaseForm& form)
{
    const int page = core::GetCurrentPage(form);
    const double needed = PageValue(form.CompMaxW, page, GetMinSPWidth());
    // The MainPanel's edge where the MainPanel keeps what its Stored
    // Section's texts and its row of trays need, as far as the window has
    // room for that; left of it the divider strip and the room the boxes
    // need. The Box Section begins where the Button Section ends.
    const double mainPanel = core::SnapToPixels(std::max(form.StoredMaxW, GetTrayRowMinWidth(form)));
    const double edge = std::min(GetMaxViewerWidth(form), form.ScaleWidth() - mainPanel - 2 * Edge(form) - Px());
    const double reach = edge - Edge(form) - PageValue(form.BoxxAreaMaxW, page, 0) - form.SidePanelTray_tray.Left();
    return std::max(GetMinSPWidth(), std::min(needed, core::SnapToPixels(reach)));
}

void SetSPWidth(core::BaseForm& form, double width)
{
    const double w = std::max(width, GetMinSPWidth());
    const double old = form.SidePanelTray_tray.Width();
    DragSPTo(form, w);
    Form_MouseUp(form, 0, 0, w, form.app().env().screen->Height());
    form.SizerDragMode = 0;
    const double tolerance = Px(2);
    if (!IsNear(w, GetMinSPWidth(), tolerance) && !IsNear(old, GetMinSPWidth(), tolerance))
        if (const forms::PictureBox* tray = form.SidePanelTray.find(core::GetCurrentPage(form)))
            engine::ActionLoop(form, tray->Tag, QStringLiteral("SETDTLARGE"));
}

void SetSPWidthNoRelease(core::BaseForm& form, double width)
{
    form.PageBack.ZOrder(0);
    DragSPTo(form, std::max(width, GetMinSPWidth()));
    form.SizerDragMode = 0;
}

void ExpandSPToMainPanel(core::BaseForm& form) { SetSPWidth(form, form.MainPanel.Left() - Edge(form)); }

void SetBoxxAreaWidth(core::BaseForm& form, double width) { SetBoxxAreaWidthKeepingNeeds(form, width, true); }

void SetBoxxAreaWidth(core::BaseForm& form, double w, bool fromSP, bool fromMP, bool noMPRest, bool noSPRest)
{
    GiveBoxxAreaRoom(form, w, fromSP, fromMP, noMPRest, noSPRest, {GetMinSPWidth(), 0});
}

void SetBoxxAreaWidthKeepingNeeds(core::BaseForm& form, double width, bool fromSP)
{
    GiveBoxxAreaRoom(form, width, fromSP, !fromSP, false, !fromSP, NeededFloors(form));
}

bool IsSPAtMinWidth(const core::BaseForm& form) { return form.SidePanelTray_tray.Width() <= GetMinSPWidth(); }

bool IsSPAtMaxW(const core::BaseForm& form)
{
    return IsNear(core::SnapToPixels(form.SidePanelTray_tray.Width()), core::SnapToPixels(GetButtonSectionNeed(form)),
                  Edge(form));
}

bool IsSPWiderThanMaxW(const core::BaseForm& form)
{
    return core::SnapToPixels(form.SidePanelTray_tray.Width()) > core::SnapToPixels(GetButtonSectionNeed(form));
}

bool IsBoxxAreaEmpty(const core::BaseForm& form)
{
    const forms::PictureBox* area = form.BoxxArea.find(core::GetCurrentPage(form));
    return !area || area->Tag.size() < 2;
}

bool IsBoxxAreaAtMaxW(const core::BaseForm& form) { return BoxxRoomOverNeed(form) == 0; }

bool IsBoxxAreaWiderThanMaxW(const core::BaseForm& form) { return BoxxRoomOverNeed(form) > 0; }

bool IsBoxxAreaTooNarrow(const core::BaseForm& form) { return BoxxRoomOverNeed(form) < 0; }

bool IsMainPanelAtMinWidth(const core::BaseForm& form)
{
    return core::SnapToPixels(form.MainPanel.Width()) <=
           core::SnapToPixels(form.NewBoxxBut.Width() + 2 * form.MPedge[1].Width());
}

bool IsMainPanelFullForm(const core::BaseForm& form) { return form.MainPanel.Left() == 0; }

double GetMainPanelRoomBesidePage(const core::BaseForm& form)
{
    const double narrowestViewerLeft = form.SidePanelTray_tray.Left() + GetMinSPWidth();
    const double boxes = PageValue(form.BoxxAreaMaxW, core::GetCurrentPage(form), 0);
    // As SetMainPanelWidth takes it: the edge lies 2 E and 1 pixel left of
    // the inside, the boxes' room E right of the divider.
    return form.ScaleWidth() - 2 * Edge(form) - Px() - (narrowestViewerLeft + Edge(form) + boxes);
}

void SetMaxWBoxxArea(core::BaseForm& form)
{
    const int page = core::GetCurrentPage(form);
    if (const forms::PictureBox* area = form.BoxxArea.find(page))
        form.BoxxAreaMaxW[page] =
            engine::FunctionLoop(form, area->Tag, QStringLiteral("GETMAXBOXXAREAWIDTH")).toDouble();
}

void SetMaxWBoxxAreaLoop(core::BaseForm& form)
{
    for (int p = 1; p <= form.MaxPageCidx; ++p)
        if (const forms::PictureBox* area = form.BoxxArea.find(p))
            form.BoxxAreaMaxW[p] =
                engine::FunctionLoop(form, area->Tag, QStringLiteral("GETMAXBOXXAREAWIDTH")).toDouble();
}

void RefreshPageButtonBorders(core::BaseForm& form)
{
    if (const forms::PictureBox* tray = form.SidePanelTray.find(core::GetCurrentPage(form)))
        engine::ActionLoop(form, tray->Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    SetDTSize(form);
    form.PageBack.ZOrder(1);
    form.updateNow();
}

} // namespace window
