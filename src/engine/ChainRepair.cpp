/*
 * Rebuilds chains from the controls that are really loaded, after ActionLoop has trapped an error.
 * The container of each control decides which chain it joins, so the old Tag text is not read. The
 * rebuild comes first and the question to the user second, so the chains are renewed even when the
 * user keeps the member.
 */
#include "engine/ChainRepair.h"

#include "core/TagChain.h"
#include "engine/Engine.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "pages/Pages.h"

#include "forms/App.h"

namespace engine {

namespace {

const QString kTitle = QStringLiteral("Pendrowmack");
const QString kFixed = QStringLiteral("We may have fixed the problem.");

int Ask(const core::BaseForm& form, const QString& text)
{
    return form.app().env().prompt->MsgBox(text, forms::vbOKCancel, kTitle);
}

// Empties the chain of the tray and appends, in index order, every button
// that lies directly in it; strip members belong to their strips' chains.
void RebuildTray(core::BaseForm& form, forms::Container& tray, const QString& note)
{
    // Cleared first because the loop only appends: old elements would stay in front. With buttons
    // 3, 7 and 9 loaded and 7 inside a strip, 3 is added and then 9, whatever order the old chain
    // had.
    tray.Tag.clear();
    for (int i : form.ButtTray.indices())
        if (i > 0 && form.ButtTray[i].container() == &tray)
            core::AddtoButtonChain(form, i, note);
}

} // namespace

void FixBoxxList(core::BaseForm& form, int index)
{
    const int page = core::GetCurrentPage(form);
    if (forms::PictureBox* area = form.BoxxArea.find(page)) {
        area->Tag.clear();
        for (int l : form.Boxx.indices())
            if (l > 0 && form.Boxx[l].container() == area)
                area->Tag = core::ChainWith(area->Tag, l, core::BoxxKindOf(form, l) == core::KindRunning);
    }
    // The chain is already rebuilt here; without a member to name there is nothing to ask.
    if (index == 0)
        return;
    const QString text = kFixed + u'\n' +
                         QStringLiteral("If not this message will reappear and clicking 'Cancel' can be used to "
                                        "remove the troublesome boxx:") +
                         u'\n' + DescribeBoxx(form, index);
    // Cancel is the answer that removes; OK keeps the box in the rebuilt chain.
    if (Ask(form, text) == forms::vbCancel)
        boxes::RemoveBoxx(form, index);
}

QString DescribeBoxx(const core::BaseForm& form, int l)
{
    // The failed index may belong to a box that is not loaded or lacks its title, so both are
    // tested before the title is read.
    const forms::Label* title = form.BoxxTitleText.find(l);
    if (l == 0 || !form.Boxx.exists(l) || !title)
        return QStringLiteral("A non existing boxx.");
    return title->Tag + u'/' + title->Caption();
}

// If the walk failed on page 2 while page 1 is current, four chains are rebuilt: the two stacks,
// page 1 and page 2. The pointer comparisons keep a tray from being rebuilt twice.
void FixButtonList(core::BaseForm& form, int index, forms::Container* walked)
{
    RebuildTray(form, form.AllActiveTray, QStringLiteral("FIXBUTTONLIST (ALLACTIVE)"));
    RebuildTray(form, form.AllStoredTray, QStringLiteral("FIXBUTTONLIST (ALLSTORED)"));
    forms::PictureBox* page = form.SidePanelTray.find(core::GetCurrentPage(form));
    if (page)
        RebuildTray(form, *page, QStringLiteral("FIXBUTTONLIST (CURRENT SIDEPANEL)"));
    // The chain that failed may be another page's or a strip's.
    if (walked && walked != page && walked != &form.AllActiveTray && walked != &form.AllStoredTray &&
        (walked->Name() == u"SidePanelTray" || walked->Name() == u"ButtStrip"))
        RebuildTray(form, *walked, QStringLiteral("FIXBUTTONLIST"));
    if (index == 0)
        return;
    const QString ask = QStringLiteral("If not this message will reappear and clicking 'Cancel' can be used to "
                                       "remove the troublesome button");
    // Either label may be missing on a damaged button; the message then leaves out the name.
    const forms::Label* full = form.ButtFullname.find(index);
    const forms::Label* nick = form.ButtNickname.find(index);
    const QString text = full && nick
                             ? kFixed + u'\n' + ask + QStringLiteral(":\n") + full->Tag + u'/' + nick->Caption()
                             : kFixed + u'\n' + ask + QStringLiteral(".\n");
    // Runs after the rebuild, so the element is taken out of the renewed chain, and with bulk
    // false the container is re-fitted.
    if (Ask(form, text) == forms::vbCancel)
        RemoveButton(form, index, 1, false);
}

} // namespace engine
