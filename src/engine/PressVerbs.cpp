/*
 * Steps that a chain walk runs for a member or once after its last one, sharing state through the
 * LoopCall: the form, the verb and the stop flag. A press is made by calling the button's own
 * mouse handlers, down then up. The remembering verb and its after-step meet in zipT, where Tag
 * carries the button index as text and TagKind the tag of its icon.
 */
#include "engine/PressVerbs.h"

#include "engine/ActionLoop.h"
#include "engine/GroupRule.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/NumberText.h"
#include "pages/Pages.h"
#include "window/Window.h"

namespace engine {

namespace {

void Press(core::BaseForm& form, int i)
{
    buttons::ButtTray_MouseDown(form, i, 1, 0, 0, 0);
    buttons::ButtTray_MouseUp(form, i, 1, 0, 0, 0);
}

bool IsLiveActive(const core::BaseForm& form, int i)
{
    return core::IsActiveButton(form, i) && form.Runners.IsActive(buttons::GetButtonWindow(form, i));
}

} // namespace

void ActivateMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (core::IsButtStrip(form, i)) {
        ActionLoop(form, form.ButtStrip[i].Tag, call.verb);
        return;
    }
    if (core::IsActiveButton(form, i) || core::IsPageMarkerButton(form, i))
        return;
    Press(form, i);
}

void AfterActivate(LoopCall& call)
{
    core::BaseForm& form = call.form;
    if (forms::PictureBox* tray = form.SidePanelTray.find(core::GetCurrentPage(form))) {
        window::SetScrollArrows(form, *tray);
        tray->Refresh();
    }
}

void GroupActionPress(LoopCall& call, int i)
{
    // The test comes before the press, so the member that ends the group is not pressed itself.
    if (!EndsGroup(call, i))
        Press(call.form, i);
}

void PressFirstActive(LoopCall& call, int i)
{
    if (!IsLiveActive(call.form, i))
        return;
    Press(call.form, i);
    call.stop = true;
}

void RememberLiveActive(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (!IsLiveActive(form, i))
        return;
    // Later matches overwrite earlier ones: if 4 and then 9 are live, Tag ends as "9".
    form.zipT.Tag = QString::number(i);
    form.zipT.TagKind = form.ButtIcon[i].Tag;
}

void PressRememberedActive(LoopCall& call)
{
    core::BaseForm& form = call.form;
    if (form.zipT.Tag.isEmpty() || core::Val(form.zipT.Tag) <= 0)
        return;
    // An index of 0 means no button was found; nothing is pressed, yet the memory is still cleared
    // below.
    if (const int i = window::ZipLineButton(form, form.zipT))
        Press(form, i);
    form.zipT.Tag.clear();
    form.zipT.TagKind.clear();
}

} // namespace engine
