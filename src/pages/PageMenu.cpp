/*
 * Pops, places, sizes and hides the PageMenu. Clicks go through ToggleClickJob, which starts
 * Timer4Bars or closes the menu; the drag, floater and relay paths work out a point and call
 * PopPageMenu directly. That method sets the width, then the place, then the height, because each
 * step reads what the one before it set. Widths rest on PageNameMaxW, which MeasurePageNames
 * refreshes after names change, and heights on NextPageMenuTop, which has to be current before a
 * pop.
 */
#include "pages/PageMenu.h"

#include "PageMenu.h"

#include "PageCreation.h"
#include "PageOrder.h"

#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"
#include "core/IndexAllocation.h"
#include "core/NumberText.h"

#include "window/Window.h"

#include "forms/App.h"
#include "forms/Units.h"

#include <cmath>

namespace pages {

namespace {

using forms::Px;
// Where the PageMenu pops for a click job or a drag: just below the heading.
constexpr double PopTop = 380;

double ScreenWidth(const core::BaseForm& form) { return form.app().env().screen->Width(); }

bool IsDragPop(const core::BaseForm& form, double X, double Y)
{
    // A drag pop is told by its exact point, so PopPageMenuForDrag has to build the same X and Y.
    // A running Timer4Bars rules it out even there.
    return X == form.MainPanel.Left() + Px() && Y == PopTop && !form.Timer4Bars.Enabled();
}

} // namespace

int PageTextWidth(const core::BaseForm& form, const QString& text, double fontSize)
{
    forms::Font font = form.font();
    font.Size = fontSize;
    // The measurer answers in pixels, hence the factor: at 15 twips a pixel, a 40 pixel text gives
    // 600.
    const double pixels = form.app().env().measurer->textSize(font.qfont(), text).width();
    return int(std::lround(pixels * Px()));
}

int PageNameWidth(const core::BaseForm& form, const QString& text)
{
    return PageTextWidth(form, text, form.NewPageButt.font().Size);
}

void SetVisPageMenu(core::BaseForm& form, bool visible)
{
    // Cleared ahead of the early return, so that hiding a menu already hidden still ends the
    // rename display.
    if (!visible)
        form.PageMenuShowsRename = false;
    if (form.PageMenuBase.Visible() == visible)
        return;
    core::SetObjectVis(form.PageMenuBase, visible);
    core::SetObjectVis(form.PageMenuTray_tray, visible);
    form.PageMenuTray.setVisible(true);
    form.MainPanel.Refresh();
}

// X and Y return limited to the place asked for; SetPageMenuHeight may still move the base up
// afterwards, so Y need not be its final Top.
void PopPageMenu(core::BaseForm& form, double& X, double& Y, double pHeight)
{
    form.PageMenuShowsRename = false;
    form.PageMenuTray.setTop(0);
    // The limit on X below reads the base's width, so the width comes first.
    SetPageMenuWidth(form);
    if (IsDragPop(form, X, Y)) {
        X = core::GetSafeValue(X, 0, form.MainPanel.Left() + Px());
        if (form.PageMenuTray.Width() > form.MainPanel.Width())
            form.PageMenuTray_tray.setWidth(form.MainPanel.Width());
    } else {
        X = core::GetSafeValue(X, 0, form.ScaleWidth() - form.PageMenuBase.Width());
    }
    Y = core::GetSafeValue(Y, form.MainPanel.Top(), 0);
    MovePageMenuBase(form, X, Y);
    // Follows the move because the room for the list is counted from the base's Top.
    SetPageMenuHeight(form, pHeight);
    form.EditOrAddPage.setTop(form.NextPageMenuTop + Px(2));
    form.NewPageButt.setTop(form.NextPageMenuTop + Px(2));
    window::SetScrollArrows(form, form.PageMenuTray);
    SetVisPageMenu(form, true);
    window::DrawBevel(form.PageMenuBase);
    core::SetObjectVis(form.InfoTip, false);
}

void PopPageMenuForDrag(core::BaseForm& form)
{
    double X = form.MainPanel.Left() + Px();
    double Y = PopTop;
    PopPageMenu(form, X, Y, form.ScaleHeight() - Px(100));
}

void RelayPageMenu(core::BaseForm& form)
{
    if (!form.PageMenuBase.Visible())
        return;
    // Read before the pop, which sets the list back to Top 0.
    const double scrolled = form.PageMenuTray.Top();
    double x = form.PageMenuBase.Left();
    double y = form.PageMenuBase.Top();
    PopPageMenu(form, x, y, 0);
    form.PageMenuTray.setTop(scrolled);
    window::SetScrollArrows(form, form.PageMenuTray);
}

void MovePageMenuBase(core::BaseForm& form, double X, double Y)
{
    if (form.PageMenuBase.Left() == X && form.PageMenuBase.Top() == Y)
        return;
    form.PageMenuBase.Move(X, Y);
    // The 11 pixels above the viewport are half of the 22 that SetPageMenuHeight adds to the base,
    // which leaves an equal strip below.
    form.PageMenuTray_tray.Move(Px(2), Px(11));
}

void SetPageMenuHeight(core::BaseForm& form, double h)
{
    const double L = GetPageMenuListHeight(form);
    double viewport = 0;
    // A height of 0, or one beyond the list, asks for the whole list, limited by the MainPanel.
    // With a list of 3000, asking for 2000 in a room of 1500 gives 1500, while asking for 4000
    // gives 3000 if the MainPanel is that high.
    if (h != 0 && h <= L) {
        const double room = form.ScaleHeight() - form.PageMenuBase.Top() - form.InfoTray.Height() - Px(22);
        // No room at all leaves no viewport (a limit of 0 would mean none).
        viewport = room > 0 ? core::GetSafeValue(h, 0, room) : 0;
    } else {
        viewport = core::GetSafeValue(L, 0, form.MainPanel.Height());
    }
    form.PageMenuTray_tray.setHeight(viewport);
    // The list keeps its full height behind the shorter viewport; scrolling changes its Top.
    form.PageMenuTray.setHeight(L);
    form.PageMenuBase.setHeight(viewport + Px(22));
    // A base that would pass the form's bottom edge moves up to end one pixel above it.
    if (form.PageMenuBase.Top() + form.PageMenuBase.Height() > form.ScaleHeight())
        form.PageMenuBase.setTop(form.ScaleHeight() - form.PageMenuBase.Height() - Px());
    form.PageMenuBase.ZOrder(0);
    form.PageMenuTray_tray.ZOrder(0);
}

double GetPageMenuListHeight(const core::BaseForm& form)
{
    // Leaves room below the last entry for one more row, where the new-page button and the name
    // field sit, plus 10 pixels.
    return form.NextPageMenuTop + form.PageMenuItem[0].Height() + Px(10);
}

void SetPageMenuWidth(core::BaseForm& form)
{
    // The text's left inset counts twice to give the same margin on the right: insets of 30 and 60
    // with a widest name of 1500 make 1680, plus 2 pixels.
    const double W = 2 * (form.PageMenuItem[0].Left() + form.PageMenuItemText[0].Left()) + form.PageNameMaxW + Px(2);
    form.PageMenuTray.setWidth(W);
    form.PageMenuTray_tray.setWidth(W);
    form.PageMenuBase.setWidth(W + Px(3));
    form.NewPageButt.setWidth(ScreenWidth(form));
}

void MeasurePageNames(core::BaseForm& form)
{
    // Starting from the new-page button's caption keeps the menu wide enough for it when the page
    // names are short.
    form.PageNameMaxW = form.PageNameMaxW2 = PageNameWidth(form, form.NewPageButtText.Caption());
    form.NewPageButt.setWidth(ScreenWidth(form));
    int widest = 0;
    for (int p = 1; p <= form.MaxPageCidx; ++p) {
        if (!core::DoesObjectExist(form.PageMenuItem, p))
            continue;
        const int w = PageNameWidth(form, form.PageMenuItemText[p].Caption());
        if (w > form.PageNameMaxW) {
            form.PageNameMaxW = w;
            widest = p;
        }
        form.PageMenuItem[p].setWidth(ScreenWidth(form));
    }
    // The second pass finds the widest name without the widest page, which OpenNameField falls
    // back on while that page is renamed. Names of 900, 1500 and 1200 give 1500 and 1200; two
    // names of 1500 give 1500 twice, since one of them stays in.
    for (int p = 1; p <= form.MaxPageCidx; ++p) {
        if (p == widest || !core::DoesObjectExist(form.PageMenuItem, p))
            continue;
        form.PageNameMaxW2 = std::max(form.PageNameMaxW2, PageNameWidth(form, form.PageMenuItemText[p].Caption()));
    }
}

void TogglePageMenuAtPoint(core::BaseForm& form, int job, double X, double Y)
{
    form.MouseDownX = X;
    form.MouseDownY = Y;
    form.PendingClickJob = job;
    ToggleClickJob(form);
}

void TogglePageMenuFromInfoBar(core::BaseForm& form, int job, double X, double Y)
{
    form.MouseDownX = X;
    form.MouseDownY = Y;
    form.PendingClickJob = job;
    // The job gets the screen's height as its Y, whatever Y was passed.
    form.MouseDownY = form.app().env().screen->Height();
    ToggleClickJob(form);
}

void ToggleClickJob(core::BaseForm& form)
{
    // A running timer counts as a menu about to open, so a second click during the wait cancels
    // the pop.
    if (form.Timer4Bars.Enabled() || form.PageMenuTray_tray.Visible()) {
        form.Timer4Bars.setEnabled(false);
        SetVisPageMenu(form, false);
        return;
    }
    form.Timer4Bars.setEnabled(true);
}

void TogglePageMenuAt(core::BaseForm& form, double X, double Y)
{
    if (form.PageMenuTray_tray.Visible()) {
        SetVisPageMenu(form, false);
        return;
    }
    // This limit uses the base's present width; PopPageMenu applies it again once the width is set
    // anew.
    double x = core::GetSafeValue(X - Px(10), 0, form.ScaleWidth() - form.PageMenuBase.Width());
    double y = core::GetSafeValue(Y, 0, 0);
    PopPageMenu(form, x, y, 0);
}

void PopPageMenuAtFloater(core::BaseForm& form, double, double Y)
{
    if (form.PageMenuTray_tray.Visible()) {
        SetVisPageMenu(form, false);
        return;
    }
    forms::Container* c = form.Floater.container();
    // Null when the floater's container is not itself a control; the position is then counted from
    // the MainPanel.
    const auto* tray = dynamic_cast<const forms::Control*>(c);
    const QString trayName = tray ? core::GetTrayNameOf(form, *tray) : QString();
    double x = 0;
    if (tray && trayName != u"AllStoredTray" && trayName != u"AllActiveTray") {
        const auto* outer = dynamic_cast<const forms::Control*>(tray->container());
        x = (outer ? outer->Left() : 0) + tray->Left() + form.Floater.Left() - Px(10);
    } else {
        x = form.MPEdgeWidth * Px() + form.MainPanel.Left() + form.Floater.Left() - Px(10);
    }
    x = core::GetSafeValue(x, 0, 0);
    const forms::PictureBox* entry = form.PageMenuItem.find(GetCurrentPage(form));
    const double entryMiddle = entry ? entry->Top() + entry->Height() / 2 : 0;
    // Puts the middle of the current page's entry at the pointer. With the pointer at 3000 in the
    // form, the viewport 165 down the base and the entry's middle at 750, the base goes to 2085.
    // The list's scroll is left out because the pop resets it.
    double y =
        form.Floater.Top() + (tray ? window::GetTopInForm(*tray) : 0) + Y - form.PageMenuTray_tray.Top() - entryMiddle;
    y = core::GetSafeValue(y, 0, 0);
    PopPageMenu(form, x, y, 0);
}

void SetLoadedPageMenuItem(core::BaseForm& form, const LoadedPageRecord& record)
{
    const int p = record.cidx;
    const QString name = CleanPageName(RightTrimmed(record.pageName));
    form.PageMenuItemText[p].setCaption(name);
    form.PageNameMaxW = std::max(form.PageNameMaxW, PageNameWidth(form, name));
    forms::PictureBox& entry = form.PageMenuItem[p];
    entry.setWidth(form.PageNameMaxW);
    entry.Tag = RightTrimmed(record.containerCode);
    // The saved key carries the entry's Top, so the entry returns to its old place in the order
    // until the restack after loading.
    entry.setTop(core::SortKeyTop(entry.Tag));
    form.WorkPageCidx = p;
}

} // namespace pages
