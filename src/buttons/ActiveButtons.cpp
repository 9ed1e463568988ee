/*
 * Keeps a button in the ActiveStack for each running window that is not the program's own, and
 * draws its icon, caption and a small picture of where the window lies. AddToAllActive refreshes
 * the tracker and goes on only if the set of windows has changed since its last run; a new window
 * may also get a copy of its button on the page it was launched from. A button is tied to its
 * window by the id text in its ButtIcon's Tag, which SetActiveIconAndInfo writes and
 * GetButtonWindow reads.
 */
#include "ActiveButtons.h"

#include "ButtonTop.h"
#include "Nicknames.h"
#include "Stacking.h"
#include "boxes/Boxes.h"
#include "buttons/ButtonLayout.h"
#include "buttons/Buttons.h"
#include "buttons/Stacking.h"
#include "core/ButtonModel.h"

#include "core/ActiveClass.h"
#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/IndexAllocation.h"
#include "core/NumberText.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "forms/App.h"
#include "lifecycle/Lifecycle.h"
#include "window/Window.h"

#include <unordered_set>

namespace buttons {

namespace {

const QString AllActiveChainNote = QStringLiteral("AddToAllActive");

// The windows the ActiveStack holds a button for, as ISACTIVEIN tells them
// one by one: asked once, not once for every listed window.
std::unordered_set<platform::WindowId> StackWindows(const core::BaseForm& form)
{
    std::unordered_set<platform::WindowId> held;
    for (const QString& item : core::ChainItems(form.AllActiveTray.Tag)) {
        const int m = core::StrictInt16(item);
        // A button without a readable window id gives 0 and is left out of the set.
        if (core::IsActiveButton(form, m))
            if (const platform::WindowId id = GetButtonWindow(form, m); id != 0)
                held.insert(id);
    }
    return held;
}

// A new active button for window h in the ActiveStack, on top of the stack.
void AddStackButton(core::BaseForm& form, platform::WindowId h)
{
    const int bidx = core::NextAvl(form.ButtTray, form.MaxBidx);
    // With no index to be had, the window goes without a button.
    if (bidx == 0)
        return;
    LoadButton(form, bidx, core::ClassActive, QString());
    // Must come before SetActiveIconAndInfo, which picks the icon size and the height of the drawn
    // title bar by the button's container.
    core::PutInContainer(form.ButtTray[bidx], form.AllActiveTray, form.HoverBidx);
    SetButtonType(form, bidx);
    SetActiveIconAndInfo(form, h, bidx);
    AddtoButtonChain(form, bidx, AllActiveChainNote);

    forms::PictureBox& tray = form.ButtTray[bidx];
    tray.setTop(0);
    AdjustButtonTop(form, tray);
    CreateMoveList(form, tray);
    RelocateMoveList(form, tray);

    window::SetMaxHContainer(form, bidx, false);
    engine::SetMaxWForButton(form, bidx);
    ShowButtonParts(form, bidx);
}

// The copy of a new window's button on the page it was launched from: at the
// right end of the page's "Actives" strip, else first on the page.
void AddLaunchPageButton(core::BaseForm& form, platform::WindowId h, int p)
{
    // The page number was kept as text since the launch, and the page may be gone by now; then no
    // copy is made.
    if (!core::DoesObjectExist(form.SidePanelTray, p))
        return;
    const int bidx2 = core::NextAvl(form.ButtTray, form.MaxBidx);
    if (bidx2 == 0)
        return;
    LoadButton(form, bidx2, core::ClassActive, QString());
    core::PutInContainer(form.ButtTray[bidx2], form.SidePanelTray[p], form.HoverBidx);
    engine::GetButtonOlds(form, &form.ButtIcon[bidx2], &form.ButtDT[bidx2], &form.ButtNickname[bidx2],
                          &form.ButtFullname[bidx2]);
    SetButtonType(form, bidx2);
    SetActiveIconAndInfo(form, h, bidx2);

    // An answer that is no number turns into 0, which counts as no strip.
    const int s =
        engine::FunctionLoop(form, form.SidePanelTray[p].Tag, QStringLiteral("FIRSTSTRIPLABELEDACTIVES")).toInt();
    if (s != 0 && core::DoesObjectExist(form.ButtStrip, s)) {
        form.MouseDownX = 0;
        // The button is placed five pixels past the strip's right edge: with a width of 3000 and
        // 15 twips to the pixel, at 3075.
        PlaceInButtonStrip(form, form.ButtTray[bidx2], s,
                           form.ButtStrip[s].Width() + 5 * form.app().env().screen->TwipsPerPixelX());
        // The strip spreads its members again, the new one at the right end.
        engine::ActionLoop(form, form.ButtStrip[s].Tag, QStringLiteral("REORGTAG"));
        engine::ActionLoop(form, form.ButtStrip[s].Tag, QStringLiteral("SPACEEQUALLY"));
    } else {
        AddtoButtonChain(form, bidx2, AllActiveChainNote);
        form.MouseDownY = 0;
        // One pixel above the page's top edge, so the button comes before those that start at 0 or
        // lower.
        PlaceDroppedButton(form, form.ButtTray[bidx2], 0, -form.app().env().screen->TwipsPerPixelY(),
                           form.SidePanelTray[p]);
    }
}

} // namespace

void AddToAllActive(core::BaseForm& form)
{
    form.Runners.Refresh();
    const QString windows = form.Runners.IdSetText();
    // The Tag holds the window ids of the last run. While they are the same, nothing below
    // happens, neither layout nor saving.
    if (form.AllActiveTray_tray.Tag == windows)
        return;
    // Asked before buttons are added, since they change what the stack needs; the answer decides
    // whether it is fitted again at the end.
    const bool fullyShown = window::IsActiveStackFullyShown(form);
    form.AllActiveTray_tray.Tag = windows;
    if (form.StartingUp)
        core::SetPointer(form, 11);

    const int count = form.Runners.Count();
    bool added = false;
    std::unordered_set<platform::WindowId> held = StackWindows(form);
    for (int i = 1; i <= count; ++i) {
        const platform::WindowId h = form.Runners.hwnd(i);
        if (held.contains(h) || core::IsOwnWindow(form, h))
            continue;
        AddStackButton(form, h);
        // Noted at once, so that an id listed twice does not get a second stack button.
        held.insert(h);
        added = true;
        // While starting up, windows that were open long before look new as well, so no copies go
        // to a page then.
        if (form.LaunchedFromPage && !form.StartingUp && PlacesLaunchedOnPage(form))
            AddLaunchPageButton(form, h, core::ValInt16(form.Bpanel_Up.Tag));
    }

    // A new program may have made files in the folder the current box lists.
    if (added)
        boxes::RefreshCurrentFolderBoxx(form);
    // Runs even if nothing was added, because a closed window changes the set too.
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("REORGTAG"));
    if (fullyShown)
        window::FitActiveStack(form);
    if (form.StartingUp)
        core::SetPointer(form, 0);

    lifecycle::ButtonsSave(form);
    lifecycle::BoxxesSave(form);
    lifecycle::SettingsSave(form);
}

// Gives 0 when the icon's Tag holds no window id.
platform::WindowId GetButtonWindow(const core::BaseForm& form, int bidx)
{
    return platform::windowIdFromText(form.ButtIcon[bidx].Tag).value_or(0);
}

void SetActiveIconAndInfo(core::BaseForm& form, platform::WindowId hwnd, int bidx)
{
    const auto info = form.Runners.GetActiveIconAndInfo(hwnd);
    forms::PictureBox& icon = form.ButtIcon[bidx];
    // Written before the info is tested, so the button stays tied to its window even if the
    // tracker has nothing to tell; then only the icon is cleared and the texts stay.
    icon.Tag = platform::windowIdText(hwnd);
    if (!info) {
        icon.Cls();
        return;
    }
    // Compared before SetButtonFullname below puts the new caption in place.
    if (info->caption != form.ButtFullname[bidx].Tag)
        form.ActiveIconsChanged = true;

    const int size =
        GetButtonContainerName(form, bidx) == u"SidePanelTray" ? platform::BigIconSize : platform::SmallIconSize;
    // A 16-pixel icon at 15 twips to the pixel is drawn 240 twips wide.
    const double twips = size * form.app().env().screen->TwipsPerPixelX();
    const QImage& picture = size == platform::BigIconSize ? info->icon : info->smallIcon;
    // Every change of the window list refreshes every active button: an icon
    // that already shows this very picture is neither erased nor drawn again,
    // which would repaint it too.
    const size_t key = qHashMulti(0, picture.cacheKey(), twips);
    const auto drawn = form.DrawnWindowIcons.constFind(bidx);
    if (drawn == form.DrawnWindowIcons.constEnd() || drawn->key != key || drawn->look != icon.look()) {
        icon.Cls();
        icon.PaintPicture(picture, 0, 0, twips, twips);
        // The look is read anew after painting, so that the next call compares with the icon as it
        // was left here.
        form.DrawnWindowIcons.insert(bidx, {key, icon.look()});
    }

    // A name given by the user stays only if the full name has been set before, the setting is
    // ticked and the button counts as renamed. This is settled before the two setters below change
    // the texts.
    const bool keepNickname = form.ButtFullname[bidx].Tag != u"FullName" &&
                              form.ConfigForm.RenameAct_ck.Value() == forms::vbChecked &&
                              IsRenamedActiveButton(form, bidx);
    SetButtonNickname(form, bidx, keepNickname ? form.ButtNickname[bidx].Tag : info->caption);
    SetButtonFullname(form, bidx, info->caption);
    engine::SetMaxWForButton(form, bidx);
    DrawWinPlacement(form, hwnd, bidx, false);
}

void DrawWinPlacement(core::BaseForm& form, platform::WindowId hwnd, int bidx, bool force)
{
    forms::PictureBox& dt = form.ButtDT[bidx];
    forms::Shape& win = form.ButtWin[bidx];
    forms::Shape& bar = form.ButtWinT[bidx];

    // A window the tracker does not know keeps the rectangle drawn last.
    if (const platform::DesktopWindow* w = form.Runners.Entry(hwnd)) {
        const double sw = dt.ScaleWidth();
        const double sh = dt.ScaleHeight();
        // A maximised window is drawn at a fixed place and as large as the whole picture, whatever
        // its frame says.
        const QRect r = w->maximised ? QRect(28, 18, int(sw), int(sh)) : w->frame;
        const QString wanted = QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
        // The Tag remembers the last rectangle, such as 10,20,300,200, so a window that has not
        // moved is left alone unless force is set.
        if (win.Tag != wanted || force) {
            win.Move(r.left(), r.top(), r.width(), r.height());
            win.Tag = wanted;
        }
    }

    if (bar.Left() != win.Left() || bar.Top() != win.Top() || bar.Width() != win.Width()) {
        const bool fullSize = GetButtonContainerName(form, bidx) == u"SidePanelTray" && !window::IsSPAtMinWidth(form);
        // With a picture height of 600 and 15 twips to the pixel, this is 80 at full size and 120
        // otherwise.
        const double height = dt.ScaleHeight() / form.app().env().screen->TwipsPerPixelX() * (fullSize ? 2 : 3);
        bar.Move(win.Left(), win.Top(), win.Width(), height);
    }

    const forms::OleColor active = forms::SystemColor(forms::vbActiveTitleBar);
    const forms::OleColor inactive = forms::SystemColor(forms::vbInactiveTitleBar);
    // While this program's own window is in front, no button changes to inactive, so the window
    // used last stays marked.
    const platform::WindowId fg = form.os().windows->activeWindow();
    if (fg == hwnd && hwnd != 0) {
        // The bar's fill colour doubles as the record of the state, so label and font are set only
        // when it changes.
        if (bar.FillColor() != active) {
            forms::Label& nick = form.ButtNickname[bidx];
            nick.setBackColor(active);
            nick.setForeColor(forms::SystemColor(forms::vbTitleBarText));
            forms::Font bold = nick.font();
            bold.Bold = true;
            nick.setFont(bold);
            bar.setFillColor(active);
        }
    } else if (fg != core::WindowIdOf(form) && bar.FillColor() != inactive) {
        SetButtonLabelColors(form, bidx);
        bar.setFillColor(inactive);
    }
}

bool PlacesLaunchedOnPage(const core::BaseForm& form)
{
    return form.ConfigForm.AddActive_ck.Value() == forms::vbChecked;
}

// Leaves the flag and the page number for AddToAllActive, which reads both when it next finds a
// new window.
void SetLaunchedFromPage(core::BaseForm& form, bool flag, double, int cidx)
{
    form.LaunchedFromPage = flag;
    form.Bpanel_Up.Tag = QString::number(cidx);
}

} // namespace buttons
