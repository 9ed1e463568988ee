#include "window/SectionWidths.h"
#include "window/Window.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"
#include "core/NumberText.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "window/BackgroundClicks.h"
#include "window/Layout.h"
#include "window/MainPanel.h"
#include "window/ScrollArrows.h"

#include "forms/Units.h"

#include <utility>

#include <algorithm>
#include <array>
#include <cmath>

namespace window {

namespace {

using forms::Px;
constexpr double MinMainPanelWidth = 740;

double EdgeTwips(const core::BaseForm& form) { return form.MPEdgeWidth * Px(); }

// The splitter's arrows say what a click does: fit the ActiveStack to its
// buttons or hide it.
void SetSplitterArrows(core::BaseForm& form)
{
    // Set only when they differ: this runs on every scroll and resize.
    for (auto [arrow, from] : {std::pair{&form.MPua, &form.UpArr2F}, std::pair{&form.MPda, &form.TidyUp}})
        if (arrow->Picture().cacheKey() != from->Picture().cacheKey())
            arrow->setPicture(from->Picture());
    if (IsActiveStackFullyShown(form)) {
        core::SetObjectVis(form.MPda, false);
        core::SetObjectVis(form.MPua, true);
        return;
    }
    core::SetObjectVis(form.MPda, true);
    core::SetObjectVis(form.MPua, form.AllActiveTray_tray.Height() > form.ActiveStackH || !IsActiveStackHidden(form));
}

// The split as put that a split shown implies, saved without one: the edge
// and the Button Section put where they are shown, and the MainPanel width a
// smaller window keeps of the MainPanel the edge leaves in a normal window.
SplitAsPut ImpliedSplitAsPut(const core::BaseForm& form, double mainPanelLeft, double buttonSection, double normalWidth)
{
    return {mainPanelLeft, buttonSection, KeptMainPanelWidth(form, normalWidth - mainPanelLeft)};
}

// While starting up, the page the last run showed gets back the split it
// was left with (the MainPanel's left and the Button Section's width, in
// the MainPanel's Tag), through the dividers' own drags, in the order a
// user drags them: a window smaller since keeps each area within its limits.
// The split the user left (three more items after a 0, or the one the split
// shown implies) is then fitted to the window as a resize fits it, and a
// larger window gives it back. An area that filled the window (a third
// item, its GetFullFormMark) fills it again, whatever size the window has
// now.
bool RestoreSplitAsLeft(core::BaseForm& form, int page)
{
    const QStringList split = form.MainPanel.Tag.split(u',');
    if (!form.StartingUp || (split.size() != 2 && split.size() != 3 && split.size() != 6) ||
        page != core::ValInt16(form.PageBack.Tag))
        return false;
    if (split.size() == 3) {
        ExpandToFullForm(form, split[2].toInt());
    } else {
        const double mainPanelLeft = core::Val(split[0]), buttonSection = core::Val(split[1]);
        SetSPWidth(form, std::min(buttonSection, mainPanelLeft - EdgeTwips(form)));
        double mainPanel = form.ScaleWidth() - mainPanelLeft - 2 * EdgeTwips(form) - Px();
        SetMainPanelWidth(form, mainPanel);
        if (form.SidePanelTray_tray.Width() > form.MainPanel.Left() - EdgeTwips(form))
            ExpandSPToMainPanel(form);
        const double normalWidth = form.SavedWindowPlace ? form.SavedWindowPlace->width : form.ScaleWidth();
        FitSplitAsPut(form, split.size() == 6
                                ? SplitAsPut{core::Val(split[3]), core::Val(split[4]), core::Val(split[5])}
                                : ImpliedSplitAsPut(form, mainPanelLeft, buttonSection, normalWidth));
    }
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    return true;
}

} // namespace

bool IsSPFullForm(const core::BaseForm& form)
{
    return form.SidePanelTray_tray.Width() == form.ScaleWidth() - EdgeTwips(form);
}

std::optional<SplitAsPut> GetSplitAsPutWhenFitted(const core::BaseForm& form, double normalWidth)
{
    // As the settings file saves them, in whole twips.
    const auto whole = [](const SplitAsPut& s) {
        return std::array{std::lrint(s.mainPanelLeft), std::lrint(s.buttonSection), std::lrint(s.mainPanelKeeps)};
    };
    const SplitAsPut put = GetSplitAsPut(form);
    const SplitAsPut implied = ImpliedSplitAsPut(form, double(std::lrint(form.MainPanel.Left())),
                                                 double(std::lrint(form.SidePanelTray_tray.Width())), normalWidth);
    if (whole(put) == whole(implied))
        return std::nullopt;
    return put;
}

int GetFullFormMark(const core::BaseForm& form)
{
    // Each test reads what the window's size leaves alone until the layout
    // fits it: the MainPanel given up or at the window's left, the Button
    // Section given up beside the narrowest MainPanel.
    if (form.MainPanel.Width() == 0 && IsSPAtFullWidth(form))
        return 1;
    if (IsMainPanelFullForm(form))
        return 2;
    if (form.SidePanelTray_tray.Width() == 0 && form.viewer.Left() == 0 && IsMainPanelAtMinWidth(form))
        return 3;
    return 0;
}

bool ExpandToFullForm(core::BaseForm& form, int mark)
{
    switch (mark) {
    case 1:
        ExpandSPToFullForm(form);
        return true;
    case 2:
        ExpandMainPanelToFullForm(form);
        return true;
    case 3:
        ExpandBoxxAreaToFullWidth(form);
        return true;
    default:
        return false;
    }
}

void ExpandSPToFullForm(core::BaseForm& form)
{
    const double edge = EdgeTwips(form);
    core::SetObjectWidth(form.SidePanelTray_tray, form.ScaleWidth() - edge);
    core::SetObjectLeft(form.MainPanel, form.ScaleWidth());
    core::SetObjectWidth(form.MainPanel, 0);
    core::SetObjectLeft(form.viewer, form.ScaleWidth() - edge);
    core::SetObjectWidth(form.viewer, edge);
    PlacePageBack(form);
    form.PageBack.Refresh();
    form.SidePanelTray_tray.Refresh();
}

void ExpandMainPanelToFullForm(core::BaseForm& form)
{
    form.SidePanelTray_tray.setWidth(0);
    form.viewer.setWidth(0);
    PlaceMainPanelLeft(form, 0);
    RefreshMPButtonBorders(form);
    SetSPWidth(form, 0);
    form.PageBack.Refresh();
}

void ExpandBoxxAreaToFullWidth(core::BaseForm& form)
{
    core::SetObjectWidth(form.SidePanelTray_tray, 0);
    core::SetObjectLeft(form.viewer, 0);
    core::SetObjectWidth(form.viewer, form.ScaleWidth() - GetMinMainPanelWidth() - 2 * EdgeTwips(form));
    PlacePageBack(form);
    form.PageBack.Refresh();
    form.SidePanelTray_tray.Refresh();
    double w = GetMinMainPanelWidth();
    SetMainPanelWidth(form, w);
}

bool IsBoxxAreaFullWidth(const core::BaseForm& form)
{
    const double fullWidth = form.ScaleWidth() - MinMainPanelWidth - 2 * EdgeTwips(form);
    const bool mainPanelAtMin = core::SnapToPixels(form.MainPanel.Width()) <=
                                core::SnapToPixels(form.NewBoxxBut.Width() + 2 * form.MPedge[1].Width());
    return form.viewer.Left() == 0 && mainPanelAtMin && std::abs(form.viewer.Width() - fullWidth) <= Px(2);
}

void SetSPWidthToPage(core::BaseForm& form)
{
    if (const forms::PictureBox* tray = form.SidePanelTray.find(form.LastMenuPageCidx))
        SetSPWidth(form, tray->Width());
}

bool RestorePageWidths(core::BaseForm& form)
{
    const int page = core::ValInt16(form.TopPageButText.Tag);
    if (RestoreSplitAsLeft(form, page))
        return true;
    SetSPWidth(form, GetButtonSectionNeed(form));
    if (IsBoxxAreaEmpty(form)) {
        if (EdgeTwips(form) + form.viewer.Left() > form.MainPanel.Left())
            HideBoxxArea(form);
    } else {
        const auto boxes = form.BoxxAreaMaxW.find(page);
        SetBoxxAreaWidthKeepingNeeds(form, boxes == form.BoxxAreaMaxW.end() ? 0 : boxes->second, false);
    }
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    return false;
}

void DragSPDivider(core::BaseForm& form, double X)
{
    const double g = X - form.MouseDownX;
    form.SidePanelTray_tray.setWidth(std::max(GetMinSPWidth(), g - form.SidePanelTray_tray.Left()));
    form.viewer.setLeft(std::max(GetMinSPWidth(), g));
    form.viewer.setWidth(std::max(0.0, form.MainPanel.Left() - form.viewer.Left()));
}

void EndDividerDrag(core::BaseForm& form)
{
    KeyboardToWindow(form);
    form.SizerDragMode = 0;
    // The Button Section keeps the width the user gave it; the boxes it
    // pushed right stay in sight.
    boxes::KeepBoxxesInSight(form, boxes::ClosedBoxSection::StaysClosed, true);
    RefreshPageButtonBorders(form);
}

void PlacePageBack(core::BaseForm& form)
{
    forms::PictureBox& back = form.PageBack;
    // A window lower than the top bar and the InfoBar (a tiling window
    // manager or a small screen may leave it so) has no page background.
    if (form.StartingUp) {
        back.Move(0, 360, form.Width(), std::max(0.0, form.ScaleHeight() - 360));
        back.ZOrder(0);
        return;
    }
    back.Move(0, 360, form.MainPanel.Left(), std::max(0.0, form.ScaleHeight() - form.InfoTray.Height() - 360));
}

double GetTopInForm(const forms::Control& control)
{
    double top = control.Top();
    for (auto* c = dynamic_cast<const forms::Control*>(control.container()); c && !dynamic_cast<const forms::Form*>(c);
         c = dynamic_cast<const forms::Control*>(c->container()))
        top += c->Top();
    return top;
}

void SetScrollArrows(core::BaseForm& form, forms::PictureBox& inContainer)
{
    const bool active = &inContainer == &form.AllActiveTray;
    const bool stored = &inContainer == &form.AllStoredTray;
    const bool pageMenu = &inContainer == &form.PageMenuTray;
    const bool page = inContainer.Name() == u"SidePanelTray";
    auto* viewport = dynamic_cast<forms::PictureBox*>(inContainer.container());
    // Only the page on show owns the Button Section's arrows.
    if (!(active || stored || pageMenu || page) || !viewport ||
        (page && inContainer.Index() != core::GetCurrentPage(form)))
        return;
    forms::PictureBox& up = active     ? form.AllActive_up
                            : stored   ? form.AllStored_up
                            : pageMenu ? form.PageMenu_up
                                       : form.Bpanel_Up;
    forms::PictureBox& down = active     ? form.AllActive_down
                              : stored   ? form.AllStored_down
                              : pageMenu ? form.PageMenu_down
                                         : form.Bpanel_down;
    // The arrows lie just above and below the viewport, in its container.
    const double left = active || stored ? EdgeTwips(form) + Px() : viewport->Left();
    const double width = std::max(0.0, viewport->Width() - Px(3));
    up.Move(left, viewport->Top() - up.Height() - Px(2), width, up.Height());
    down.Move(left, viewport->Top() + viewport->Height() + Px(1.5), width, down.Height());

    const double needed = NeededContentHeight(form, inContainer);
    const bool fits = pageMenu
                          ? core::SnapToPixels(inContainer.Top() + needed) <= core::SnapToPixels(viewport->Height())
                          : core::SnapToPixels(inContainer.Top()) + core::SnapToPixels(needed) <=
                                core::SnapToPixels(viewport->Height());
    const bool roomy = viewport->Height() >= Px(16);
    const bool showDown = !fits && roomy;
    const bool showUp = inContainer.Top() < 0 && roomy;
    if ((up.Visible() && !showUp) || (down.Visible() && !showDown))
        engine::HideHoverBorder(form);
    core::SetObjectVis(down, showDown);
    core::SetObjectVis(up, showUp);
    if (!pageMenu) {
        const bool shown = viewport->Height() > Px(16);
        core::SetObjectVis(*viewport, shown);
        // The ActiveStack stays hidden until start-up has read the windows.
        if (shown && !(active && form.StartingUp))
            core::SetObjectVis(inContainer, true);
    }
    // The Button Section's arrows lie on the form, where PageBack would
    // cover them.
    if (showUp)
        up.ZOrder(0);
    if (showDown)
        down.ZOrder(0);
    if (active)
        SetSplitterArrows(form);
    // The MainPanel may have turned tidy or untidy without the splitter
    // changing size.
    ArrangeMainPanelSplitter(form);
}

} // namespace window
