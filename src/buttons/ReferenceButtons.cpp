#include "buttons/ReferenceButtons.h"

#include "boxes/Boxes.h"
#include "buttons/Nicknames.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/NumberText.h"
#include "core/PageLookup.h"
#include "core/PathHelpers.h"
#include "engine/Engine.h"
#include "window/Window.h"

namespace buttons {

namespace {

// Element 0 is a template, never a page or a box.
int Target(const core::BaseForm& form, int bidx) { return core::ValInt16(form.ButtIcon[bidx].Tag); }

} // namespace

void RefreshPageButton(core::BaseForm& form, int bidx)
{
    if (!IsPageButton(form, bidx))
        return;
    const int p = Target(form, bidx);
    if (p < 1 || !form.SidePanelTray.exists(p)) {
        engine::RemoveButton(form, bidx, 1, false);
        return;
    }
    form.ButtIcon[bidx].Cls();
    engine::FunctionLoop(form, form.SidePanelTray[p].Tag, QStringLiteral("DRAWPAGEBUTTONS"), bidx);
    if (!IsRenamedPageOrBoxxButton(form, bidx))
        SetButtonNickname(form, bidx, form.PageMenuItemText[p].Caption());
    if (form.BoxxArea.exists(p))
        engine::FunctionLoop(form, form.BoxxArea[p].Tag, QStringLiteral("DRAWPAGEBOXXES"), bidx);
}

void RefreshBoxxButton(core::BaseForm& form, int bidx)
{
    if (!IsBoxxButton(form, bidx))
        return;
    const int b = Target(form, bidx);
    if (b < 1 || !form.Boxx.exists(b)) {
        engine::RemoveButton(form, bidx, 1, false);
        return;
    }
    if (!IsRenamedPageOrBoxxButton(form, bidx))
        SetBoxxButtonNick(form, bidx, b);
    // Whether pressing the button will return its box or extend it.
    const forms::Container* area = form.Boxx[b].container();
    const bool returns = !window::IsSPAtFullWidth(form) && area && area->Index() == core::GetCurrentPage(form) &&
                         boxes::IsBoxxFullyExtended(form, b);
    form.ButtDT[bidx].setPicture(returns ? form.ret_pic.Picture() : form.ext_pic.Picture());
}

QString GetBoxxButtonName(const core::BaseForm& form, int lidx)
{
    const QString& root = form.BoxxTitleText[lidx].Tag;
    if (root == u"Fancy Buttons" || core::Val(form.Boxx[lidx].Tag) != 0)
        return root;
    return core::ParentString(root);
}

void SetBoxxButtonNick(core::BaseForm& form, int bidx, int lidx)
{
    SetButtonNickname(form, bidx, GetBoxxButtonName(form, lidx));
}

QString GetBoxxCloneButtonName(const core::BaseForm& form, int bidx, int lidx)
{
    const QString source = lidx != 0 ? form.BoxxTitleText[lidx].Tag : form.ButtFullname[bidx].Tag;
    return QStringLiteral("New ") + core::ParentString(source) + QStringLiteral(" box");
}

void SetBoxxCloneButtonNick(core::BaseForm& form, int bidx)
{
    SetButtonNickname(form, bidx, GetBoxxCloneButtonName(form, bidx, 0));
}

} // namespace buttons
