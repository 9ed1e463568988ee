/*
 * Runs the button that adds a box, either an empty one or a clone of the current box. The mode is
 * kept in the Tag of BoxIcon[1]: a secondary release toggles it and a primary release creates the
 * box accordingly. Moving over the button shows a preview icon in one of nine grid cells and a
 * hint that depends on the current box. A press that turns into a drag ends the pressed look and
 * leaves the preview alone.
 */
#include "BoxxEvents.h"

#include "boxes/BoxxPlacement.h"
#include "core/BoxxModel.h"

#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "window/Window.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"

namespace boxes {

namespace {

QString GetCloneBoxxHint() { return QStringLiteral(" / Drag and drop to create a Clone Box Button."); }

void PressLook(core::BaseForm& form)
{
    engine::PressButton(form, &form.ppIconn, &form.ppicong, &form.ppIconn, &form.ppIconn);
    window::DrawNewBoxxButDown(form);
}

// Undoes PressLook in reverse order: the drawing first, then the button's state.
void ReleaseLook(core::BaseForm& form)
{
    window::DrawNewBoxxButUp(form);
    engine::ReleaseButton(form, &form.ppIconn, &form.ppicong, &form.ppIconn, &form.ppIconn);
}

// Pointer moves within one grid cell give the same position again, so the control is then left
// untouched.
void SetLeftTopIfChanged(forms::Control& obj, double Left, double Top)
{
    if (obj.Left() != Left)
        obj.setLeft(Left);
    if (obj.Top() != Top)
        obj.setTop(Top);
}

// The preview jumps to the grid cell under the pointer; on a grid line it
// stays where it was in that direction.
void PlacePreview(core::BaseForm& form, double X, double Y)
{
    // Both directions are measured from the button's width, less 4 pixels. With a span of 90, an X
    // between gx1 and gx2 gives int(90 / 3) = 30, and one beyond gx2 gives 60.3 before snapping.
    // An X equal to gx1 meets none of the three tests and keeps the old left.
    forms::Image& preview = form.ppIconn;
    const double span = form.NewBoxxBut.Width() - forms::Px(4);
    double left = preview.Left();
    double top = preview.Top();
    const double gx1 = NewBoxxButGridX1(form), gx2 = NewBoxxButGridX2(form);
    const double gy1 = NewBoxxButGridY1(form), gy2 = NewBoxxButGridY2(form);
    if (X < gx1)
        left = 0;
    else if (gx1 < X && X < gx2)
        left = int(span / 3);
    else if (X > gx2)
        left = core::SnapToPixels(0.67 * span);
    if (Y < gy1)
        top = 0;
    else if (gy1 < Y && Y < gy2)
        top = core::SnapToPixels(span / 3);
    else if (Y > gy2)
        top = core::SnapToPixels(0.67 * span);
    SetLeftTopIfChanged(preview, left, top);
}

QString NewBoxxButHint(const core::BaseForm& form)
{
    // Without a current box there is nothing to clone, so this case comes first and leaves out the
    // clone hint.
    const forms::PictureBox* current = form.Boxx.find(core::CurrentBoxx(form));
    if (!current)
        return QStringLiteral("Press with primary button to add an empty box.");
    if (current->Tag.toInt() == core::KindEmpty)
        return QStringLiteral("Press with primary button to add an empty box. The Box Section will expand as needed") +
               GetCloneBoxxHint();
    return QStringLiteral("Press with primary button to add a box / Press with secondary mouse button to toggle "
                          "between clone and empty modes") +
           GetCloneBoxxHint();
}

void SetMode(core::BaseForm& form, bool empty)
{
    // The Tag and the picture must change together: the Tag decides what a release creates, the
    // picture shows it to the user.
    form.BoxIcon[1].Tag = empty ? QStringLiteral("1") : QStringLiteral("0");
    form.ppIconn.setPicture(form.BoxIcon[empty ? 1 : 2].Picture());
}

} // namespace

// A Tag that holds no number reads as 0 and so means clone mode.
bool IsNewBoxxButEmptyMode(const core::BaseForm& form) { return form.BoxIcon[1].Tag.toDouble() == 1; }

void SetNewBoxxButIcons(core::BaseForm& form)
{
    if (!form.Boxx.exists(core::CurrentBoxx(form)))
        return;
    // For a box that can be cloned only the second icon changes. The mode stays as it was, so an
    // empty mode forced by an earlier box lasts until it is toggled.
    if (!core::IsCurrentBoxxEmptyOrAction(form)) {
        form.ppicong.setPicture(form.BoxIconC[2].Picture());
        return;
    }
    form.ppicong.setPicture(form.BoxIconC[1].Picture());
    SetMode(form, true);
}

void NewBoxxBut_MouseDown(core::BaseForm& form, int Button, int, double X, double Y)
{
    engine::SetMouseDownXY(form, X, Y);
    if (Button != 2)
        PressLook(form);
}

void NewBoxxBut_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y)
{
    // DragOrNot is asked only when the press began on this button's icon; once it reports a drag,
    // hint and preview are skipped.
    if (engine::IsMouseDownObject(form, form.ppIconn)) {
        if (engine::DragOrNot(form, form.ppIconn, Button, Shift, X, Y)) {
            ReleaseLook(form);
            return;
        }
    }
    core::SetObjectVis(form.Floater, false);
    core::SetPointer(form, 1);
    infobar::SetMainTitle(form, NewBoxxButHint(form));
    // Only ppIconn is tested, so the two icons have to be shown and hidden together.
    if (!form.ppIconn.Visible()) {
        form.ppIconn.setVisible(true);
        form.ppicong.setVisible(true);
    }
    PlacePreview(form, X, Y);
    engine::HideHoverBorder(form);
}

void NewBoxxBut_MouseUp(core::BaseForm& form, int Button, int, double X, double Y)
{
    if (Button == 2) {
        // Clone mode always turns to empty. Empty mode turns to clone only if the current box is
        // neither empty nor an action box; otherwise it stays empty.
        SetMode(form, !IsNewBoxxButEmptyMode(form) || core::IsCurrentBoxxEmptyOrAction(form));
        return;
    }
    // Comes before the check for a full chain, so the button rises even when no box is made.
    ReleaseLook(form);
    if (IsBoxxChainFull(form))
        return;
    // Kind and title are read from the box current before the creation; the new box becomes
    // current only afterwards, through NewBoxxIdx.
    const int current = core::CurrentBoxx(form);
    const bool empty = IsNewBoxxButEmptyMode(form);
    double left = X, top = Y, width = 0, height = 0;
    CreateBoxx(form, left, top, width, height, empty ? core::KindEmpty : core::BoxxKindOf(form, current),
               empty ? QStringLiteral("Empty Box") : form.BoxxTitleText[current].Tag, false);
    SetCurrentBoxx(form, form.NewBoxxIdx);
}

} // namespace boxes
