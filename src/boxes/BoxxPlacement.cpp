#include "boxes/BoxxPlacement.h"

#include "core/BoxxModel.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"
#include "core/TagChain.h"

#include "pages/Pages.h"
#include "window/Window.h"

#include <algorithm>
#include <vector>

namespace boxes {

using core::SnapToPixels;

namespace {

// The classic bound: value raised to low, then held to high unless high is
// 0. Positions may come out negative: a box narrower than the minimum keeps
// its right edge and grows to the left.
double Bounded(double value, double low, double high)
{
    double r = value < low ? low : value;
    if (high != 0 && value > high)
        r = high;
    return r;
}

// Limited placement with the box's present geometry as the reference.
void PlaceLimited(core::BaseForm& form, forms::PictureBox& box, double Left, double Top, double Width, double Height)
{
    const double minW = GetDefaultBoxxWidth(form);
    const double minH = GetCompressedBoxxHeight(form);
    const double L0 = box.Left(), T0 = box.Top(), W0 = box.Width(), H0 = box.Height();
    const double left = Bounded(Left, 0, L0 + W0 - minW);
    const double top = Bounded(Top, 0, T0 + H0 - minH);
    const double width = Bounded(Width, minW, 0);
    const double height = Bounded(Height, minH, 0);
    box.Move(left, top, width, height);
}

// A new box that would lie exactly over its reference box would hide it:
// it steps one title bar down and to the right (to the left at the Box
// Section's right edge), so both title bars show, and ends at the bottom edge.
void CascadeOffReference(core::BaseForm& form, const forms::PictureBox& refBox, forms::PictureBox& box)
{
    if (box.Left() != refBox.Left() || box.Top() != refBox.Top() || box.Width() != refBox.Width() ||
        box.Height() != refBox.Height())
        return;
    const forms::Control& container = *refBox.container();
    const double step = SnapToPixels(GetCompressedBoxxHeight(form));
    double left = refBox.Left() + step;
    if (left + box.Width() > container.Width())
        left = std::max(0.0, refBox.Left() - step);
    const double top = refBox.Top() + step;
    core::SetObjectLeft(box, left);
    core::SetObjectTop(box, top);
    if (top + box.Height() > container.Height())
        core::SetObjectHeight(box, container.Height() - top);
}

void PlaceInCell(core::BaseForm& form, int ref, forms::PictureBox& box, double x, double y)
{
    const forms::PictureBox& refBox = form.Boxx[ref];
    const forms::Control& container = *refBox.container();
    const double refL = refBox.Left(), refT = refBox.Top(), refW = refBox.Width(), refH = refBox.Height();
    core::SetObjectLeft(box, refL);
    core::SetObjectTop(box, refT);
    core::SetObjectWidth(box, refW);
    core::SetObjectHeight(box, refH);

    if (x >= NewBoxxButGridX2(form)) {
        core::SetObjectLeft(box, refL + refW);
        if (refW + box.Left() >= container.Width())
            window::SetBoxxAreaWidth(form, refL + 2 * refW);
        if (box.Left() >= container.Width())
            core::SetObjectLeft(box, refL);
        if (refW + box.Left() >= container.Width())
            core::SetObjectWidth(box, container.Width() - box.Left());
    } else if (x <= NewBoxxButGridX1(form)) {
        core::SetObjectLeft(box, refL - refW);
        if (box.Left() <= 0)
            core::SetObjectLeft(box, 0);
        if (refL != 0 && box.Left() == 0) {
            const double minW = GetDefaultBoxxWidth(form);
            core::SetObjectWidth(box, minW >= refL ? minW : refL);
        }
    }

    if (y >= NewBoxxButGridY2(form)) {
        core::SetObjectTop(box, refT + refH);
        if (box.Top() >= container.Height())
            core::SetObjectTop(box, refT);
        if (box.Top() + refH > container.Height())
            core::SetObjectHeight(box, container.Height() - box.Top());
    } else if (y <= NewBoxxButGridY1(form)) {
        core::SetObjectTop(box, refT - refH);
        if (box.Top() <= 0)
            core::SetObjectTop(box, 0);
        if (refT != 0 && box.Top() == 0) {
            const double minH = GetCompressedBoxxHeight(form);
            core::SetObjectHeight(box, refT > minH ? refT : minH);
        }
    }

    if (ref != 0)
        CascadeOffReference(form, refBox, box);
    PlaceLimited(form, box, box.Left(), box.Top(), box.Width(), box.Height());
}

// How far boxes reaching right stick out past the room the Box Section
// has for them, from its divider strip to the MainPanel's edge: all of it
// where the Button Section reaches under the MainPanel.
float Overflow(const core::BaseForm& form, double right)
{
    const double room = form.MainPanel.Left() - form.viewer.Left() - form.MPEdgeWidth * forms::Px();
    return float(right) - float(room);
}

// Room for boxes reaching right where the widths the other areas need left
// too little: from the Button Section down to its narrowest, unless the user
// has just set its width, and, in a window too small for the boxes beside
// both, from the MainPanel down to its own limit.
void TakeRoomDownToTheNarrowest(core::BaseForm& form, double right, bool buttonSectionHolds = false)
{
    if (!buttonSectionHolds && Overflow(form, right) > 0)
        window::SetSPWidth(form, form.SidePanelTray_tray.Width() - Overflow(form, right));
    if (Overflow(form, right) > 0)
        window::SetBoxxAreaWidth(form, right, false, true, false, true);
}

// A box wider than all of that room ends at the Box Section's right edge,
// cut to it where it is wider still, but never below the narrowest box that
// can be drawn: in a window too small for it, it reaches past the edge.
void MoveBackInside(core::BaseForm& form, forms::PictureBox& box, const forms::PictureBox& area)
{
    if (float(box.Left() + box.Width()) <= float(area.Width()))
        return;
    box.setWidth(std::max(SmallestDrawableWidth(form), std::min(box.Width(), area.Width())));
    box.setLeft(std::max(0.0, area.Width() - box.Width()));
}

} // namespace

double TopInBoxxArea(const core::BaseForm& form, double top, double height)
{
    const forms::PictureBox* area = form.BoxxArea.find(core::GetCurrentPage(form));
    // Fitted with the height a box is placed with, on whole pixels, it ends
    // on the Box Section's bottom pixel.
    const double placed = SnapToPixels(height);
    if (!area || top + placed <= area->Height())
        return top;
    return std::max(0.0, area->Height() - placed);
}

double GetDefaultBoxxWidth(const core::BaseForm& form) { return forms::Px(196) + 2 * BoxEdgeTwips(form); }

double SmallestDrawableWidth(const core::BaseForm& form) { return forms::Px(40) + 2 * BoxEdgeTwips(form); }

double GetCompressedBoxxHeight(const core::BaseForm& form) { return form.BoxxTop.Height() + 2 * BoxEdgeTwips(form); }

double NewBoxxButGridX1(const core::BaseForm& form)
{
    return SnapToPixels((form.NewBoxxBut.Width() - forms::Px(4)) / 3) + forms::Px(3);
}

double NewBoxxButGridX2(const core::BaseForm& form)
{
    return SnapToPixels((form.NewBoxxBut.Width() - forms::Px(4)) * 0.67);
}

double NewBoxxButGridY1(const core::BaseForm& form)
{
    return SnapToPixels((form.NewBoxxBut.Height() - forms::Px(4)) / 3) + forms::Px(3);
}

double NewBoxxButGridY2(const core::BaseForm& form)
{
    return SnapToPixels((form.NewBoxxBut.Height() - forms::Px(4)) * 0.67);
}

void PlaceBoxx(core::BaseForm& form, int ref, int lidx, double& Left, double& Top, double& Width, double& Height,
               bool init)
{
    const double minW = GetDefaultBoxxWidth(form);
    if (form.Boxx[0].Width() != minW)
        form.Boxx[0].setWidth(minW);
    Left = SnapToPixels(Left);
    Top = SnapToPixels(Top);
    Width = SnapToPixels(Width);
    Height = SnapToPixels(Height);

    forms::PictureBox& box = form.Boxx[lidx];
    if (Width == 0 && Height == 0)
        PlaceInCell(form, ref, box, Left, Top);
    else if (init)
        box.Move(Left, Top, Width, Height);
    else
        PlaceLimited(form, box, Left, Top, Width, Height);
}

void FitBoxxInBoxxArea(core::BaseForm& form, int lidx)
{
    forms::PictureBox& box = form.Boxx[lidx];
    const forms::PictureBox& area = form.BoxxArea[core::GetCurrentPage(form)];
    if (box.Left() < 0)
        box.setLeft(0);
    const double right = box.Left() + box.Width();
    // The room comes from the Button Section as far as its nicknames allow,
    // then from the MainPanel as far as its texts and its row of trays allow,
    if (Overflow(form, right) > 0)
        window::SetBoxxAreaWidth(form, right);
    // and then down to the narrowest of both.
    TakeRoomDownToTheNarrowest(form, right);
    MoveBackInside(form, box, area);
    window::RefreshPageButtonBorders(form);
}

void KeepBoxxesInSight(core::BaseForm& form, ClosedBoxSection closed, bool buttonSectionHolds)
{
    const forms::PictureBox* area = form.BoxxArea.find(core::GetCurrentPage(form));
    if (!area)
        return;
    // A page laid out to be shown has the width it was last shown with.
    pages::viewer_Resize(form);
    const double right = BoxxesRight(form);
    if (right <= 0 || Overflow(form, right) <= 0)
        return;
    if (closed == ClosedBoxSection::StaysClosed && form.viewer.Width() <= form.MPEdgeWidth * forms::Px())
        return;
    TakeRoomDownToTheNarrowest(form, right, buttonSectionHolds);
    for (const QString& item : core::ChainItems(area->Tag))
        if (forms::PictureBox* box = form.Boxx.find(item.toInt()))
            MoveBackInside(form, *box, *area);
}

double BoxxesRight(const core::BaseForm& form)
{
    const forms::PictureBox* area = form.BoxxArea.find(core::GetCurrentPage(form));
    double right = 0;
    if (area)
        for (const QString& item : core::ChainItems(area->Tag))
            if (const forms::PictureBox* box = form.Boxx.find(item.toInt()))
                right = std::max(right, box->Left() + box->Width());
    return right;
}

void FixHiddenBoxx(core::BaseForm& form, int lidx)
{
    forms::PictureBox& box = form.Boxx[lidx];
    const forms::Control& area = *box.container();
    const forms::Control& view = form.viewer;
    // A box larger than the Box Section (left so by a larger window) is cut
    // to it, so the end of its list and its scroll bar come into view.
    if (box.Width() > view.Width() - area.Left())
        box.setWidth(std::max(GetDefaultBoxxWidth(form), view.Width() - area.Left()));
    if (box.Height() > view.Height())
        box.setHeight(std::max(GetCompressedBoxxHeight(form), view.Height()));
    if (area.Left() + box.Left() + box.Width() > view.Width() + forms::Px())
        box.setLeft(view.Width() - area.Left() - box.Width());
    if (box.Left() < 0)
        box.setLeft(0);
    if (box.Top() + box.Height() >= view.Height())
        box.setTop(view.Height() - box.Height());
    if (box.Top() < 0)
        box.setTop(0);
    box.setVisible(true);
}

} // namespace boxes
