#include "window/Window.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"
#include "core/NumberText.h"
#include "engine/Engine.h"

#include "forms/Units.h"

#include <algorithm>
#include <cmath>

namespace window {

namespace {

constexpr double Px = forms::TwipsPerPixel;
constexpr double MinMainPanelWidth = 740;

double EdgeTwips(const core::BaseForm& form) { return form.MPEdgeWidth * Px; }

} // namespace

bool IsSPFullForm(const core::BaseForm& form)
{
    return form.SidePanelTray_tray.Width() == form.ScaleWidth() - EdgeTwips(form);
}

bool IsBoxxAreaFullWidth(const core::BaseForm& form)
{
    const double fullWidth = form.ScaleWidth() - MinMainPanelWidth - 2 * EdgeTwips(form);
    const bool mainPanelAtMin = core::SnapToPixels(form.MainPanel.Width()) <=
                                core::SnapToPixels(form.NewBoxxBut.Width() + 2 * form.MPedge[1].Width());
    return form.viewer.Left() == 0 && mainPanelAtMin && std::abs(form.viewer.Width() - fullWidth) <= 2 * Px;
}

void SetSPWidthToPage(core::BaseForm& form)
{
    if (const forms::PictureBox* tray = form.SidePanelTray.find(form.LastMenuPageCidx))
        SetSPWidth(form, tray->Width());
}

void RestorePageWidths(core::BaseForm& form)
{
    const int page = core::ValInt16(form.TopPageButText.Tag);
    const auto needed = form.CompMaxW.find(page);
    SetSPWidth(form, needed == form.CompMaxW.end() ? GetMinSPWidth() : needed->second);
    if (IsBoxxAreaEmpty(form)) {
        if (EdgeTwips(form) + form.viewer.Left() > form.MainPanel.Left())
            core::SetObjectWidth(form.viewer, 0);
    } else {
        const auto boxes = form.BoxxAreaMaxW.find(page);
        SetBoxxAreaWidth(form, boxes == form.BoxxAreaMaxW.end() ? 0 : boxes->second, false, true, false, true);
    }
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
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
    form.SizerDragMode = 0;
    RefreshPageButtonBorders(form);
}

void PlacePageBack(core::BaseForm& form)
{
    forms::PictureBox& back = form.PageBack;
    if (form.StartingUp) {
        back.Move(0, 360, form.Width(), form.ScaleHeight() - 360);
        back.ZOrder(0);
        return;
    }
    back.Move(0, 360, form.MainPanel.Left(), form.ScaleHeight() - form.InfoTray.Height() - 360);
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
    const bool pageMenu = &inContainer == &form.PageMenuTray;
    // Each scrolling area has its own pair; the pages share the Button Section's.
    struct Pair {
        forms::PictureBox& up;
        forms::PictureBox& down;
    };
    const Pair pair = pageMenu                              ? Pair{form.PageMenu_up, form.PageMenu_down}
                      : &inContainer == &form.AllStoredTray ? Pair{form.AllStored_up, form.AllStored_down}
                      : &inContainer == &form.AllActiveTray ? Pair{form.AllActive_up, form.AllActive_down}
                                                            : Pair{form.Bpanel_Up, form.Bpanel_down};
    forms::PictureBox& up = pair.up;
    forms::PictureBox& down = pair.down;
    const auto* viewport = dynamic_cast<const forms::Control*>(inContainer.container());
    if (!viewport)
        return;
    const double contentHeight =
        pageMenu ? form.NextPageMenuTop + form.PageMenuItem[0].Height() + 10 * Px : inContainer.Height();
    const bool roomy = viewport->Height() >= 16 * Px;
    const bool showUp = roomy && inContainer.Top() < 0;
    const bool showDown = roomy && inContainer.Top() + contentHeight > viewport->Height();
    // The arrows sit centred on the viewport's top and bottom edges, in the
    // viewport's own container.
    const double middle = viewport->Left() + (viewport->Width() - up.Width()) / 2;
    core::SetObjectLeft(up, middle);
    core::SetObjectTop(up, viewport->Top());
    core::SetObjectLeft(down, middle);
    core::SetObjectTop(down, viewport->Top() + viewport->Height() - down.Height());
    core::SetObjectVis(up, showUp);
    core::SetObjectVis(down, showDown);
    if (showUp)
        up.ZOrder(0);
    if (showDown)
        down.ZOrder(0);
}

} // namespace window
