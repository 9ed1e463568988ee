#include "engine/RefreshVerbs.h"

#include "engine/ActionLoop.h"
#include "engine/HoverBorder.h"

#include "buttons/ButtonModel.h"
#include "buttons/ButtonResize.h"
#include "buttons/DateTimeText.h"
#include "buttons/Nicknames.h"
#include "buttons/ReferenceButtons.h"
#include "core/BaseForm.h"
#include "pages/PageOrder.h"

namespace engine {

namespace {

// Skips a member removed earlier in the walk; a strip gets the same verb.
template <class Refresher>
void RefreshOrDescend(LoopCall& call, int i, Refresher refresh)
{
    core::BaseForm& form = call.form;
    if (!form.ButtTray.exists(i))
        return;
    refresh(form, i);
    if (form.ButtTray.exists(i) && buttons::IsButtStrip(form, i) && form.ButtStrip.exists(i))
        ActionLoop(form, form.ButtStrip[i].Tag, call.verb);
}

} // namespace

void ClocksMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (form.ButtTray.exists(i) && buttons::IsFancyButton(form, i) && buttons::IsDateTimeButt(form, i))
        buttons::SetDateTimeText(form, i);
}

void RefreshPageButtonsMember(LoopCall& call, int i) { RefreshOrDescend(call, i, buttons::RefreshPageButton); }

void RefreshBoxxButtonsMember(LoopCall& call, int i) { RefreshOrDescend(call, i, buttons::RefreshBoxxButton); }

void HideHoverBorderFirst(LoopCall& call) { SetHoverBorderVis(call.form, false); }

void RefreshButtonBordersMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    forms::PictureBox& tray = form.ButtTray[i];
    PlaceButtonBorder(form, form.butbord, tray);
    PlaceHoverBorder(form, tray, true);
    buttons::ButtTray_Resize(form, i);
    if (forms::PictureBox* icon = form.ButtIcon.find(i))
        icon->Refresh();
    if (buttons::IsFancyButton(form, i) && buttons::IsDateTimeButt(form, i) && tray.container() &&
        tray.container()->Name() != u"SidePanelTray") {
        forms::Label& nick = form.ButtNickname[i];
        nick.Move(0, nick.Top(), tray.Width());
    }
    if (buttons::IsButtStrip(form, i) && form.ButtStrip.exists(i)) {
        ActionLoop(form, form.ButtStrip[i].Tag, QStringLiteral("HIDESTRIPNICKS"));
        buttons::PlaceNickname(form, i);
    }
}

void RepaintViewTrays(LoopCall& call)
{
    core::BaseForm& form = call.form;
    if (forms::PictureBox* page = form.SidePanelTray.find(pages::GetCurrentPage(form)))
        page->Refresh();
    form.AllActiveTray.Refresh();
    form.AllStoredTray.Refresh();
}

} // namespace engine
