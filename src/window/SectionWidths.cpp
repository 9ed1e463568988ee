#include "window/SectionWidths.h"

#include "core/BaseForm.h"

#include "forms/Units.h"

#include "pages/PageOrder.h"

#include <algorithm>

namespace window {

namespace {

double Px()
{
    return forms::TwipsPerPixel;
}

double MPEdgeTwips(const core::BaseForm& form)
{
    return form.MPEdgeWidth * Px();
}

// The viewer runs from the Button Section's edge to the MainPanel.
void FitViewer(core::BaseForm& form)
{
    const double left = form.SidePanelTray_tray.Left() + form.SidePanelTray_tray.Width() + MPEdgeTwips(form);
    form.viewer.Move(left, form.viewer.Top(), std::max(0.0, form.MainPanel.Left() - left),
                     form.viewer.Height());
}

} // namespace

double GetMinSPWidth()
{
    return 690;
}

bool IsSPAtMinWidth(const core::BaseForm& form) { return form.SidePanelTray_tray.Width() <= GetMinSPWidth(); }

void SetSPWidth(core::BaseForm& form, double width)
{
    form.SidePanelTray_tray.setWidth(std::max(width, GetMinSPWidth()));
    FitViewer(form);
}

void SetBoxxAreaWidth(core::BaseForm& form, double width)
{
    SetSPWidth(form, form.MainPanel.Left() - width - MPEdgeTwips(form) - Px());
    if (form.viewer.Width() < width + MPEdgeTwips(form)) {
        const double right = form.MainPanel.Left() + form.MainPanel.Width();
        const double left = std::min(right, form.viewer.Left() + width + MPEdgeTwips(form));
        form.MainPanel.Move(left, form.MainPanel.Top(), right - left, form.MainPanel.Height());
        FitViewer(form);
    }
}

bool IsSPWiderThanMaxW(const core::BaseForm& form)
{
    const forms::PictureBox* tray = form.SidePanelTray.find(pages::GetCurrentPage(form));
    if (!tray)
        return false;
    double needed = GetMinSPWidth();
    for (forms::Control* child : tray->children())
        if (child->Visible())
            needed = std::max(needed, child->Left() + child->Width());
    return form.SidePanelTray_tray.Width() > needed;
}

void RefreshPageButtonBorders(core::BaseForm& form)
{
    form.PageBack.ZOrder(1);
    form.updateNow();
}

} // namespace window
