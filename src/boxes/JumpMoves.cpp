/*
 * Moves a box of the current page until it meets the nearest other box or the limit on that side,
 * or stretches its edge that far. The four jump functions share JumpTarget and differ in the
 * limit, the overlap test and the side they stop at. Boxx_DblClick chooses the directions from the
 * edge zone under the pointer, while Boxx_KeyDown moves a box by steps without looking for
 * neighbours. Both use form.LastKey: the key handlers set and clear it, and the value "shift"
 * turns a double click's jump into a stretch.
 */
#include "BoxxEvents.h"

#include "boxes/Boxes.h"
#include "core/BoxxModel.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"

#include "engine/Engine.h"

#include "core/BaseForm.h"
#include "core/DeferredRefresh.h"

#include "forms/App.h"
#include "forms/KeyCodes.h"

#include <algorithm>
#include <functional>

namespace boxes {

namespace {

// Compares the vertical spans, which decides who is in the way of a sideways jump. Spans that only
// touch do not overlap: a box from 0 to 100 and one starting at 100 pass each other.
bool BoxxesOverlapV(const forms::PictureBox& a, const forms::PictureBox& b)
{
    if (a.Index() == b.Index())
        return false;
    return (a.Top() >= b.Top() && a.Top() < b.Top() + b.Height()) ||
           (b.Top() >= a.Top() && b.Top() < a.Top() + a.Height());
}

// Spans that share a single pixel column do not overlap.
bool BoxxesOverlapH(const forms::PictureBox& a, const forms::PictureBox& b)
{
    if (a.Index() == b.Index())
        return false;
    // With one box from 0 to 100 pixels, another starting at 98 overlaps it and one starting at 99
    // does not.
    const double p = forms::Px();
    return (a.Left() >= b.Left() && a.Left() < b.Left() + b.Width() - p) ||
           (b.Left() >= a.Left() && b.Left() < a.Left() + a.Width() - p);
}

// The other boxes of the current page, in chain order; none for an empty chain.
std::vector<const forms::PictureBox*> PageBoxxes(const core::BaseForm& form)
{
    // The jumping box can be in the chain as well; the overlap tests drop it by its index. An item
    // without a loaded box is skipped.
    std::vector<const forms::PictureBox*> boxes;
    for (QString item : core::ChainItems(form.BoxxArea[core::GetCurrentPage(form)].Tag)) {
        if (item.startsWith(u'a'))
            item.remove(0, 1);
        if (const forms::PictureBox* box = form.Boxx.find(item.toInt()))
            boxes.push_back(box);
    }
    return boxes;
}

// Either condition is enough; "shift" is the text Boxx_KeyDown stores for that key.
bool IsExtending(const QString& key, int button) { return button == 2 || key == QLatin1String("shift"); }

// The target of a jump: from the limit, the nearest candidate strictly on the
// way; the first in chain order wins a tie.
double JumpTarget(const core::BaseForm& form, double limit,
                  const std::function<bool(const forms::PictureBox&)>& inTheWay,
                  const std::function<double(const forms::PictureBox&)>& stop,
                  const std::function<bool(double candidate, double target)>& closer)
{
    // Starting from the limit means that a neighbour beyond it cannot win. With nothing in the way
    // the limit itself is the target, even for a box already past it, which brings that box back.
    double target = limit;
    for (const forms::PictureBox* other : PageBoxxes(form)) {
        if (!inTheWay(*other))
            continue;
        const double candidate = stop(*other);
        if (closer(candidate, target))
            target = candidate;
    }
    return target;
}

// An extended edge is drawn at once; the box keeps its minimum size however
// far outside the visible Box Section it started.
void RedrawExtended(core::BaseForm& form, int lidx)
{
    // The flag is up just for this one drawing and must be down again before anything else draws.
    form.BoxxEdgeDrag = 1;
    DrawBoxx(form, lidx, core::BoxxKindOf(form, lidx), false);
    form.BoxxEdgeDrag = 0;
}

double AtLeastCompressed(const core::BaseForm& form, double height)
{
    return std::max(height, GetCompressedBoxxHeight(form));
}
double AtLeastMinimumWidth(const core::BaseForm& form, double width)
{
    return std::max(width, GetDefaultBoxxWidth(form));
}

// On a page with an empty chain the jumps do nothing at all, not even toward the limit.
bool HasChain(const core::BaseForm& form) { return !form.BoxxArea[core::GetCurrentPage(form)].Tag.isEmpty(); }

} // namespace

// With a viewer 600 high and a box at 100 of height 50, the limit is 550. A neighbour below at 300
// gives the target 250, so the box comes to rest touching it.
void JumpBoxxDown(core::BaseForm& form, int lidx, const QString& key, int button)
{
    if (!HasChain(form))
        return;
    forms::PictureBox& box = form.Boxx[lidx];
    const double T = box.Top(), H = box.Height();
    const double t = JumpTarget(
        form, form.viewer.Height() - H, [&](const auto& c) { return BoxxesOverlapH(box, c); },
        [&](const auto& c) { return c.Top() - H; }, [&](double c, double t) { return c < t && c > T; });
    if (!IsExtending(key, button)) {
        box.setTop(t);
        return;
    }
    // The top stays and the bottom takes the place it would have after a jump: in the same example
    // the height becomes 250 - 100 + 50 = 200, reaching from 100 to 300.
    box.setHeight(AtLeastCompressed(form, t - T + H));
    RedrawExtended(form, lidx);
}

// The target is the lower edge of the nearest box above, or 0.
void JumpBoxxUp(core::BaseForm& form, int lidx, const QString& key, int button)
{
    if (!HasChain(form))
        return;
    forms::PictureBox& box = form.Boxx[lidx];
    const double T = box.Top();
    const double t = JumpTarget(
        form, 0, [&](const auto& c) { return BoxxesOverlapH(box, c); },
        [](const auto& c) { return c.Top() + c.Height(); }, [&](double c, double t) { return c > t && c < T; });
    if (!IsExtending(key, button)) {
        box.setTop(t);
        return;
    }
    // Taken before the height changes, because stretching upward must keep the lower edge where it
    // is.
    const double bottom = T + box.Height();
    box.setHeight(AtLeastCompressed(form, bottom - t));
    RedrawExtended(form, lidx);
    // Uses the height the box really has after the drawing. If the bottom is at 20 and the minimum
    // height is 30, the top goes to -10 rather than the bottom moving down.
    box.setTop(std::min(t, bottom - box.Height()));
}

void JumpBoxxRight(core::BaseForm& form, int lidx, const QString& key, int button)
{
    if (!HasChain(form))
        return;
    forms::PictureBox& box = form.Boxx[lidx];
    const double L = box.Left(), W = box.Width();
    // The box's position counts from its container, which may be shifted against the viewer. With
    // the area at -200, a viewer 1000 wide and a box of 300, the limit is 1000 + 200 - 300 = 900.
    const forms::PictureBox& area = *static_cast<const forms::PictureBox*>(box.container());
    const double t = JumpTarget(
        form, form.viewer.Width() - area.Left() - W, [&](const auto& c) { return BoxxesOverlapV(box, c); },
        [&](const auto& c) { return c.Left() - W; }, [&](double c, double t) { return c < t && c > L; });
    if (!IsExtending(key, button)) {
        box.setLeft(t);
        return;
    }
    box.setWidth(AtLeastMinimumWidth(form, t - L + W));
    RedrawExtended(form, lidx);
}

// Works as JumpBoxxUp does, turned sideways: a box at 300 of width 100 with a neighbour ending at
// 120 moves to 120, or stretches to a width of 280 with its right edge still at 400.
void JumpBoxxLeft(core::BaseForm& form, int lidx, const QString& key, int button)
{
    if (!HasChain(form))
        return;
    forms::PictureBox& box = form.Boxx[lidx];
    const double L = box.Left();
    const double t = JumpTarget(
        form, 0, [&](const auto& c) { return BoxxesOverlapV(box, c); },
        [](const auto& c) { return c.Left() + c.Width(); }, [&](double c, double t) { return c > t && c < L; });
    if (!IsExtending(key, button)) {
        box.setLeft(t);
        return;
    }
    const double right = L + box.Width();
    box.setWidth(AtLeastMinimumWidth(form, right - t));
    RedrawExtended(form, lidx);
    box.setLeft(std::min(t, right - box.Width()));
}

void Boxx_DblClick(core::BaseForm& form, int lidx)
{
    engine::ClearMouseDownObject(form);
    forms::PictureBox& box = form.Boxx[lidx];
    // Hidden while it jumps, the box gives up the keyboard; the arrow keys
    // still move it afterwards.
    const bool focused = form.app().focusControl() == &box;
    box.setVisible(false);
    engine::ClearMouseDown(form);
    // Zones run clockwise from the upper left corner, 1, to the left edge, 8. Corners take part in
    // two jumps: zone 1 goes left and then up, and the second jump tests overlap from the new
    // position. Other values cause no jump.
    const int zone = form.BoxxEdgeZone;
    if (zone == 1 || zone == 7 || zone == 8)
        JumpBoxxLeft(form, lidx, form.LastKey, form.PendingClickJob);
    if (zone >= 3 && zone <= 5)
        JumpBoxxRight(form, lidx, form.LastKey, form.PendingClickJob);
    if (zone >= 1 && zone <= 3)
        JumpBoxxUp(form, lidx, form.LastKey, form.PendingClickJob);
    if (zone >= 5 && zone <= 7)
        JumpBoxxDown(form, lidx, form.LastKey, form.PendingClickJob);
    // Cleared only after the jumps have read it, so that a held Shift does not carry over to the
    // next double click.
    form.LastKey.clear();
    box.setVisible(true);
    if (focused)
        FocusBoxx(form, lidx);
    core::SetTimerBCOn(form);
    ShapeMove(form, lidx);
}

// Alt alone moves the box by its own width or height; other states of the modifier keys move it by
// a step. Neither neighbours nor the edges of the area stop it.
void Boxx_KeyDown(core::BaseForm& form, int lidx, int KeyCode, int Shift)
{
    if (core::IsItemFindBoxx(form, lidx))
        return;
    form.LastKey = KeyCode == forms::vbKeyShift ? QStringLiteral("shift") : QString::number(KeyCode);
    forms::PictureBox& box = form.Boxx[lidx];
    const bool alt = Shift == forms::vbAltMask;
    // One pixel without a modifier, 1 + 6 = 7 with Shift (mask 1) and 1 + 12 = 13 with Ctrl (mask
    // 2).
    const double step = forms::Px() + 6 * Shift * forms::Px();
    switch (KeyCode) {
    case forms::vbKeyLeft:
        box.setLeft(box.Left() - (alt ? box.Width() : step));
        break;
    case forms::vbKeyUp:
        box.setTop(box.Top() - (alt ? box.Height() : step));
        break;
    case forms::vbKeyRight:
        box.setLeft(box.Left() + (alt ? box.Width() : step));
        break;
    case forms::vbKeyDown:
        box.setTop(box.Top() + (alt ? box.Height() : step));
        break;
    default:
        break;
    }
}

// The release of any key ends the stretching mode, not just that of Shift.
void Boxx_KeyUp(core::BaseForm& form) { form.LastKey.clear(); }

} // namespace boxes
