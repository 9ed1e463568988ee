/*
 * Places the MainPanel's fixed parts, working in twips with Px converting from pixels. A new width
 * passes through MainPanel_Resize to the viewports, the splitter, the bottom row and the edge; the
 * Resize handlers of the viewports and the splitter then fit the content, the scroll arrows and
 * the splitter's pictures. The space the buttons need is read from MainMaxW, StoredMaxW,
 * ActiveStackH and StoredStackH in the form, so these must be measured beforehand.
 */
#include "window/Layout.h"
#include "window/MainPanel.h"
#include "window/SectionWidths.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"
#include "forms/App.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace window {

namespace {

using forms::Px;

// MPEdgeWidth counts pixels; the result is in twips like the controls' own sizes.
double Edge(const core::BaseForm& form) { return form.MPEdgeWidth * Px(); }
double RightOf(const forms::Control& c) { return c.Left() + c.Width(); }

void FitContentToViewport(core::BaseForm& form, forms::PictureBox& content, const forms::PictureBox& viewport,
                          double neededHeight)
{
    // The scrolled part is added so that the content still reaches the viewport's bottom: at Top
    // -300 in a viewport 2000 high it becomes 2300 high. Content that needs at least the
    // viewport's height keeps the height it has.
    if (neededHeight < viewport.Height())
        core::SetObjectHeight(content, std::abs(content.Top()) + viewport.Height());
    SetScrollArrows(form, content);
    core::SetObjectWidth(content, viewport.Width());
}

} // namespace

void MainPanel_Resize(core::BaseForm& form)
{
    // During start-up PlacePageBack covers the form and comes to the front, which a mere resize
    // must not repeat.
    if (!form.StartingUp)
        PlacePageBack(form);
    const double hpx = Px(), edge = Edge(form);
    forms::PictureBox& panel = form.MainPanel;
    const double w = panel.Width();
    // Taken before the widths are set, to tell later whether they changed. One viewport is enough,
    // as both get the same width.
    const double stacksWere = form.AllStoredTray_tray.Width();
    // The stacks take their Left first, so that their width already follows
    // the edge width in force rather than the one before it.
    core::SetObjectLeft(form.AllActiveTray_tray, edge);
    core::SetObjectLeft(form.AllStoredTray_tray, edge);
    // A MainPanel given up to the page has width 0, which less two edges would be negative; the
    // lower limit of 0 prevents that.
    core::SetObjectWidth(form.AllActiveTray_tray, core::GetSafeValue(w - 2 * edge, 0, 0));
    core::SetObjectWidth(form.AllStoredTray_tray, form.AllActiveTray_tray.Width());
    // However the MainPanel was narrowed or widened (a drag, a fit for boxes,
    // a tidy, a resize), the stacks' buttons and strips take the new width
    // rather than being cut at the window's edge.
    if (form.AllStoredTray_tray.Width() != stacksWere)
        RefreshMPButtonBorders(form);
    core::SetObjectLeft(form.MainPanelSplitter, 2 * hpx);
    core::SetObjectWidth(form.MainPanelSplitter, w - 3 * hpx);
    // The widths come first because the Lefts of the trash and the printer are worked out from
    // them.
    const double trayWidth = form.NewBoxxBut.Width();
    core::SetObjectWidth(form.Recycletray, trayWidth);
    core::SetObjectWidth(form.Printertray, trayWidth);
    core::SetObjectLeft(form.Recycletray, w - trayWidth - edge + hpx);
    core::SetObjectLeft(form.NewBoxxBut, edge);
    core::SetObjectLeft(form.Printertray, w / 2 - form.Printertray.Width() / 2);
    // As high as the screen, so the strip needs no new height when the window grows.
    form.MPedge[1].Move(0, 0, edge, form.app().env().screen->screen().height() * Px());
    for (forms::PictureBox* p : {&form.Printertray, &form.Recycletray, &form.NewBoxxBut, &panel, &form.viewer})
        p->Refresh();
}

void ArrangeMainPanelSplitter(core::BaseForm& form)
{
    const double hpx = Px();
    forms::Image& compress = form.MPsizer[7];
    forms::Image& tidy = form.MPsizer[8];
    // A tidy MainPanel offers only compress, the narrowest one only tidy in the same place, and
    // anything between offers both side by side. This must be settled before the arrows, whose
    // places follow from what is visible.
    if (IsMainPanelTidy(form)) {
        core::SetObjectVis(tidy, false);
        core::SetObjectVis(compress, true);
    } else if (IsMainPanelAtMinWidth(form)) {
        core::SetObjectVis(compress, false);
        core::SetObjectLeft(tidy, compress.Left());
        core::SetObjectVis(tidy, true);
    } else {
        core::SetObjectVis(compress, true);
        core::SetObjectLeft(tidy, RightOf(compress) + 2 * hpx);
        core::SetObjectVis(tidy, true);
    }
    core::SetObjectLeft(form.MPda, RightOf(tidy.Visible() ? tidy : compress) + 4 * hpx);
    // Ordered from right to left, so the first visible one is the neighbour MPua has to clear. If
    // none is visible, compress serves as the anchor.
    const std::array<const forms::Control*, 3> order{&form.MPda, &tidy, &compress};
    const auto shown = std::find_if(order.begin(), order.end(), [](const forms::Control* c) { return c->Visible(); });
    const forms::Control& before = shown != order.end() ? **shown : compress;
    core::SetObjectLeft(form.MPua, RightOf(before) + 3 * hpx);
    const forms::PictureBox& splitter = form.MainPanelSplitter;
    const double x1 = (form.MPua.Visible() ? form.MPua.Left() : form.MPda.Left()) + 20 * hpx;
    const double x2 = splitter.Width() - 4 * hpx;
    const double ya = splitter.Height() / 2 - Px(3), yb = splitter.Height() / 2;
    form.Sp1.setEnds(x1, ya, x2, ya);
    form.Sp2.setEnds(x1, yb, x2, yb);
    form.SpL.setEnds(x1, ya, x1, yb);
    form.SpR.setEnds(x2, ya, x2, yb + Px());
}

bool IsMainPanelTidy(const core::BaseForm& form)
{
    // With edges of 5 pixels and buttons needing 200, the target is 10 + 200 + 2 = 212 pixels.
    const double target = core::SnapToPixels(2 * Edge(form) + GetMainPanelTargetWidth(form) + Px(2));
    return IsNear(form.MainPanel.Width(), target, Px(2));
}

double GetMainPanelTargetWidth(const core::BaseForm& form)
{
    const double needed = IsActiveStackHidden(form) ? form.StoredMaxW : form.MainMaxW;
    // A running window's title is cut to the width it is given: a tidy
    // never takes the page's narrowest Button Section or its boxes' room.
    return std::min(needed, std::max(GetMainPanelRoomBesidePage(form), GetTrayRowMinWidth(form)));
}

double GetTrayRowMinWidth(const core::BaseForm& form)
{
    return Px(16) + form.NewBoxxBut.Width() + form.Printertray.Width() + form.Recycletray.Width();
}

void SetVisMPTrays(core::BaseForm& form)
{
    const forms::PictureBox& splitter = form.MainPanelSplitter;
    // The trash's Top decides for all three, and a gap under 2 pixels already counts as covered.
    const bool covered = splitter.Top() + splitter.Height() + Px(2) > form.Recycletray.Top();
    for (forms::PictureBox* p : {&form.Recycletray, &form.Printertray, &form.NewBoxxBut})
        core::SetObjectVis(*p, !covered);
}

void MPEdge_Resize(core::BaseForm& form)
{
    forms::Line& line = form.MPLeft1;
    line.setX1(0);
    line.setX2(line.X1());
    line.setY2(form.MPedge[1].Height() + Px(2));
}

void AllActiveTray_tray_Resize(core::BaseForm& form)
{
    FitContentToViewport(form, form.AllActiveTray, form.AllActiveTray_tray, form.ActiveStackH);
}

void AllStoredTray_tray_Resize(core::BaseForm& form)
{
    FitContentToViewport(form, form.AllStoredTray, form.AllStoredTray_tray, form.StoredStackH);
}

} // namespace window
