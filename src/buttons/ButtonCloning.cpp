/*
 * Duplicates a button: loads controls at a free index for the class in the source's Tag, then
 * copies the kind and names onto them.
 */
#include "buttons/Buttons.h"

#include "buttons/Nicknames.h"
#include "core/BaseForm.h"
#include "core/IndexAllocation.h"
#include "core/NumberText.h"

namespace buttons {

void CloneButton(core::BaseForm& form, int Index)
{
    form.NewBidx = core::NextAvl(form.ButtTray, form.MaxBidx);
    const int bidx = form.NewBidx;
    LoadButton(form, bidx, core::ValInt16(form.ButtTray[Index].Tag), QString());
    form.ButtIcon[bidx].Tag = form.ButtIcon[Index].Tag;
    // A source without a nickname label passes on neither name.
    if (const forms::Label* nick = form.ButtNickname.find(Index)) {
        SetButtonNickname(form, bidx, nick->Tag);
        form.ButtNickname[bidx].setToolTipText(nick->ToolTipText());
        SetButtonFullname(form, bidx, form.ButtFullname[Index].Tag);
    }
}

} // namespace buttons
