#include "engine/ActiveVerbs.h"

#include "buttons/ActiveUpkeep.h"
#include "buttons/ButtonLayout.h"
#include "buttons/ButtonModel.h"
#include "core/BaseForm.h"
#include "engine/ActionLoop.h"

namespace engine {

void RefreshButtonsMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (!form.ButtTray.exists(i))
        return;
    if (buttons::IsButtStrip(form, i) && form.ButtStrip.exists(i))
        ActionLoop(form, form.ButtStrip[i].Tag, call.verb);
    else if (buttons::IsActiveButton(form, i))
        buttons::RefreshActiveButt(form, i);
}

void RemoveOldActivesMember(LoopCall& call, int i)
{
    if (call.form.ButtTray.exists(i))
        buttons::RemoveOldActiveButt(call.form, i);
}

void SetDTSmallMember(LoopCall& call, int i)
{
    if (buttons::IsActiveButton(call.form, i))
        buttons::SetButtDTSmall(call.form, i);
}

void SetDTLargeMember(LoopCall& call, int i)
{
    if (buttons::IsActiveButton(call.form, i))
        buttons::SetButtDTLarge(call.form, i);
}

} // namespace engine
