/*
 * Adds page-file records for the buttons and boxes of a chain, walking a strip's members with the
 * same verb so that they directly follow the strip's own record.
 */
#include "engine/PageSaveVerbs.h"

#include "engine/Engine.h"

#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "lifecycle/Lifecycle.h"

namespace engine {

void PageButtonSaveMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (!form.ButtTray.exists(i))
        return;
    lifecycle::AddPageButtonRecord(form, i);
    if (core::IsButtStrip(form, i) && form.ButtStrip.exists(i))
        ActionLoop(form, form.ButtStrip[i].Tag, call.verb);
}

void PageBoxxSaveMember(LoopCall& call, int i) { lifecycle::AddPageBoxxRecord(call.form, i); }

} // namespace engine
