#include "buttons/Buttons.h"

#include "ActiveButtons.h"
#include "Stacking.h"
#include "boxes/Boxes.h"
#include "core/ButtonModel.h"

#include "core/BaseForm.h"
#include "core/NumberText.h"
#include "engine/Engine.h"
#include "pages/Pages.h"
#include "window/Window.h"

namespace buttons {

namespace {

bool IsActiveClass(const core::BaseForm& form, int bidx)
{
    return core::Val(form.ButtTray[bidx].Tag) == core::ClassActive;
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
        engine::RemoveButton(form, bidx, 1, false);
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
        engine::RemoveButton(form, bidx, 1, false);
}

void StartGroupOpenJob(core::BaseForm& form)
{
    form.TimerBC.Tag = QStringLiteral("SHFILEOPENGROUPASYNC");
    form.TimerBC.setEnabled(true);
}

} // namespace buttons
