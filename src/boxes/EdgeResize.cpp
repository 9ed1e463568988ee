/*
 * Resizes a box while one of its edges or corners is dragged. Moves without a drag find the zone
 * under the pointer and keep it in BoxxEdgeZone; the press takes its starting point from that
 * zone, and DragStep then places and redraws the box on each real move. The release shows the
 * parts again and ends the drag. Item find boxes are left out of all this.
 */
#include "BoxxEvents.h"

#include "boxes/BoxxEvents.h"
#include "boxes/BoxxPlacement.h"
#include "boxes/FolderBoxxLayout.h"
#include "core/BoxxModel.h"

#include "infobar/InfoBar.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/DeferredRefresh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace boxes {

namespace {

// The sizing pointer of each edge zone, 0 to 8.
constexpr std::array<int, 9> kZonePointer{0, 8, 7, 6, 9, 8, 7, 6, 9};

// Zones run clockwise from the top left corner: 1 top left, 2 top, 3 top right, 4 right, 5 bottom
// right, 6 bottom, 7 bottom left, 8 left. A corner belongs to two sides, so it moves both.
bool IsTopZone(int zone) { return zone >= 1 && zone <= 3; }
bool IsRightZone(int zone) { return zone >= 3 && zone <= 5; }
bool IsBottomZone(int zone) { return zone >= 5 && zone <= 7; }
bool IsLeftZone(int zone) { return zone == 1 || zone == 7 || zone == 8; }

// One step of an edge drag: the working rectangle follows the pointer on the
// sides the zone moves, never inside out and never past the Box Section's
// top, left or its full size.
void DragStep(core::BaseForm& form, int lidx, double X, double Y)
{
    const forms::PictureBox& box = form.Boxx[lidx];
    forms::PictureBox& proxy = form.BoxxProxy;
    const forms::PictureBox& area = form.BoxxArea[0];
    const int zone = form.BoxxEdgeZone;
    // The meaning of dx and dy depends on what boxx_MouseDown stored. On the left and top they are
    // the distance moved; on the right and bottom they are the new width and height themselves.
    const double dx = X - form.MouseDownX;
    const double dy = Y - form.MouseDownY;
    double left = proxy.Left(), top = proxy.Top(), width = proxy.Width(), height = proxy.Height();
    if (IsTopZone(zone)) {
        // The bottom edge stays put: Top 100, Height 50 and dy 20 give Top 120 and Height 30. With
        // dy -120 the top would be -20, so it stops at 0 and the height becomes 150.
        top = box.Top() + dy;
        height = std::max(0.0, box.Height() - dy);
        if (top <= 0) {
            height = box.Top() + box.Height();
            top = 0;
        }
    } else if (IsBottomZone(zone)) {
        height = std::max(0.0, dy);
        // Stops at the section's lower edge: in an area 500 high, a box at Top 300 gets at most
        // 200.
        if (top + height >= area.Height())
            height = area.Height() - box.Top();
    }
    if (IsRightZone(zone)) {
        width = std::max(0.0, dx);
        if (left + width >= area.Width())
            width = area.Width() - box.Left();
    } else if (IsLeftZone(zone)) {
        left = box.Left() + dx;
        width = std::max(0.0, box.Width() - dx);
        if (left <= 0) {
            width = box.Left() + box.Width();
            left = 0;
        }
    }
    proxy.Move(left, top, width, height);
    PlaceBoxx(form, lidx, lidx, left, top, width, height, false);
    if (form.ReDrawBoxx != 1)
        SetBoxxVis(form, lidx, false);
    DrawBoxx(form, lidx, core::BoxxKindOf(form, lidx), false);
    // Remembered as whole numbers, so that boxx_MouseMove can tell a real move from a repeated one
    // at the same point.
    form.EdgeDragX = int(std::lround(X));
    form.EdgeDragY = int(std::lround(Y));
    form.Boxx[lidx].container()->Refresh();
}

} // namespace

void handleW(core::BaseForm& form, double X, double Y, int lidx)
{
    const double top1 = form.h1[lidx].Y1();
    const double top2 = form.h2[lidx].Y1();
    const double bottom1 = form.h3[lidx].Y1();
    const double bottom2 = form.h4[lidx].Y1();
    const double left = form.v1[lidx].X1();
    const double right = form.v4[lidx].X1();
    int zone = 0;
    // The tests depend on their order, since later ones leave out conditions that earlier ones
    // have already settled.
    if (X < left && Y < top1)
        zone = 1;
    else if (left < X && X < right && Y < top1)
        zone = 2;
    else if (X > right && Y < top1)
        zone = 3;
    else if (top2 < Y && Y < bottom1 && X > right)
        zone = 4;
    else if (Y > bottom1 && X > right)
        zone = 5;
    // Between the vertical grips and below the top band lies only the bottom edge.
    else if (left < X && X < right)
        zone = 6;
    else if (X < left && Y > bottom2)
        zone = 7;
    else if (top2 < Y && Y < bottom1)
        zone = 8;
    // Without a zone BoxxEdgeZone is left as it was, so the caller has to clear it first.
    if (zone)
        form.BoxxEdgeZone = zone;
    else
        core::SetPointer(form, 1);
}

void boxx_MouseDown(core::BaseForm& form, int lidx, int Button, int, double X, double Y)
{
    // An item find box is not resized; a press on its edge only gives the focus to the info text,
    // if that is showing.
    if (core::IsItemFindBoxx(form, lidx)) {
        if (form.InfoText.isShowing())
            form.InfoText.SetFocus();
        return;
    }
    form.PendingClickJob = Button;
    ShapeMove(form, lidx);
    form.BoxxEdgeDrag = 1;
    form.EdgeDragX = int(std::lround(X));
    form.EdgeDragY = int(std::lround(Y));
    const forms::PictureBox& box = form.Boxx[lidx];
    const int zone = form.BoxxEdgeZone;
    // On the right the width is taken off, so that X less MouseDownX is the width wanted. For a
    // box 200 wide pressed at 198 this stores -2, and a move to 248 gives 250. The bottom works
    // alike with the height.
    if (IsLeftZone(zone))
        form.MouseDownX = X;
    else if (IsRightZone(zone))
        form.MouseDownX = X - box.Width();
    if (IsTopZone(zone))
        form.MouseDownY = Y;
    else if (IsBottomZone(zone))
        form.MouseDownY = Y - box.Height();
    ActivateBoxx(form, lidx, false);
    FocusBoxx(form, lidx);
}

void boxx_MouseMove(core::BaseForm& form, int lidx, int Button, int, double X, double Y)
{
    if (core::IsItemFindBoxx(form, lidx))
        return;
    infobar::SetMainTitle(form, QStringLiteral("Drag edge to resize / Double click to jump move / Double click with "
                                               "secondary mouse button to extend edge(s)."));
    core::SetObjectVis(form.BoxxTop, false);
    core::SetObjectVis(form.Floater, false);
    const int x = int(std::lround(X));
    const int y = int(std::lround(Y));
    if (Button == 1 && form.BoxxEdgeDrag == 1 && (x != form.EdgeDragX || y != form.EdgeDragY)) {
        DragStep(form, lidx, X, Y);
        return;
    }
    // While a drag is on, the zone must not be worked out again, or the drag would jump to another
    // side as the pointer crosses the grips.
    if (form.BoxxEdgeDrag)
        return;
    form.BoxxEdgeZone = 0;
    handleW(form, x, y, lidx);
    core::SetPointer(form, kZonePointer[std::size_t(form.BoxxEdgeZone)]);
}

void boxx_MouseUp(core::BaseForm& form, int lidx)
{
    if (core::IsItemFindBoxx(form, lidx))
        return;
    // DragStep may have hidden parts of the box, so they are shown again here, also after a press
    // without a move.
    SetTrayVis(form, lidx, true);
    SetBoxxVis(form, lidx, true);
    form.Boxx[lidx].setVisible(true);
    core::SetTimerBCOn(form);
    form.BoxxEdgeDrag = 0;
    form.EdgeDragX = 0;
    form.EdgeDragY = 0;
}

} // namespace boxes
