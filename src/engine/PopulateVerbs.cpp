/*
 * Sorts the members of a button or box chain into activation lists and list boxes, one member per
 * call. The list verbs and the action-box verbs consult EndsGroup so that a walk stays within its
 * group. The find verbs compare each member with the typed text, and the typed prefix decides
 * which kinds of member are considered. They share form.NewBoxxIdx, taken from InfoTray.Tag on
 * each call, as the number of the result box.
 */
#include "engine/PopulateVerbs.h"

#include "engine/ActionLoop.h"
#include "engine/Engine.h"
#include "engine/GroupRule.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "infobar/InfoBar.h"

namespace engine {

namespace {

// What this text means depends on the button: a separator's kind, the decimal window number of an
// active button, or the item of a stored one.
const QString& KindText(const core::BaseForm& form, int i) { return form.ButtIcon[i].Tag; }

bool IsSeparator(const core::BaseForm& form, int i)
{
    const QString& kind = KindText(form, i);
    // The Fancy test is needed because another button's text could happen to read the same as a
    // separator's kind.
    return core::IsFancyButton(form, i) &&
           (kind == u"Separator Dots" || kind == u"Separator Line" || kind == u"Spacer");
}

// The name of the page a page marker stands for.
QString MarkerPageName(const core::BaseForm& form, int i)
{
    return form.PageMenuItemText[form.ButtTray[i].container()->Index()].Caption();
}

bool Fits(const core::BaseForm& form, const QString& text)
{
    return infobar::MatchItemFind(form, text, form.InfoText.Text(), false);
}

bool FindTextFits(const core::BaseForm& form, int i)
{
    return Fits(form, core::GetButtonFindText(form, i, form.NewBoxxIdx));
}

// A web link is listed by its address or text, any other stored button by its
// item.
QString StoredItemPath(const core::BaseForm& form, int i)
{
    return core::IsListedAsWebLink(form, i) ? form.ButtFullname[i].Tag : KindText(form, i);
}

void ListMarkerByPageName(core::BaseForm& form, int i)
{
    if (core::IsPageMarkerButton(form, i) && Fits(form, MarkerPageName(form, i)))
        boxes::AddButtToBoxxList(form, i, QString());
}

void FindInActiveStack(core::BaseForm& form, int i)
{
    if (!core::IsInAllActiveTray(form, i))
        return;
    // Group titles are let through although they are not active buttons, so a search of the
    // ActiveStack can find them too.
    if (!core::IsActiveButton(form, i) && !(core::IsFancyButton(form, i) && core::IsGroupTitleButton(form, i)))
        return;
    if (FindTextFits(form, i))
        boxes::AddButtToBoxxList(form, i, KindText(form, i));
}

void FindAnyButton(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (IsSeparator(form, i) || core::IsPageMarkerButton(form, i)) {
        ListMarkerByPageName(form, i);
    } else if (core::IsActiveButton(form, i)) {
        // Listed once, through the window's button in the ActiveStack.
        const double window = double(KindText(form, i).trimmed().toULongLong());
        // The text is tested first, so the walk over the whole ActiveStack runs only for buttons
        // that fit.
        if (FindTextFits(form, i) &&
            FunctionLoop(form, form.AllActiveTray.Tag, QStringLiteral("ISACTIVEIN"), window).toBool())
            boxes::AddButtToBoxxList(form, i, QString());
    } else if (!core::IsStoredButton(form, i)) {
        if (FindTextFits(form, i))
            boxes::AddButtToBoxxList(form, i, KindText(form, i));
    } else if (FindTextFits(form, i)) {
        boxes::AddButtToBoxxList(form, i, StoredItemPath(form, i));
    }
    // A strip's members are searched whether or not the strip itself was listed.
    if (core::IsButtStrip(form, i) && form.ButtStrip.exists(i))
        ActionLoop(form, form.ButtStrip[i].Tag, call.verb);
}

} // namespace

void EmptyALists(LoopCall& call)
{
    call.form.AListStored.clear();
    call.form.AListURL.clear();
    call.form.AListActive.clear();
}

void EmptyAListActive(LoopCall& call) { call.form.AListActive.clear(); }

void CreateAListsMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    // The group test comes before any test of kind, so EndsGroup sees every member, including
    // those that go into no list.
    if (EndsGroup(call, i))
        return;
    if (core::IsStoredButton(form, i))
        core::AddtoAList(form, i, core::IsListedAsWebLink(form, i) ? form.AListURL : form.AListStored);
    else if (core::IsActiveButton(form, i))
        core::AddtoAList(form, i, form.AListActive);
}

void CreateAllAListMember(LoopCall& call, int i)
{
    if (core::IsActiveButton(call.form, i))
        core::AddtoAList(call.form, i, call.form.AListActive);
}

void PopulateAABMember(LoopCall& call, int i)
{
    // EndsGroup stands first in the condition so that it is also asked about Fancy Buttons.
    if (!EndsGroup(call, i) && !core::IsFancyButton(call.form, i))
        boxes::AddButtToBoxxList(call.form, i, QString());
}

void PopulateSABMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (EndsGroup(call, i) || core::IsFancyButton(form, i) || core::IsActiveButton(form, i))
        return;
    boxes::AddButtToBoxxList(form, i, StoredItemPath(form, i));
}

void PopulateButtonFindMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    form.NewBoxxIdx = core::ValInt16(form.InfoTray.Tag);
    // Without a result box (the template is none) there is nowhere to list.
    const forms::ListView* results = form.NewBoxxIdx > 0 ? form.FileList.find(form.NewBoxxIdx) : nullptr;
    // The count is tested before the member is added, so a box with 20 entries still takes a 21st
    // and the next call ends the walk.
    if (!results || results->ListItems().Count() > 20) {
        call.leave = true;
        return;
    }
    const QString prefix = infobar::GetCLIFPrefix(form);
    // Text with the box prefix is left to PopulateItemFindMember, which accepts no other, so the
    // two searches never answer the same text.
    if (prefix == infobar::CLIFPrefixBoxx() || form.InfoText.Text().isEmpty())
        return;
    // The page prefix considers page markers only, and the active prefix only the ActiveStack;
    // with anything else all kinds are searched, strip members included.
    if (prefix == infobar::CLIFPrefixPage())
        ListMarkerByPageName(form, i);
    else if (prefix == infobar::CLIFPrefixActive())
        FindInActiveStack(form, i);
    else
        FindAnyButton(call, i);
}

void FocusCLIF(LoopCall& call)
{
    forms::TextBox& field = call.form.InfoText;
    // The focus is requested only while the field is showing and enabled, so that it is able to
    // take it.
    if (field.isShowing() && field.Enabled())
        field.SetFocus();
}

void PopulateItemFindMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    form.NewBoxxIdx = core::ValInt16(form.InfoTray.Tag);
    if (form.InfoText.Text().isEmpty() || infobar::GetCLIFPrefix(form) != infobar::CLIFPrefixBoxx())
        return;
    // Special boxes are skipped even when they are folder boxes.
    if (core::IsFolderBoxx(form, i) && !core::IsSpecialBoxx(form, i))
        boxes::PopulateItemLister(form, i, false);
}

} // namespace engine
