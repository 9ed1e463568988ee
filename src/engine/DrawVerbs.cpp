/*
 * Switches persistent drawing, redraws, and shows or hides the boxes and buttons of a chain, one
 * member per call. Controls are mostly indexed without an exists test; a run-time error raised
 * here ends the walk, and ActionLoop then repairs the chain.
 */
#include "engine/DrawVerbs.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"
#include "window/Window.h"

namespace engine {

void BoxxAutoDrawOn(LoopCall& call, int i)
{
    forms::PictureBox& bar = call.form.BoxxMenuBar_base[i];
    // Set before drawing, so the bevel goes into the persistent image and not just onto the
    // screen.
    bar.AutoRedraw = true;
    window::DrawBevel(bar);
}

void BoxxAutoDrawOff(LoopCall& call, int i) { call.form.BoxxMenuBar_base[i].AutoRedraw = false; }

void ButtonAutoRedrawOn(LoopCall& call, int i)
{
    forms::PictureBox& icon = call.form.ButtIcon[i];
    icon.AutoRedraw = true;
    // Makes what has been drawn so far the background picture, so that clearing the drawing later
    // does not lose it.
    icon.setPicture(icon.Image());
    icon.Refresh();
}

void ButtonAutoRedrawOff(LoopCall& call, int i)
{
    call.form.ButtTray[i].AutoRedraw = false;
    call.form.ButtIcon[i].AutoRedraw = false;
}

void DrawBevelMember(LoopCall& call, int i)
{
    if (!core::IsFancyButton(call.form, i) && !core::IsButtStrip(call.form, i))
        window::DrawBevel(call.form.ButtTray[i]);
}

void RedrawBoxxesMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    forms::PictureBox& box = form.Boxx[i];
    // Both sizes are settled before DrawBoxx, so the drawing fits the final box; a box without a
    // border is corrected but not redrawn.
    box.setWidth(core::GetSafeValue(box.Width(), boxes::GetDefaultBoxxWidth(form), 0));
    box.setHeight(core::GetSafeValue(box.Height(), boxes::GetCompressedBoxxHeight(form), 0));
    if (box.BorderStyle() != 0)
        boxes::DrawBoxx(form, i, core::BoxxKindOf(form, i), false);
}

void FixHiddenBoxxesMember(LoopCall& call, int i) { boxes::FixHiddenBoxx(call.form, i); }

void SetBoxxVisOnMember(LoopCall& call, int i)
{
    core::SetObjectVis(call.form.Boxx[i], true);
    boxes::RefreshBoxxTop(call.form, i);
}

void SetButVisOnMember(LoopCall& call, int i)
{
    if (!core::IsPageMarkerButton(call.form, i))
        call.form.ButtTray[i].setVisible(true);
}

void SetButVisOffMember(LoopCall& call, int i)
{
    // The same test as when showing, so neither verb changes a page marker's visibility.
    if (!core::IsPageMarkerButton(call.form, i))
        call.form.ButtTray[i].setVisible(false);
}

} // namespace engine
