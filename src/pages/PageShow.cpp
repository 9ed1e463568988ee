#include "pages/PageShow.h"

#include "PageShow.h"

#include "PageMenu.h"
#include "PageOrder.h"
#include "PageRenaming.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "window/Window.h"

#include "forms/Units.h"

#include <algorithm>

namespace pages {

namespace {

using forms::Px;
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbSizeWE = 9;

double EdgeTwips(const core::BaseForm& form) { return form.MPEdgeWidth * Px(); }

// The pages out of sight stay shown under the page in sight: a field on one
// of them would take the keys typed on this page, and an open rename there
// would end on a later turn with them. The field gives the keyboard to the
// window, which ends an open rename as a click elsewhere ends it; the heading
// editor, which names the page turned away from, closes.
void KeyboardToPageInSight(core::BaseForm& form, int shown)
{
    if (form.EditComp1.Visible() && shown != GetCurrentPage(form))
        CloseTitleEditor(form);
    for (int p : form.BoxxArea.indices())
        if (p > 0 && p != shown)
            form.BoxxArea[p].returnKeyboard();
    for (int p : form.SidePanelTray.indices())
        if (p > 0 && p != shown)
            form.SidePanelTray[p].returnKeyboard();
}

} // namespace

void SetTopPageButCount(core::BaseForm& form)
{
    core::SetCaptionIfChanged(form.TopPageButCount,
                              QStringLiteral(" (%1 of %2)").arg(form.PageCursor).arg(form.cat_list.ListCount()));
}

void FillSidePanelTrayHeight(core::BaseForm& form, int p)
{
    forms::PictureBox& tray = form.SidePanelTray[p];
    if (float(tray.Top() + tray.Height()) < form.SidePanelTray_tray.Height())
        tray.setHeight(form.SidePanelTray_tray.Height() - tray.Top());
}

void PutPageInFront(core::BaseForm& form, int p)
{
    if (forms::PictureBox* tray = form.SidePanelTray.find(p))
        tray->ZOrder(0);
    if (forms::PictureBox* area = form.BoxxArea.find(p))
        area->ZOrder(0);
    form.PageBack.ZOrder(1);
}

void ShowPage(core::BaseForm& form, int Index, bool overRide, bool noTidy)
{
    if (!form.PageMenuItem.exists(Index) || !form.SidePanelTray.exists(Index) || !form.BoxxArea.exists(Index) ||
        Index < 1)
        return;
    forms::PictureBox& tray = form.SidePanelTray[Index];
    forms::PictureBox& area = form.BoxxArea[Index];

    KeyboardToPageInSight(form, Index);
    SetPageCursorFromIndex(form, Index);
    form.TopPageButText.setCaption(form.PageMenuItemText[Index].Caption());
    SetTopPageButCount(form);
    // The counter follows the name.
    window::ArrangeTopPageBut(form, false);
    // The clipboard tag beside the heading belonged to the page shown.
    if (forms::Control* tag = form.TextTarget.find(0))
        core::SetObjectVis(*tag, false);
    const bool sameAsShown = Index == GetCurrentPage(form);
    if (sameAsShown && !overRide)
        return;
    if (!sameAsShown) {
        // The page to be shown stays undrawn while it is laid out; the page
        // on screen stays visible until then.
        core::SetObjectVis(area, false);
        core::SetObjectVis(tray, false);
    }
    form.TopPageButText.Tag = QString::number(Index);
    // Its widths are laid out for the room its boxes need now: a page just
    // imported, or whose boxes changed while it was away, is measured here.
    window::SetMaxWBoxxArea(form);
    form.HoverBidx = 0;
    FillSidePanelTrayHeight(form, Index);
    window::SetScrollArrows(form, tray);
    form.PageBack.ZOrder(0);

    bool asLeft = false;
    if (!noTidy && !window::IsSPFullForm(form) && !window::IsBoxxAreaFullWidth(form))
        asLeft = window::RestorePageWidths(form);
    else if (!window::IsBoxxAreaFullWidth(form))
        window::SetSPWidthToPage(form);
    // Whatever widths the page was given (its own, the page left's, the
    // split the last run left), the boxes it shows stay in sight. Only the
    // user closes its Box Section: by the split left at the last close, or
    // by an area filling the window.
    const bool usersOwn = asLeft || window::GetFullFormMark(form) != 0;
    boxes::KeepBoxxesInSight(form, usersOwn ? boxes::ClosedBoxSection::StaysClosed : boxes::ClosedBoxSection::Opens);

    if (form.PageMenuItem.exists(form.LastMenuPageCidx))
        form.LastMenuPageCidx = form.WorkPageCidx = Index;
    viewer_Resize(form);
    buttons::RefreshPageButtonsOnPage(form, Index);
    boxes::ListWaitingBoxxes(form, Index);
    core::SetObjectVis(area, true);
    core::SetObjectVis(tray, true);
    PutPageInFront(form, Index);
    if (!sameAsShown)
        buttons::ResumeNicknameEdit(form, Index);
    form.updateNow();
    boxes::PlaceActiveColors(form, 1, core::LastTagIndex(area.Tag));

    form.TimerBC.Tag = QStringLiteral("MAYTURNPAGE");
    form.TimerBC.setEnabled(true);
}

void viewer_Resize(core::BaseForm& form)
{
    const double edge = EdgeTwips(form);
    forms::PictureBox* area = form.BoxxArea.find(GetCurrentPage(form));
    if (area) {
        area->Move(edge, 0, std::max(0.0, form.viewer.Width() - edge), form.viewer.Height());
        area->Refresh();
    }
    form.viewer.Refresh();
    const double r = (area ? area->Left() : edge) - Px(2);
    const double h = form.viewer.Height();
    if (form.Div1Line.exists(4)) {
        form.Div1Line[1].setEnds(0, 0, r, 0);
        form.Div1Line[2].setEnds(r, 0, r, h);
        form.Div1Line[3].setEnds(0, h - Px(), r, h - Px());
        form.Div1Line[4].setEnds(0, 0, 0, h);
    }
    window::PlacePageBack(form);
}

void viewer_MouseDown(core::BaseForm& form, int Button, int, double X, double)
{
    engine::SetMouseDownObject(form, form.viewer);
    if (Button == vbLeftButton) {
        form.MouseDownX = X;
        form.SizerDragMode = 1;
    }
}

void viewer_MouseMove(core::BaseForm& form, int Button, int, double X, double)
{
    const QString pageMenu = QStringLiteral(" / Click with the secondary mouse button to display the PageMenu.");
    infobar::SetMainTitle(
        form, window::IsSPFullForm(form)
                  ? window::TidyMainPanelThenBoxxArea(form, true, QStringLiteral("Double click")) + pageMenu
                  : QStringLiteral("Double click to fully expand the Button Section of the page") + pageMenu);
    core::SetPointer(form, vbSizeWE);
    const double x = core::GetSafeValue(form.viewer.Left() + X, window::GetMinSPWidth(),
                                        form.MainPanel.Left() - EdgeTwips(form) + form.MouseDownX);
    if (form.SizerDragMode == 1 && (Button & vbLeftButton))
        window::DragSPDivider(form, x);
}

void viewer_MouseUp(core::BaseForm& form, int Button, int, double X, double Y)
{
    if (!engine::IsMouseDownObject(form, form.viewer))
        return;
    if (Button != vbRightButton) {
        if (form.SizerDragMode == 1)
            window::EndDividerDrag(form);
        return;
    }
    if (form.PageMenuTray_tray.Visible() || form.Timer4Bars.Enabled()) {
        SetVisPageMenu(form, false);
        return;
    }
    const forms::PictureBox* entry = form.PageMenuItem.find(GetCurrentPage(form));
    const double entryMiddle = entry ? entry->Top() + entry->Height() / 2 : 0;
    double x = core::GetSafeValue(form.viewer.Left() + X - form.PageMenuBase.Width() / 2, 0, 0);
    double y = core::GetSafeValue(form.viewer.Top() + Y - form.PageMenuTray_tray.Top() - entryMiddle, 0, 0);
    PopPageMenu(form, x, y, 0);
}

void viewer_DblClick(core::BaseForm& form)
{
    window::KeyboardToWindow(form);
    if (window::IsSPFullForm(form)) {
        // The Box Section and the MainPanel get their room back.
        window::TidyMainPanelThenBoxxArea(form, false, QString());
        return;
    }
    window::ExpandSPToFullForm(form);
    window::RefreshPageButtonBorders(form);
}

} // namespace pages
