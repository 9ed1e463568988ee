#include "lifecycle/Timers.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/DeferredRefresh.h"
#include "core/FileExistence.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "forms/App.h"
#include "forms/DragManager.h"
#include "lifecycle/Lifecycle.h"
#include "lifecycle/StartUp.h"

#include "actions/Actions.h"
#include "boxes/Boxes.h"
#include "config/Config.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"
#include "platform/HeapPages.h"
#include "window/Window.h"

#include <QFile>

namespace lifecycle {

namespace {

void OverChainOf(core::BaseForm& form, const forms::ControlArray<forms::PictureBox>& trays, const QString& verb)
{
    if (const forms::PictureBox* tray = trays.find(core::GetCurrentPage(form)))
        engine::ActionLoop(form, tray->Tag, verb);
}

// The last page of the page order.
int LastListIndex(const forms::ListBox& list)
{
    return list.ListCount() > 0 ? int(core::Val(QStringView(list.List(list.ListCount() - 1)).mid(7))) : 0;
}

} // namespace

void ConnectTimers(core::BaseForm& form)
{
    form.TimerAA.onTimer = [&form](forms::Timer&) { TimerAA_Timer(form); };
    // Start-up's first tick runs as the window appears, so its first frame
    // holds the saved page; the ticks after it keep their rhythm.
    form.onShow = [&form](forms::Form&) {
        if (form.StartingUp)
            TimerAA_Timer(form);
    };
    form.TimerDate.onTimer = [&form](forms::Timer&) { TimerDate_Timer(form); };
    form.TimerBC.onTimer = [&form](forms::Timer&) { TimerBC_Timer(form); };
    form.Timer4Bars.onTimer = [&form](forms::Timer&) { Timer4Bars_Timer(form); };
    form.TimerRmF.onTimer = [&form](forms::Timer&) { TimerRmF_Timer(form); };
    form.TimerSFP.onTimer = [&form](forms::Timer&) { TimerSFP_Timer(form); };
    form.Timer4title.onTimer = [&form](forms::Timer&) { infobar::Timer4title_Timer(form); };
    // A drag stops the clocks and the window upkeep; they run again however it ends.
    form.app().drag().onEnded = [&form] {
        core::SetTimerAAEnabled(form.TimerAA, true);
        form.TimerDate.setEnabled(true);
        boxes::ShowBoxxHiddenByDrag(form);
    };
}

void TimerAA_Timer(core::BaseForm& form)
{
    if (form.ZipLinesHeld && !form.StartingUp) {
        form.ZipLinesHeld = false;
        window::ApplyZipLines(form);
    }
    OverChainOf(form, form.BoxxArea, QStringLiteral("REFRESHBOXXES"));
    // Nothing on show before the start is done tells what the clipboard
    // holds, and its first read costs the first frame a few milliseconds.
    if (!form.StartingUp) {
        infobar::CheckClippy(form);
        // A tick after the start, once the first frame is painted from it:
        // given back earlier, its huge pages would be broken up under that paint.
        platform::ReleaseHeapReserve();
    }
    const bool listChanged = WatchRunningWindows(form);
    window::FollowWindowInFront(form);
    if (!listChanged)
        return;
    if (form.StartingUp)
        FinishStartUp(form);
}

void FinishStartUp(core::BaseForm& form)
{
    SetPointer(form, 11);
    core::SetObjectVis(form.MainPanel, true);
    core::SetObjectVis(form.AllActiveTray, true);
    window::FitActiveStack(form);
    window::Zips2Top(form);
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("SETMAXH"));
    // The Stored Section too: its height was taken before the splitter found
    // its place, at a moment that differs between a first start and a restart.
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("SETMAXH"));
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("SETMAXW"));
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("SETMAXW"));
    {
        const core::PathFactsMemo memo(*form.os().files);
        pages::RefreshAllBoxxButtons(form);
        pages::RefreshAllPageButtons(form);
    }
    window::SetMaxWBoxxAreaLoop(form);

    pages::ShowPage(form, StartPage(form), true, false);
    FitTextBlocks(form);
    // The split the last run left is given back by this first showing only.
    form.MainPanel.Tag.clear();
    form.StartingUp = false;
    form.PageBack.ZOrder(1);
    pages::SetPageMenuHeight(form, 0);
    window::PlacePageBack(form);
    window::ArrangeTopPageBut(form, true);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&form.BigButton, &form.TopPageButText,
                                                                    &form.TopPageButCount, &form.TopPageButPic})
        c->setVisible(true);
    form.MouseDownX = form.MouseDownY = 0;
    SetPointer(form, 0);
    // The window took the focus into its first text field when it was
    // shown; keys typed now belong to the window, never to a button's text.
    if (form.isShowing())
        form.SetFocus();
}

int StartPage(const core::BaseForm& form)
{
    const int p = core::ValInt16(form.PageBack.Tag);
    return p == 0 || !form.SidePanelTray.exists(p) ? LastListIndex(form.cat_list) : p;
}

void TimerDate_Timer(core::BaseForm& form)
{
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("CLOCKS"));
    OverChainOf(form, form.SidePanelTray, QStringLiteral("CLOCKS"));
}

void TimerSFP_Timer(core::BaseForm& form) { form.LaunchedFromPage = 0; }

void TimerBC_Timer(core::BaseForm& form)
{
    if (!form.StartingUp) {
        if (form.TimerBC.Tag == u"MAYTURNPAGE") {
            pages::RefreshAllBoxxesAutoDraw(form);
            pages::RefreshAllBoxxButtons(form);
            pages::RefreshAllSPButtons(form);
            pages::RemoveAllOldActiveSPButtons(form);
            form.TimerBC.Tag.clear();
        } else {
            pages::RefreshPageButtonsHere(form);
            pages::RefreshBoxxButtonsHere(form);
            pages::RefreshBABs(form);
            window::SetMaxWBoxxArea(form);
        }
    }
    form.TimerBC.setEnabled(false);
}

void Timer4Bars_Timer(core::BaseForm& form)
{
    if (form.EditComp1.Visible() || !form.Timer4Bars.Enabled())
        return;
    switch (form.PendingClickJob) {
    case core::ClickJobPageMenu:
        if (form.PageMenuTray_tray.Visible()) {
            // The menu came up since the press: hide it now and pop it again
            // at the press point on the next tick.
            pages::SetVisPageMenu(form, false);
            return;
        }
        {
            double x = form.MouseDownX, y = 380;
            pages::PopPageMenu(form, x, y, 0);
        }
        break;
    case core::ClickJobAreaActionBox:
        actions::OpenAreaActionBoxx(form, form.MouseDownX, form.MouseDownY);
        break;
    case core::ClickJobConfigScreen:
        config::ShowConfigForm(form);
        break;
    case core::ClickJobClif:
        infobar::ShowCLIF(form);
        break;
    default:
        break;
    }
    form.Timer4Bars.setEnabled(false);
}

void TimerRmF_Timer(core::BaseForm& form)
{
    QString& pending = form.TimerRmF.Tag;
    while (!pending.isEmpty()) {
        const QString path = core::ReturnString(pending, QString(), 0, QStringLiteral("|"));
        const qsizetype bar = pending.indexOf(u'|');
        pending = bar < 0 ? QString() : pending.mid(bar + 1);
        if (!path.isEmpty())
            QFile::remove(path);
    }
    form.TimerRmF.setEnabled(false);
}

} // namespace lifecycle
