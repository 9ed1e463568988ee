/*
 * Brings buttons and boxes up to date during a chain walk, one member at a time, with steps before
 * or after the walk where the whole view is concerned. A refresh can remove the very member it
 * works on, so existence is tested around it. Strips are handled by starting a nested walk over
 * the strip's own chain, held in its ButtStrip Tag. Boxes are told apart by their kind number, and
 * a box that is closed sets the stop flag.
 */
#include "engine/RefreshVerbs.h"

#include "engine/ActionLoop.h"
#include "engine/HoverBorder.h"

#include "actions/Actions.h"
#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/ChainScan.h"
#include "core/FileExistence.h"
#include "pages/Pages.h"

namespace engine {

namespace {

// Skips a member removed earlier in the walk; a strip gets the same verb
// when it holds a button of the class the refresher acts on.
template <class Refresher>
void RefreshOrDescend(LoopCall& call, int i, Refresher refresh, bool (*refreshed)(const core::BaseForm&, int))
{
    core::BaseForm& form = call.form;
    if (!form.ButtTray.exists(i))
        return;
    refresh(form, i);
    // The refresh may have removed the button, so it is looked for again before its strip is read.
    // The nested walk starts only if the strip's chain holds a button of the refreshed class.
    if (form.ButtTray.exists(i) && core::IsButtStrip(form, i) && form.ButtStrip.exists(i) &&
        core::ChainHoldsButton(form, form.ButtStrip[i].Tag, refreshed, true))
        ActionLoop(form, form.ButtStrip[i].Tag, call.verb);
}

bool IsListableFolderBoxx(const core::BaseForm& form, int i)
{
    // The cheap tests come first: the disk is asked only for a box of kind 0 whose Filter is
    // loaded.
    return core::BoxxKindOf(form, i) == 0 && form.Filter.exists(i) &&
           core::DoesFileReallyExist(*form.os().files, form.BoxxTitleText[i].Tag);
}

bool ServesOneButton(const core::BaseForm& form, int i)
{
    return actions::IsSABForTextBlock(form, i) || actions::IsSABForBoxxButton(form, i) ||
           actions::IsSABForBoxxCloneButton(form, i) || actions::IsSABForPageButton(form, i);
}

void CloseBoxx(LoopCall& call, int i)
{
    boxes::RemoveBoxx(call.form, i);
    // One walk closes at most one box this way; a second box that has also run empty is not
    // reached until a later walk.
    call.stop = true;
}

} // namespace

void ClocksMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    // The tray is tested first because the two kind tests after it are asked about that same
    // index.
    if (form.ButtTray.exists(i) && core::IsFancyButton(form, i) && core::IsDateTimeButt(form, i))
        buttons::SetDateTimeText(form, i);
}

void RefreshPageButtonsMember(LoopCall& call, int i)
{
    RefreshOrDescend(call, i, buttons::RefreshPageButton, core::IsPageButton);
}

void RefreshBoxxButtonsMember(LoopCall& call, int i)
{
    RefreshOrDescend(call, i, buttons::RefreshBoxxButton, core::IsBoxxButton);
}

void HideHoverBorderFirst(LoopCall& call) { SetHoverBorderVis(call.form, false); }

void RefreshButtonBordersMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    forms::PictureBox& tray = form.ButtTray[i];
    // The border's lines go where the button lies, as for a hover, so its
    // marks are renewed in the coordinates they are shown in.
    if (forms::Container* holder = tray.container()) {
        // The shared border is put into the button's own container first, so that the placing that
        // follows works in the same coordinates as the tray.
        PlaceButtonBorder(form, form.butbord, *holder);
        PlaceHoverBorder(form, tray, true);
    }
    buttons::ButtTray_Resize(form, i);
    if (forms::PictureBox* icon = form.ButtIcon.find(i))
        icon->Refresh();
    // Outside a SidePanelTray, the nickname of a Date & Time button is stretched over the full
    // tray width from the left edge, keeping its top. This follows the resize, so the width read
    // here is the renewed one.
    if (core::IsFancyButton(form, i) && core::IsDateTimeButt(form, i) && tray.container() &&
        tray.container()->Name() != u"SidePanelTray") {
        forms::Label& nick = form.ButtNickname[i];
        nick.Move(0, nick.Top(), tray.Width());
    }
    if (core::IsButtStrip(form, i) && form.ButtStrip.exists(i)) {
        // The nested walk runs under a different verb than the outer one: it deals with the
        // members' nicknames, after which the strip's own nickname is placed.
        ActionLoop(form, form.ButtStrip[i].Tag, QStringLiteral("HIDESTRIPNICKS"));
        buttons::PlaceNickname(form, i);
    }
}

void RefreshBoxxesMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    switch (core::BoxxKindOf(form, i)) {
    case 0:
        boxes::RelistReturnedFolder(form, i);
        break;
    case 1:
        boxes::PopulateRunningList(form, i);
        break;
    case 3:
        actions::RefreshAABList(form, form.FolderList[i]);
        // Rows are counted after the refresh, so a box whose last row has just gone is closed in
        // the same step.
        if (form.FolderList[i].ListItems().Count() == 0)
            CloseBoxx(call, i);
        break;
    case 2: {
        actions::RefreshSABList(form, form.FileList[i]);
        // The list is looked up anew after the refresh; if it is no longer loaded, the closing
        // test is skipped instead of reading a missing element.
        const forms::ListView* list = form.FileList.find(i);
        // A box that serves a single button also closes while it still has rows, once its SAB_Rem
        // is no longer visible.
        if (list && (list->ListItems().Count() == 0 || (ServesOneButton(form, i) && !form.SAB_Rem[i].Visible())))
            CloseBoxx(call, i);
        break;
    }
    default:
        break;
    }
}

void ForgetIconsChanged(LoopCall& call) { call.form.ActiveIconsChanged = false; }

void ShowFilesAndRefreshMember(LoopCall& call, int i)
{
    if (!IsListableFolderBoxx(call.form, i))
        return;
    boxes::ShowFiles_MouseDown(call.form, i, 1, 1, 1, 1);
    boxes::HideFolderListAndHist(call.form, i);
}

void RefreshSibsMember(LoopCall& call, int i)
{
    if (IsListableFolderBoxx(call.form, i))
        boxes::PopulateFileList(call.form, i, true);
}

void SetBabCapsMember(LoopCall& call, int i)
{
    if (core::BoxxKindOf(call.form, i) == 6)
        actions::PlaceBABActions(call.form, i);
}

void RepaintViewTrays(LoopCall& call)
{
    core::BaseForm& form = call.form;
    // The current page may have no tray loaded; the two other trays are repainted all the same.
    if (forms::PictureBox* page = form.SidePanelTray.find(core::GetCurrentPage(form)))
        page->Refresh();
    form.AllActiveTray.Refresh();
    form.AllStoredTray.Refresh();
}

} // namespace engine
