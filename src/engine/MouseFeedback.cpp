/*
 * Shows a press by moving a button's controls one pixel down and right and back again, and decides
 * when a held press has become a drag. All its state sits in the form, so it follows one press at
 * a time. ReleaseButton restores the positions that PressButton saved by argument order, so both
 * need the same controls in the same order. DragOrNot measures from the point SetMouseDownXY
 * stored and hands over to BeginDrag, which replaces that point with the grab point. Separately,
 * CheckRunOnce tells whether a hover target was already handled.
 */
#include "engine/Engine.h"

#include "engine/HoverBorder.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"
#include "core/NumberText.h"

#include "forms/App.h"
#include "forms/DragManager.h"
#include "forms/InputRouter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

using forms::Px;
const QString NewBoxIcon = QStringLiteral("ppIconn");

// Members of a control array share one name, so the index is appended: member 12 of ButtTray gives
// "ButtTray12". MPsizer is keyed by name alone, so a press on one member also matches the others.
QString PressKey(const forms::Control& obj)
{
    if (core::IfArrayObject(obj) && obj.Name() != QLatin1String("MPsizer"))
        return obj.Name() + QString::number(obj.Index());
    return obj.Name();
}

// A coordinate as a 16-bit integer: halves to even, held within the range.
double ToInt16(double v)
{
    // NaN has to be caught first, because it passes through both nearbyint and clamp unchanged.
    if (std::isnan(v))
        return 0;
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4; 40000 is held at 32767.
    return std::clamp(std::nearbyint(v), double(std::numeric_limits<qint16>::min()),
                      double(std::numeric_limits<qint16>::max()));
}

void Shift(forms::Control& obj) { obj.Move(obj.Left() + Px(), obj.Top() + Px()); }

} // namespace

void GetButtonOlds(core::BaseForm& form, forms::Control* object1, forms::Control* object2, forms::Control* object3,
                   forms::Control* object4)
{
    const std::array<forms::Control*, 4> parts{object1, object2, object3, object4};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // An absent control stores 0, so its slot never keeps a position from an earlier press.
        form.PressOldTops[i] = parts[i] ? parts[i]->Top() : 0;
        form.PressOldLefts[i] = parts[i] ? parts[i]->Left() : 0;
    }
}

void PressButton(core::BaseForm& form, forms::Control* object1, forms::Control* object2, forms::Control* object3,
                 forms::Control* object4)
{
    if (!object1)
        return;
    // The positions must be saved before the first Shift, or the release would restore the shifted
    // ones.
    GetButtonOlds(form, object1, object2, object3, object4);
    if (object1->Visible())
        Shift(*object1);
    // Skipping parts that bear object1's name also keeps a control passed in two places from
    // moving twice.
    for (forms::Control* part : {object2, object3, object4})
        if (part && part->Name() != object1->Name())
            Shift(*part);
    if (object1->Name() != NewBoxIcon)
        PressButtonC(form);
}

void ReleaseButton(core::BaseForm& form, forms::Control* object1, forms::Control* object2, forms::Control* object3,
                   forms::Control* object4)
{
    if (!object1)
        return;
    if (object1->Visible())
        object1->Move(form.PressOldLefts[0], form.PressOldTops[0]);
    const std::array<forms::Control*, 3> others{object2, object3, object4};
    // Slot 0 belongs to object1, so others[i] was saved in slot i + 1.
    for (std::size_t i = 0; i < others.size(); ++i)
        if (others[i] && others[i]->Name() != object1->Name())
            others[i]->Move(form.PressOldLefts[i + 1], form.PressOldTops[i + 1]);
    if (object1->Name() != NewBoxIcon)
        ReleaseButtonC(form);
}

void PressButtonC(core::BaseForm& form) { ShadeHoverBorder(form, form.butbord[4].container()->BackColor(), true); }

void ReleaseButtonC(core::BaseForm& form)
{
    ShadeHoverBorder(form, form.butbord[4].container()->BackColor(), false);
    core::SetObjectVis(form.divider, false);
}

bool DragOrNot(core::BaseForm& form, forms::Control& obj, int Button, int /*Shift*/, double X, double Y)
{
    SetDragDistance(form, ToInt16(X), ToInt16(Y));
    // More than two pixels along either axis is enough to drag. The distances in the form are
    // updated even when the answer is no.
    if (Button != 1 || (form.DragDistY <= Px(2) && form.DragDistX <= Px(2)))
        return false;

    // A held press that became a drag never turns into renaming.
    form.TimerBut.setEnabled(false);
    form.TimerComp.setEnabled(false);

    // The new-box preview is dragged as the kind of box a drop makes.
    if (&obj == &form.ppIconn)
        obj.setDragIcon(form.BoxIcon[core::IsCurrentBoxxEmptyOrAction(form) ? 1 : 2].Picture());
    BeginDrag(form, obj);

    if (obj.Name() == QLatin1String("ButtTray") && core::IfArrayObject(obj)) {
        const int bidx = obj.Index();
        // The saved positions go by slot, so this order of icon, DT, nickname and full name has to
        // match the one used for the press.
        ReleaseButton(form, form.ButtIcon.find(bidx), form.ButtDT.find(bidx), form.ButtNickname.find(bidx),
                      form.ButtFullname.find(bidx));
        if (forms::Control* icon = form.ButtIcon.find(bidx))
            icon->Refresh();
    }
    return true;
}

void BeginDrag(core::BaseForm& form, forms::Control& obj)
{
    // The drag has to be started before its grab offset is read on the next line.
    obj.Drag(forms::vbBeginDrag);
    const QPointF grab = obj.toScale(form.app().drag().grabOffset());
    form.MouseDownX = grab.x();
    form.MouseDownY = grab.y();
    CopyMouseDownPoint(form);
    // Every end of the drag switches both on again (ConnectTimers).
    core::SetTimerAAEnabled(form.TimerAA, false);
    form.TimerDate.setEnabled(false);
}

// A text key is kept rather than a pointer, so nothing dangles if the control is removed before
// the mouse comes up.
void SetMouseDownObject(core::BaseForm& form, const forms::Control& obj) { form.MouseDownObject = PressKey(obj); }

bool IsMouseDownObject(const core::BaseForm& form, const forms::Control& obj)
{
    return PressKey(obj) == form.MouseDownObject;
}

void ClearMouseDownObject(core::BaseForm& form) { form.MouseDownObject.clear(); }

bool WasPressed(forms::Control& obj)
{
    if (core::Val(obj.Tag) != 1)
        return false;
    obj.Tag = QStringLiteral("0");
    return true;
}

void SetMouseDownXY(core::BaseForm& form, double X, double Y)
{
    form.MouseIsDown = true;
    form.MouseDownX = X;
    form.MouseDownY = Y;
}

void SetDragDistance(core::BaseForm& form, double X, double Y)
{
    form.DragDistX = std::abs(X - form.MouseDownX);
    form.DragDistY = std::abs(Y - form.MouseDownY);
}

// ClearMouseDown zeroes the mouse-down point but leaves this copy alone, so the grab point
// outlasts the press.
void CopyMouseDownPoint(core::BaseForm& form)
{
    form.GrabX = form.MouseDownX;
    form.GrabY = form.MouseDownY;
}

void SetListMouseDownXY(core::BaseForm& form, double X, int Y)
{
    form.MouseIsDown = true;
    form.ListDownX = X;
    form.ListDownY = Y;
}

void ClearMouseDown(core::BaseForm& form)
{
    form.MouseIsDown = false;
    form.ListDownX = 0;
    form.ListDownY = 0;
    form.MouseDownX = 0;
    form.MouseDownY = 0;
}

bool CheckRunOnce(core::BaseForm& form, const QString& token)
{
    // The token holds while the pointer stays with its target: a place in
    // between that keeps no token (the page heading, the InfoBar) voids it,
    // so the target's work and hint come back with the pointer.
    const std::uint64_t entry = form.app().input().hoverEntries();
    // With a stored entry count of 7, the same token at 7 or 8 is a repeat, and at 9 it counts as
    // new. Token and count are stored either way.
    const bool same = token == form.RunOnce && entry - form.RunOnceEntry <= 1;
    form.RunOnce = token;
    form.RunOnceEntry = entry;
    return same;
}

void ResetRunOnce(core::BaseForm& form) { form.RunOnce.clear(); }

} // namespace engine
