/*
 * Turns mouse events on a button's body into its pressed look, its InfoBar hint and its action.
 * MouseDown records the body as the mouse-down object, MouseMove may turn that press into a drag,
 * and MouseUp checks the record before the button's own action runs, so a release needs its press
 * first. The release passes a chain of cases that may each end it; what is left goes to OpenStep
 * and LaunchBookkeeping. The kind's text means a box number, a window, a filter or an item,
 * depending on the button's class.
 */
#include "buttons/ButtonParts.h"
#include "buttons/Buttons.h"

#include "actions/Actions.h"
#include "boxes/Boxes.h"
#include "buttons/ButtonActionBoxes.h"
#include "buttons/ButtonActions.h"
#include "buttons/NicknameRefresh.h"
#include "buttons/Nicknames.h"
#include "buttons/Stacking.h"
#include "buttons/TextBlockFiles.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/DeferredRefresh.h"
#include "core/FileExistence.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "engine/Engine.h"
#include "forms/App.h"
#include "forms/InputRouter.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

namespace buttons {

namespace {

using forms::Px;

forms::Control* Part(const forms::ArrayBase& array, int bidx) { return array.findControl(bidx); }

void PressLook(core::BaseForm& form, int bidx)
{
    engine::PressButton(form, Part(form.ButtIcon, bidx), Part(form.ButtDT, bidx), Part(form.ButtNickname, bidx),
                        Part(form.ButtFullname, bidx));
}

void ReleaseLook(core::BaseForm& form, int bidx)
{
    engine::ReleaseButton(form, Part(form.ButtIcon, bidx), Part(form.ButtDT, bidx), Part(form.ButtNickname, bidx),
                          Part(form.ButtFullname, bidx));
}

// A page marker stands for its page's PageMenu entry: the event goes to the
// entry's own handler.
void ToPageEntry(core::BaseForm& form, const forms::Handlers::Mouse& handler, int cidx, int Button, int Shift, double X,
                 double Y)
{
    if (forms::Label* entry = form.PageMenuItemText.find(cidx); entry && handler)
        handler(*entry, Button, Shift, X, Y);
}

QString CommandRunnerHint(core::BaseForm& form, int bidx, double Y)
{
    const forms::ComboBox* runner = form.CommandRunner.find(bidx);
    if (runner && !runner->Text().isEmpty())
        return QStringLiteral("Click to activate '") + runner->Text() + GetButtonHintTail(form, bidx, Y);
    return QStringLiteral("Select stored item from drop down list and press the 'Enter' key to activate.");
}

// A kind that matches no case yields an empty text, on which WriteHint leaves the title as it is.
QString FancyHint(core::BaseForm& form, int bidx, double Y)
{
    const QString kind = GetButtonKind(form, bidx);
    const QString verb = GetPressVerb(form, bidx);
    const QString tail = GetButtonHelpTail();
    const QString group = QStringLiteral("button group below");
    if (kind == QLatin1String("Spacer"))
        return QStringLiteral("This is an Spacer grouper button - Click to ") + verb + group + tail;
    if (kind == QLatin1String("Text Block"))
        return QStringLiteral("This is an Text Block button / Text can be entered above") + tail;
    if (kind == QLatin1String("Separator Dots"))
        return QStringLiteral("This is an Separator Dots button") + tail;
    if (kind == QLatin1String("Separator Line"))
        return QStringLiteral("This is an Separator Line grouper button - Click to ") + verb + group + tail;
    if (kind == QLatin1String("Editable Group Title"))
        return QStringLiteral("This is an Editable Title grouper button - Click to ") + verb + group + tail;
    if (IsDateTimeButt(form, bidx))
        return QStringLiteral("Click to set date and time") + tail;
    if (kind == QLatin1String("Command Runner"))
        return QStringLiteral("This is an Command Runner button - ") + CommandRunnerHint(form, bidx, Y) + tail;
    if (IsButtStrip(form, bidx))
        return QStringLiteral("Click to press all the buttons in this button strip") + tail;
    return {};
}

void WriteHint(core::BaseForm& form, int bidx, double X, double Y)
{
    if (const forms::Label* nick = form.ButtNickname.find(bidx)) {
        // X and Y share the body's frame with the nickname, edges included: Left 100 and Width 400
        // cover X from 100 to 500. Over the name this hint is skipped, except for a group head.
        const bool overNick = X >= nick->Left() && X <= nick->Left() + nick->Width() && Y >= nick->Top() &&
                              Y <= nick->Top() + nick->Height();
        if (overNick && !IsGroupHeadButton(form, bidx))
            return;
    }
    if (IsFancyButton(form, bidx)) {
        if (const QString hint = FancyHint(form, bidx, Y); !hint.isEmpty())
            infobar::SetMainTitle(form, hint);
    } else if (IsBoxxButton(form, bidx)) {
        BoxxButtonAction(form, bidx, true);
        // A box button's kind is its box's number as text, so "12" means Boxx(12). The hover
        // activates that box only when it lies in the BoxxArea of the current page; a box that is
        // gone or elsewhere is skipped.
        const int lidx = core::ValInt16(GetButtonKind(form, bidx));
        const forms::PictureBox* boxx = form.Boxx.find(lidx);
        const forms::Container* area = boxx ? boxx->container() : nullptr;
        if (area && area->Name() == QLatin1String("BoxxArea") && area->Index() == core::GetCurrentPage(form))
            boxes::ActivateBoxx(form, lidx, true);
    } else if (IsPageButton(form, bidx)) {
        PageButtonAction(form, bidx, true);
    } else {
        infobar::SetMainTitle(form, GetNamedButtonHint(form, bidx, Y, QString()));
    }
}

// The pressed group: the buttons below a group head in its tray, or a strip's members.
void GroupPress(core::BaseForm& form, int bidx)
{
    // A strip keeps its members' chain in its Tag; for a group head CreateMoveList has to build
    // the list before the loop reads ButtonMoveList.
    if (IsButtStrip(form, bidx))
        form.ButtonMoveList = form.ButtStrip[bidx].Tag;
    else
        CreateMoveList(form, form.ButtTray[bidx]);
    form.SidePanelTray_tray.Tag = QStringLiteral("1");
    engine::ActionLoop(form, form.ButtonMoveList, QStringLiteral("GROUPACTION"));
    form.SidePanelTray_tray.Tag = QStringLiteral("0");
}

// A Fancy Button's own action; false for a Command Runner, which opens its text.
bool PressFancy(core::BaseForm& form, int bidx)
{
    if (GetButtonKind(form, bidx) == QLatin1String("Command Runner"))
        return false;
    if (IsDateTimeButt(form, bidx)) {
        engine::TellFailure(form, form.os().shell->openDateTimeSettings(),
                            [&form](const QString& why) { infobar::SetMainTitle(form, why); });
    } else if (IsTextBlockButton(form, bidx)) {
        OpenTextBlockAsFile(form, bidx);
    } else if (IsButtStrip(form, bidx) || IsGroupHeadButton(form, bidx)) {
        GroupPress(form, bidx);
    }
    // True also for kinds with no action, such as Separator Dots: the press must end here, or
    // OpenStoredItem would take the kind's words for an item to open.
    return true;
}

// The box is fitted before it is drawn, and its folder list comes last, so each step works at the
// size the one before has left. With the box gone nothing happens here, though LaunchBookkeeping
// still follows.
void ShowBoxxOfButton(core::BaseForm& form, int bidx)
{
    const int lidx = core::ValInt16(GetButtonKind(form, bidx));
    if (!form.Boxx.exists(lidx))
        return;
    boxes::ActivateBoxx(form, lidx, false);
    boxes::PlaceBoxxTop(form, lidx);
    form.BoxxTop.setVisible(false);
    BoxxButtonAction(form, bidx, false);
    boxes::FitBoxxInBoxxArea(form, lidx);
    boxes::DrawBoxx(form, lidx, core::BoxxKindOf(form, lidx), false);
    // An open folder part is laid out again for the box's new size.
    if (core::IsFolderBoxx(form, lidx) && !core::IsSpecialBoxx(form, lidx) &&
        !boxes::IsFilterUnderMenuBar(form, lidx) && !boxes::IsFilterUnderFoldHist(form, lidx))
        boxes::ShowFolderList(form, lidx);
    core::SetTimerBCOn(form);
    // The button stays under the pointer, now offering the other way.
    engine::ResetRunOnce(form);
    // Needs ResetRunOnce first: ButtTray_MouseMove returns early while CheckRunOnce still knows
    // this button's key, and the old hint would stay.
    form.app().input().hoverAgain();
}

// A new box like the one the button was made from: its root and its filter.
void CloneBoxxOfButton(core::BaseForm& form, int bidx)
{
    const QString root = GetButtonFullname(form, bidx);
    const int kind = core::GetBoxxKind(root);
    // Only a folder root is checked on disk. This return comes before the pointer is changed, so
    // it has no pointer to put back.
    if (kind == core::KindFolder && !core::DoesFileExist(*form.os().files, root))
        return;
    core::SetPointer(form, 11);
    double left = actions::GetActionBoxxLeft(form, bidx);
    double top = actions::GetActionBoxxTop(form, bidx);
    double width = actions::GetActionBoxxWidth(form, bidx);
    double height = 5000;
    // The box lists its root once, through the button's filter.
    boxes::CreateBoxx(form, left, top, width, height, kind, root, true, GetButtonKind(form, bidx));
    const int lidx = form.NewBoxxIdx;
    actions::KeepBoxxInContainer(form, lidx);
    if (core::IsFolderBoxx(form, lidx) && !core::IsSpecialBoxx(form, lidx))
        boxes::HideFolderListAndHist(form, lidx);
    boxes::SetCurrentBoxx(form, lidx);
    core::SetPointer(form, 0);
}

// A stored item that is gone opens its folder, and the user is told why.
void OpenStoredItem(core::BaseForm& form, int bidx)
{
    const QString item = GetButtonKind(form, bidx);
    // The notice is for stored buttons alone, and a web address is exempt because it has no file
    // to look for. ShellOpenItem runs in either case.
    if (core::IsStoredButton(form, bidx) && !core::IsURL(item) && !core::DoesFileExist(*form.os().files, item))
        infobar::SetMainTitle(form,
                              QStringLiteral("\"") + item +
                                  QStringLiteral("\" is not there any more (Not Currently Available): its "
                                                 "folder is shown."),
                              true);
    engine::ShellOpenItem(form, item);
}

// The first match decides. The runner is recognised by its loaded field, not by its kind, and the
// stored-item case comes last because it takes whatever the others leave.
void OpenStep(core::BaseForm& form, int bidx)
{
    if (const forms::ComboBox* runner = form.CommandRunner.find(bidx))
        engine::RunCommandLine(form, runner->Text());
    else if (IsURLButtDefaultIcon(form, bidx))
        engine::StartURL(form, GetButtonFullname(form, bidx));
    else if (IsBoxxButton(form, bidx))
        ShowBoxxOfButton(form, bidx);
    else if (IsPageButton(form, bidx))
        PageButtonAction(form, bidx, false);
    else if (IsBoxxCloneButton(form, bidx))
        CloneBoxxOfButton(form, bidx);
    else
        OpenStoredItem(form, bidx);
}

// New program windows within the next 30 seconds also get a button on the
// page the launch came from.
void LaunchBookkeeping(core::BaseForm& form, int bidx)
{
    // On a page, the page's number is left as text in Bpanel_Up.Tag, "3" for page 3, and the timer
    // is started; a launch from elsewhere only clears the flag.
    if (GetButtonContainerName(form, bidx) != QLatin1String("SidePanelTray")) {
        form.LaunchedFromPage = 0;
    } else {
        form.Bpanel_Up.Tag = QString::number(GetButtonPageIndex(form, bidx));
        form.LaunchedFromPage = 1;
        form.TimerSFP.setEnabled(true);
    }
    form.LastKey.clear();
    // An item on a removable drive shows whether it can be reached now.
    if (core::IsRemovableDrive(*form.os().files, GetButtonFullname(form, bidx))) {
        form.ButtNickRefresh.setVisible(false);
        core::PutInContainer(form.ButtNickRefresh, form.ButtTray[bidx], form.HoverBidx);
        ButtNickRefresh_Click(form);
    }
}

// The release falls on a button whose nickname is being edited.
bool EditingNickname(const core::BaseForm& form, int bidx)
{
    const forms::Container* editorIn = form.EditNickname.container();
    if (!editorIn || editorIn->Name() != QLatin1String("ButtTray"))
        return false;
    // The editor sits in the body of the button it edits, or in the strip's body for a member.
    // With it in body 7, a release on button 7 matches, and so does one on a member of
    // ButtStrip(7), since a strip has its body's index.
    const int e = editorIn->Index();
    if (IsButtStrip(form, e) && IsInButtStrip(form, bidx))
        return form.ButtTray[bidx].container()->Index() == e;
    return e == bidx;
}

} // namespace

void ButtTray_MouseDown(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y)
{
    if (IsPageMarkerButton(form, Index)) {
        // The marker's page is the index of the tray that holds it. No press is recorded here, so
        // MouseUp sends a marker's release on without needing one.
        const forms::Container* tray = form.ButtTray[Index].container();
        ToPageEntry(form, form.PageMenuItemText.on().MouseDown, tray ? tray->Index() : 0, Button, Shift, X, Y);
        return;
    }
    forms::PictureBox& body = form.ButtTray[Index];
    engine::SetMouseDownObject(form, body);
    // The Command Runner's Enter key reaches the body.
    if (form.cr.exists(Index) && body.isShowing() && body.Enabled())
        body.SetFocus();
    engine::SetMouseDownXY(form, X, Y);
    PressLook(form, Index);
}

void ButtTray_MouseMove(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y)
{
    forms::PictureBox& body = form.ButtTray[Index];
    // The drag test comes before the run-once test: a pressed button has usually been hovered
    // already, so its key, such as "ButtTray12", is known and the later moves would not reach
    // DragOrNot.
    if (engine::IsMouseDownObject(form, body) && engine::DragOrNot(form, body, Button, Shift, X, Y))
        return;
    if (engine::CheckRunOnce(form, QStringLiteral("ButtTray") + QString::number(Index)))
        return;
    engine::ResetMouseOver(form, 1);

    // While a nickname is being edited, a strip takes the second branch and is bordered like other
    // buttons. Otherwise the pointer must be more than 2 pixels below the strip before the
    // members' names give way to the strip's own.
    if (IsButtStrip(form, Index) && !form.EditNickname.Visible()) {
        const forms::PictureBox& strip = form.ButtStrip[Index];
        if (Y > strip.Top() + strip.Height() + Px(2)) {
            engine::ActionLoop(form, strip.Tag, QStringLiteral("HIDESTRIPNICKS"));
            PlaceNickname(form, Index);
        }
    } else if (forms::Container* tray = body.container()) {
        engine::PlaceButtonBorder(form, form.butbord, *tray);
        engine::PlaceHoverBorder(form, body, false);
        if (IsInButtStrip(form, Index))
            ShowStripNick(form, Index);
    }

    WriteHint(form, Index, X, Y);

    if (const forms::Label* nick = form.ButtNickname.find(Index); nick && form.ButtNickRefresh.Visible()) {
        // ButtNickRefresh stays only from the middle of the name to 2 pixels past its right end:
        // with Left 100 and Width 400, X below 300 hides it.
        if (X < nick->Left() + nick->Width() / 2 || X > nick->Left() + nick->Width() + Px(2))
            form.ButtNickRefresh.setVisible(false);
    }
    form.HoverBidx = Index;
    core::SetObjectVis(form.Floater, false);
}

void ButtTray_MouseUp(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y)
{
    // With Shift alone held, a click on a button in the SidePanelTray counts as a click on its
    // page's entry. This comes first so that none of the button's own actions can run.
    if (IsPageMarkerButton(form, Index) || (Shift == 1 && IsInSidePanelTray(form, Index))) {
        // The button pressed is drawn released, though the release goes to its page.
        if (engine::IsMouseDownObject(form, form.ButtTray[Index])) {
            ReleaseLook(form, Index);
            engine::ClearMouseDownObject(form);
        }
        core::SetObjectVis(form.InfoTip, false);
        ToPageEntry(form, form.PageMenuItemText.on().MouseUp, GetButtonPageIndex(form, Index), Button, Shift, X, Y);
        return;
    }
    // The second press of a double click on the name is drawn released and
    // opens nothing more.
    if (const forms::Label* nick = form.ButtNickname.find(Index); nick && engine::IsMouseDownObject(form, *nick)) {
        ReleaseLook(form, Index);
        engine::ClearMouseDownObject(form);
        return;
    }
    if (!engine::IsMouseDownObject(form, form.ButtTray[Index]))
        return;
    ReleaseLook(form, Index);
    // The record is cleared before the action, because a group press sends the members through
    // these same handlers, which use the same record.
    engine::ClearMouseDownObject(form);

    // A group press passes exactly these values for every member, so a group
    // head met inside a group starts no group press of its own.
    if (IsGroupHeadButton(form, Index) && Shift == 0 && X == 0 && Y == 0)
        return;
    // Checked before the right button, so a click on the button being renamed opens neither the
    // action boxes nor the item.
    if (EditingNickname(form, Index))
        return;
    if (Button == 2) {
        OpenButtonActionBoxes(form, Index);
        return;
    }

    // An active button's kind is its window's id as text. A kind that gives no id brings nothing
    // forward, and either way the launch bookkeeping is passed over.
    if (IsActiveButton(form, Index)) {
        if (const auto hwnd = platform::windowIdFromText(GetButtonKind(form, Index)))
            form.Runners.BringForward(*hwnd);
        return;
    }
    if (IsFancyButton(form, Index) && PressFancy(form, Index))
        return;

    OpenStep(form, Index);
    LaunchBookkeeping(form, Index);
}

} // namespace buttons
