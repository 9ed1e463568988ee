/*
 * Refreshes, raises, closes or resizes the active buttons of a chain, one member per call, as
 * steps ActionLoop runs. The LoopCall carries the form, the verb and a step count between them.
 * Refreshing and raising start ActionLoop again on a Button Strip's own chain, with a LoopCall of
 * its own.
 */
#include "engine/ActiveVerbs.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "engine/ActionLoop.h"

namespace engine {

// Each refresh that returns true adds one to call.step, which AfterRefreshButtons reads. Counts
// from a strip's nested run stay in that run's LoopCall.
void RefreshButtonsMember(LoopCall& call, int i)
{
    // The walk passes over only members that vanished since it began, so an index that was never
    // loaded still arrives here and must be tested.
    core::BaseForm& form = call.form;
    if (!form.ButtTray.exists(i))
        return;
    if (core::IsButtStrip(form, i) && form.ButtStrip.exists(i))
        ActionLoop(form, form.ButtStrip[i].Tag, call.verb);
    else if (core::IsActiveButton(form, i) && buttons::RefreshActiveButtLeavingStack(form, i))
        ++call.step;
}

void AfterRefreshButtons(LoopCall& call)
{
    // However many windows went, the stack is closed up once.
    if (call.step > 0)
        buttons::RestackActiveButtons(call.form);
}

void RemoveOldActivesMember(LoopCall& call, int i)
{
    if (call.form.ButtTray.exists(i))
        buttons::RemoveOldActiveButt(call.form, i);
}

void ShowSPActivesMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (core::IsButtStrip(form, i) && form.ButtStrip.exists(i)) {
        ActionLoop(form, form.ButtStrip[i].Tag, call.verb);
        return;
    }
    if (!core::IsActiveButton(form, i))
        return;
    const platform::WindowId id = buttons::GetButtonWindow(form, i);
    for (int n = 0; n < 3; ++n)
        form.Runners.BringForward(id);
}

void CloseActivesMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (!core::IsActiveButton(form, i))
        return;
    const platform::WindowId id = buttons::GetButtonWindow(form, i);
    // Ids are reused: only a window the tracker still lists is asked.
    if (!form.Runners.IsActive(id))
        return;
    form.os().windows->close(id);
    // Tested after the close request, so a button whose icon is gone by then is not raised.
    if (form.ButtIcon.exists(i))
        form.Runners.BringForward(id);
}

void ClearHoverBidx(LoopCall& call) { call.form.HoverBidx = 0; }

void SetDTSmallMember(LoopCall& call, int i)
{
    if (core::IsActiveButton(call.form, i))
        buttons::SetButtDTSmall(call.form, i);
}

void SetDTLargeMember(LoopCall& call, int i)
{
    if (core::IsActiveButton(call.form, i))
        buttons::SetButtDTLarge(call.form, i);
}

} // namespace engine
