#include "PageHeadingEvents.h"

#include "PageEntries.h"
#include "PageMenu.h"
#include "PageRenaming.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/DropRefusal.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"
#include "window/Window.h"

#include "forms/KeyCodes.h"
#include "forms/Units.h"

#include <algorithm>
#include <cmath>

namespace pages {

namespace {

using forms::Px;
constexpr int vbArrow = 1;

// The heading's outline, as wide as the whole heading, follows the pointer.
void StartHeadingDrag(core::BaseForm& form)
{
    form.TimerComp.setEnabled(false);
    // The PageMenu the press popped after its click wait would cover the page.
    SetVisPageMenu(form, false);
    forms::Label& text = form.TopPageButText;
    const forms::Image& tray = form.TopPageButTray;
    const forms::Label& count = form.TopPageButCount;
    text.setAutoSize(false);
    text.setWidth(std::max(text.Width(), tray.Width()));
    if (count.Visible() && count.Left() + count.Width() > tray.Width())
        text.setWidth(count.Left() + count.Width() - text.Left());
    form.Timer4Bars.setEnabled(false);
    text.setHeight(360);
    form.DragPageCidx = GetCurrentPage(form);
    engine::BeginDrag(form, text);
    text.setAutoSize(true);
}

} // namespace

void TopPageButTray_MouseDown(core::BaseForm& form, int Button, int, double X, double Y)
{
    TogglePageMenuAtPoint(form, core::ClickJobPageMenu, X, Y);
    // A primary press becomes a drag of the page once it moves past the drag
    // distance from where it was pressed, however late that is; a press
    // beside the open heading editor drags nothing.
    if (Button != forms::vbLeftButton)
        return;
    if (form.EditComp1.Visible()) {
        engine::ClearMouseDownObject(form);
        return;
    }
    engine::SetMouseDownObject(form, form.TopPageButTray);
    engine::SetMouseDownXY(form, X, Y);
}

void TopPageButText_MouseDown(core::BaseForm& form, int Button, int Shift, double X, double Y)
{
    TopPageButTray_MouseDown(form, Button, Shift, X, Y);
    if (Button == forms::vbRightButton)
        return;
    engine::PressButtonC(form);
    engine::SetHoverBorderVis(form, false);
    form.TimerComp.Tag = QStringLiteral("TopPageButText");
    form.TimerComp.setEnabled(false);
    form.TimerComp.setEnabled(true);
    engine::SetMouseDownXY(form, X, Y);
}

void TopPageButTray_MouseMove(core::BaseForm& form, int Button, int, double X, double Y)
{
    core::SetPointer(form, vbArrow);
    engine::SetDragDistance(form, X, Y);
    const bool moved = std::abs(form.DragDistX) > Px(4) || std::abs(form.DragDistY) > Px(4);
    if (Button == forms::vbLeftButton && moved && engine::IsMouseDownObject(form, form.TopPageButTray)) {
        engine::ClearMouseDownObject(form);
        // The hold's timer may have opened the heading editor before this
        // move was seen: the press has moved, so it drags the page.
        if (form.EditComp1.Visible())
            CloseTitleEditor(form);
        StartHeadingDrag(form);
        return;
    }
    core::SetObjectVis(form.Floater, false);
    infobar::SetMainTitle(form, QStringLiteral("Click to add, select, or reorder TaskBook pages / ") +
                                    window::ClickActionAtX(form, X, true, QStringLiteral("Double click")) +
                                    QStringLiteral(" / Drag and drop to create a Page Button or to remove."));
    infobar::ShowPageTextTarget(form);
    if (forms::Container* row = form.TopPageButText.container()) {
        engine::PlaceButtonBorder(form, form.butbord, *row);
        engine::PlaceHoverBorder(form, form.TopPageButTray, false);
    }
}

void TopPageButTray_DblClick(core::BaseForm& form)
{
    engine::ClearMouseDownObject(form);
    form.DragDistX = form.DragDistY = 0;
    form.Timer4Bars.setEnabled(false);
    SetVisPageMenu(form, false);
    window::ClickActionAtX(form, form.MouseDownX, false, QString());
}

void TopPageButTray_DragOver(core::BaseForm& form, forms::Control& Source, double X)
{
    if (X == 0 || X == form.TopPageButText.Left() || X == form.TopPageButCount.Left() || X == form.TopPageButPic.Left())
        return;
    if (!IsButtonSourceForPage(Source))
        return;
    if (X <= form.MainPanel.Left() - Px(100))
        SetVisPageMenu(form, false);
    else if (!form.PageMenuTray_tray.Visible())
        PopPageMenuForDrag(form);
}

void TopPageButTray_OLEDragOver(core::BaseForm& form, double X, int& Effect)
{
    infobar::SetMainTitle(form, core::RefuseOutsideDrop(Effect));
    TopPageButTray_DragOver(form, form.ButtTray[0], X);
}

} // namespace pages
