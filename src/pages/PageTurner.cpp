/*
 * Turns to a page by a forced ShowPage and a button refresh, and lays out the turner's two arrows
 * from the PageTurner's size.
 */
#include "pages/PageTurner.h"

#include "pages/Pages.h"

#include "PageShow.h"
#include "PageTurner.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "engine/Engine.h"

#include "forms/Image.h"
#include "forms/PictureBox.h"
#include "forms/Units.h"

namespace pages {

namespace {

using forms::Px;

} // namespace

void TurnToPage(core::BaseForm& form, int n)
{
    // The page turned to gets the widths it needs, not those of the page
    // that was on screen.
    ShowPage(form, n, true, false);
    // ShowPage returns early for a page that is not loaded; these two calls run even then.
    engine::ReleaseButtonC(form);
    RefreshAllBoxxButtons(form);
}

void SizePageTurnerArrows(core::BaseForm& form)
{
    core::SetObjectWidth(form.Comp_prev, form.PageTurner.Width() / 2 - Px(2));
    core::SetObjectHeight(form.Comp_prev, form.PageTurner.Height() - Px(3));
    // Comp_prev is sized first because Comp_nex is derived from it: a 40-pixel turner gives widths
    // 18 and 17, 2 pixels apart.
    core::SetObjectHeight(form.Comp_nex, form.Comp_prev.Height());
    core::SetObjectLeft(form.Comp_nex, form.Comp_prev.Left() + form.Comp_prev.Width() + Px(2));
    core::SetObjectWidth(form.Comp_nex, form.Comp_prev.Width() - Px());
}

void CentreTurnerArrow(forms::PictureBox& arrow, forms::Image& picture)
{
    // A picture larger than its arrow gets negative offsets and overhangs both sides equally.
    picture.Move((arrow.Width() - picture.Width()) / 2, (arrow.Height() - picture.Height()) / 2);
}

} // namespace pages
