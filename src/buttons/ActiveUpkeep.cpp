#include "buttons/ActiveButtons.h"
#include "buttons/Buttons.h"

#include "ActiveButtons.h"
#include "Stacking.h"
#include "boxes/Boxes.h"
#include "core/ButtonModel.h"

#include "core/BaseForm.h"
#include "core/NumberText.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "pages/Pages.h"
#include "window/Window.h"

#include "forms/App.h"

#include <algorithm>
#include <vector>

namespace buttons {

namespace {

bool IsActiveClass(const core::BaseForm& form, int bidx)
{
    return core::Val(form.ButtTray[bidx].Tag) == core::ClassActive;
}

// The members below a button move up by the room it took (at most its
// height and 2.5 pixels), so the first of them takes its place and a gap the
// user left further down stays.
void CloseGapOf(core::BaseForm& form, const forms::PictureBox& tray)
{
    const double top = tray.Top();
    std::vector<forms::PictureBox*> below;
    double next = 0;
    for (const QString& item : core::ChainItems(tray.container()->Tag)) {
        const int k = core::StrictInt16(item);
        forms::PictureBox* other = form.ButtTray.find(k);
        if (!other || k == tray.Index() || core::IsPageMarkerButton(form, k) || other->Top() <= top)
            continue;
        next = below.empty() ? other->Top() : std::min(next, other->Top());
        below.push_back(other);
    }
    if (below.empty())
        return;
    const double gap = 2.5 * form.app().env().screen->TwipsPerPixelY();
    const double shift = std::min(next - top, tray.Height() + gap);
    for (forms::PictureBox* other : below)
        other->setTop(other->Top() - shift);
}

// A page's button whose window has gone takes its room with it: the buttons
// it had pushed down (a launch copy goes in at the top) come back up.
void RemoveClosedFromPage(core::BaseForm& form, int bidx)
{
    const forms::PictureBox& tray = form.ButtTray[bidx];
    if (tray.container() && tray.container()->Name() == u"SidePanelTray")
        CloseGapOf(form, tray);
    engine::RemoveButton(form, bidx, 1, false);
}

} // namespace

bool RefreshActiveButtLeavingStack(core::BaseForm& form, int bidx)
{
    if (!form.ButtTray.exists(bidx) || !IsActiveClass(form, bidx))
        return false;
    const platform::WindowId h = GetButtonWindow(form, bidx);
    if (form.Runners.IsActive(h)) {
        SetActiveIconAndInfo(form, h, bidx);
        return false;
    }
    const forms::Container* tray = form.ButtTray[bidx].container();
    if (!tray || tray->Name() != u"AllActiveTray") {
        RemoveClosedFromPage(form, bidx);
        return false;
    }
    engine::RemoveButton(form, bidx, 1, true);
    return true;
}

void RefreshActiveButt(core::BaseForm& form, int bidx)
{
    if (RefreshActiveButtLeavingStack(form, bidx))
        RestackActiveButtons(form);
}

void RestackActiveButtons(core::BaseForm& form)
{
    const bool fullyShown = window::IsActiveStackFullyShown(form);
    pages::RefreshAllPageButtons(form);
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("SETMAXW"));
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("ADDLOCSTOLISTS"));
    SkootchButts(form, 1, false);
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("SETMAXH"));
    pages::RemoveAllOldActiveSPButtons(form);
    boxes::RefreshCurrentFolderBoxx(form);
    if (fullyShown)
        window::FitActiveStack(form);
}

void RemoveOldActiveButt(core::BaseForm& form, int bidx)
{
    if (!form.ButtTray.exists(bidx))
        return;
    const forms::Container* tray = form.ButtTray[bidx].container();
    if (tray && tray->Name() == u"SidePanelTray" && IsActiveClass(form, bidx) &&
        !form.Runners.IsActive(GetButtonWindow(form, bidx)))
        RemoveClosedFromPage(form, bidx);
}

} // namespace buttons
