/*
 * Answers the mouse, resize and drop events of the MainPanel and its parts, once
 * ConnectMainPanelEvents has assigned the handlers to the controls. Many of them turn a control's
 * own coordinates into the MainPanel's or the form's and hand over to shared functions such as
 * MainPanel_MouseMove and Form_MouseUp. The press, moves and release of a drag are tied together
 * by state in the form: SizerDragMode is 0 for none, 3 for the splitter or an edge's index plus 1,
 * and MouseDownX or MouseDownY holds the starting point. The edge strip and the splitter's
 * pictures also act on a release only if the engine recorded the press on them.
 */
#include "window/BackgroundClicks.h"
#include "window/Layout.h"
#include "window/MainPanel.h"
#include "window/SectionWidths.h"
#include "window/Window.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"
#include "core/PageLookup.h"
#include "engine/Engine.h"
#include "forms/App.h"
#include "forms/InputRouter.h"
#include "forms/KeyCodes.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

#include <algorithm>
#include <cmath>

namespace window {

namespace {

const QString hideHint = QStringLiteral("Click to hide the ActiveStack Section of the MainPanel.");
const QString extendHint = QStringLiteral("Click to extend the ActiveStack Section of the MainPanel.");

// The middle of the current page's PageMenu entry, which a PageMenu opened
// from the MainPanel puts level with the pointer.
double CurrentEntryMiddle(const core::BaseForm& form)
{
    // A page without an entry gives null and counts as 0, so the menu is then placed by the
    // pointer alone. An entry at Top 300 with Height 200 gives 400.
    const forms::PictureBox* item = form.PageMenuItem.find(core::GetCurrentPage(form));
    return item ? item->Top() + item->Height() / 2 : 0;
}

// Opens or closes the PageMenu beside the pointer at x, y in the MainPanel.
void TogglePageMenuBeside(core::BaseForm& form, double x, double y)
{
    // x and y are relative to the MainPanel, so its Left and Top turn them into form coordinates.
    // Taking off the entry's middle raises the menu until that entry, not the menu's top, meets
    // the pointer.
    pages::TogglePageMenuAt(form, form.MainPanel.Left() + x, form.MainPanel.Top() + y - CurrentEntryMiddle(form));
}

// Shared by both arrows. extend tells what a click would do now, so the hint follows the state of
// the ActiveStack and not which arrow is under the pointer.
void ArrowHover(core::BaseForm& form, forms::Image& arrow, bool extend)
{
    core::SetPointer(form, 1);
    engine::PlaceButtonBorder(form, form.butbord, form.MainPanelSplitter);
    engine::PlaceHoverBorder(form, arrow, false);
    infobar::SetMainTitle(form, extend ? extendHint : hideHint);
}

// The handlers keep form and arrow by reference, so both must outlive them. extends is asked again
// at each move because the answer changes with the split.
void ConnectArrow(core::BaseForm& form, forms::Image& arrow, void (*action)(core::BaseForm&, int, int, double, double),
                  bool (*extends)(const core::BaseForm&))
{
    using forms::Control;
    arrow.on().MouseDown = [&form, &arrow](Control&, int b, int, double x, double y) {
        if (b == forms::vbRightButton)
            TogglePageMenuBeside(form, arrow.Left() + x, form.MainPanelSplitter.Top() + y);
    };
    arrow.on().MouseMove = [&form, &arrow, extends](Control&, int, int, double, double) {
        ArrowHover(form, arrow, extends(form));
    };
    arrow.on().MouseUp = [&form, action](Control&, int b, int s, double x, double y) {
        if (b == forms::vbLeftButton)
            action(form, b, s, x, y);
    };
}

void MPedge_MouseMove(core::BaseForm& form, forms::Control& edge, int b, int s, double x, double y)
{
    // The press set the mode to the index plus 1, so MPedge[1] drags in mode 2. While it does, the
    // form handles the move in its own coordinates, and the early return leaves pointer and hint
    // alone.
    if (form.SizerDragMode == edge.Index() + 1) {
        Form_MouseMove(form, b, s, edge.Left() + form.MainPanel.Left() + x, form.MainPanel.Top() + y);
        return;
    }
    core::SetObjectVis(form.Boxx[0], false);
    infobar::SetMainTitle(form,
                          QStringLiteral("Drag to resize the MainPanel / ") +
                              ClickActionAtX(form, form.MainPanel.Left() + x, true, QStringLiteral("Double click")) +
                              infobar::PageMenuHint(form, -1972));
    const forms::PictureBox& splitter = form.MainPanelSplitter;
    // y can be compared with the splitter's Top directly because MainPanel_Resize puts the edge at
    // the MainPanel's top.
    const bool besideSplitter = splitter.Top() <= y && y <= splitter.Top() + splitter.Height();
    // Level with the splitter, the bar starts 2 pixels in: an x of 1 pixel lies beside it and goes
    // on to MainPanel_MouseMove as background, while an x within the bar's width keeps the edge's
    // pointer.
    if (!besideSplitter || (splitter.Left() < x && x < splitter.Left() + splitter.Width())) {
        core::SetPointer(form, 9);
        return;
    }
    MainPanel_MouseMove(form, b, s, edge.Left() + x, y);
}

void MPedge_MouseUp(core::BaseForm& form, forms::Control& edge, int b, int s, double x, double y)
{
    // A release whose press was recorded on another control is ignored.
    if (!engine::IsMouseDownObject(form, edge))
        return;
    if (b != forms::vbRightButton) {
        // The drag's mode is not cleared here before the call, because Form_MouseUp ends the drag,
        // in form coordinates.
        KeyboardToWindow(form);
        Form_MouseUp(form, b, s, form.MainPanel.Left() + x + edge.Left(), form.MainPanel.Top() + y);
        return;
    }
    // The press set a drag mode for whichever button it was; a right click drags nothing, so the
    // mode is cleared before the PageMenu is dealt with.
    form.SizerDragMode = 0;
    // A running Timer4Bars counts as an open menu, so a right click at that moment closes it
    // rather than opening it again.
    if (form.Timer4Bars.Enabled() || form.PageMenuTray_tray.Visible()) {
        pages::SetVisPageMenu(form, false);
        return;
    }
    const double menuWidth = form.PageMenuBase.Width();
    // The menu is centred on the pointer, with 0 and the window's width less the menu's as limits.
    // With a menu 3000 wide and the pointer at 1000 the centred place is -500, below the lower
    // limit.
    double px = core::GetSafeValue(form.MainPanel.Left() + x - menuWidth / 2, 0, form.ScaleWidth() - menuWidth);
    // The menu's own Top comes off as well, since py is an offset from it and not a place in the
    // form.
    double py =
        core::GetSafeValue(form.MainPanel.Top() + y - form.PageMenuTray_tray.Top() - CurrentEntryMiddle(form), 0, 0);
    pages::PopPageMenu(form, px, py, 0);
}

// The splitter's two pictures: 7 compresses the MainPanel, 8 tidies it and
// then the Box Section.
void SplitterSizer_MouseMove(core::BaseForm& form, forms::Image& sizer, double x)
{
    engine::PlaceButtonBorder(form, form.butbord, form.MainPanelSplitter);
    engine::PlaceHoverBorder(form, sizer, false);
    engine::SetHoverBorderVis(form, true);
    // The hint for 8 comes from the click's own function in its text mode, so the same tests
    // choose both. That call still updates the widths measured into the form.
    const QString hint = sizer.Index() == 7 ? QStringLiteral("Click to compress the MainPanel")
                                            : TidyMainPanelThenBoxxArea(form, true, QStringLiteral("Click"));
    infobar::SetMainTitle(form, hint + infobar::PageMenuHint(form, x));
}

void SplitterSizer_MouseUp(core::BaseForm& form, forms::Image& sizer, int b)
{
    // Without this test a press elsewhere that is released over the picture would resize the
    // MainPanel.
    if (!engine::IsMouseDownObject(form, sizer) || b != forms::vbLeftButton)
        return;
    form.MouseDownX = 0;
    KeyboardToWindow(form);
    if (sizer.Index() == 7)
        CompressMainPanel(form, false, QString());
    else
        TidyMainPanelThenBoxxArea(form, false, QString());
}

// Elements 1 to 6 are the Caddie's picture, 7 and 8 the splitter's.
void ConnectSplitterSizers(core::BaseForm& form)
{
    using forms::Control;
    // The whole array has one set of handlers, so each handler sorts by the index of the control
    // it is given.
    forms::Handlers& on = form.MPsizer.on();
    const auto onSplitter = [](const Control& c) { return c.Index() >= 7; };
    on.MouseDown = [&form, onSplitter](Control& c, int b, int, double x, double y) {
        if (!onSplitter(c)) {
            CaddieSizer_MouseDown(form, c, b, x, y);
            return;
        }
        // Recorded before the button is looked at, because SplitterSizer_MouseUp drops a release
        // that has no recorded press.
        engine::SetMouseDownObject(form, c);
        if (b == forms::vbRightButton)
            TogglePageMenuBeside(form, c.Left() + x, form.MainPanelSplitter.Top() + y);
    };
    on.MouseMove = [&form, onSplitter](Control& c, int, int, double x, double) {
        // The event passes a plain Control; indexing the array again yields the Image these
        // functions take.
        if (onSplitter(c))
            SplitterSizer_MouseMove(form, form.MPsizer[c.Index()], x);
        else
            CaddieSizer_MouseMove(form, form.MPsizer[c.Index()]);
    };
    on.MouseUp = [&form, onSplitter](Control& c, int b, int, double, double) {
        if (onSplitter(c))
            SplitterSizer_MouseUp(form, form.MPsizer[c.Index()], b);
        else
            CaddieSizer_MouseUp(form, c, b);
    };
}

// Passes a drop on to the stack's own drop handler at content Y.
void DropOnStack(forms::PictureBox& stack, forms::Control& Source, double x, double y)
{
    // y has to be in the content's coordinates, scrolled part included. A stack with no drop
    // handler lets the drop pass without effect.
    if (const auto& drop = stack.on().DragDrop)
        drop(stack, Source, x, y);
}

} // namespace

void MPedge_DblClick(core::BaseForm& form, forms::Control& edge)
{
    // Marks the edge as pressed, so that a release coming after the double click passes the test
    // in MPedge_MouseUp.
    engine::SetMouseDownObject(form, edge);
    KeyboardToWindow(form);
    if (IsMainPanelFullForm(form)) {
        TidyMainPanelThenBoxxArea(form, false, QString());
        return;
    }
    ExpandMainPanelToFullForm(form);
}

// Four gaps are tested from top to bottom: above and below the ActiveStack's viewport, then above
// and below the Stored Section's. The comparisons are strict, so a drop exactly on a border, or
// below the top of the new-box button, does nothing.
void MainPanel_DragDrop(core::BaseForm& form, forms::Control& Source, double x, double y)
{
    const forms::PictureBox &active = form.AllActiveTray_tray, &stored = form.AllStoredTray_tray;
    const forms::PictureBox& splitter = form.MainPanelSplitter;
    // A scrolled stack has a negative Top, whose size is the content position at the viewport's
    // upper edge. With Top -600 and a viewport 3000 high, a drop above it lands at 600 and one
    // below it at 3600.
    const double activeTop = std::abs(form.AllActiveTray.Top()), storedTop = std::abs(form.AllStoredTray.Top());
    if (y < active.Top())
        DropOnStack(form.AllActiveTray, Source, x, activeTop);
    else if (active.Top() + active.Height() < y && y < splitter.Top())
        DropOnStack(form.AllActiveTray, Source, x, activeTop + active.Height());
    else if (splitter.Top() + splitter.Height() < y && y < stored.Top())
        DropOnStack(form.AllStoredTray, Source, x, storedTop);
    else if (stored.Top() + stored.Height() < y && y < form.NewBoxxBut.Top())
        DropOnStack(form.AllStoredTray, Source, x, storedTop + stored.Height());
}

// The handlers keep form by reference, so it has to stay alive as long as they can be called.
void ConnectMainPanelEvents(core::BaseForm& form)
{
    using forms::Control;
    form.MainPanel.on().Resize = [&form](Control&) { MainPanel_Resize(form); };
    form.MainPanel.on().MouseMove = [&form](Control&, int b, int s, double x, double y) {
        MainPanel_MouseMove(form, b, s, x, y);
        // The splitter's height is not a whole number of pixels: the row its
        // bar leaves at its bottom is the background, whose double click
        // acts there as well.
        const forms::PictureBox& splitter = form.MainPanelSplitter;
        // Limited to mode 0, so that the hint does not appear in the middle of a drag.
        if (form.SizerDragMode == 0 && splitter.Top() <= y && y <= splitter.Top() + splitter.Height())
            MainPanelDoubleClickHint(form);
    };
    form.MainPanel.on().DblClick = [&form](Control&) {
        // Runs the action of a click on the MPda arrow, with fixed arguments since a double click
        // brings no button or position.
        MPdaAction(form, 1, 1, 1, 1);
        // The background stays under the pointer, now offering the other
        // way: told again, it says so.
        form.app().input().hoverAgain();
    };
    form.MainPanel.on().DragDrop = [&form](Control&, Control& Source, double x, double y) {
        MainPanel_DragDrop(form, Source, x, y);
    };
    ConnectSplitterSizers(form);

    forms::PictureBox& splitter = form.MainPanelSplitter;
    splitter.on().Resize = [&form](Control&) { ArrangeMainPanelSplitter(form); };
    splitter.on().MouseDown = [&form, &splitter](Control&, int b, int, double x, double y) {
        if (b != forms::vbLeftButton) {
            TogglePageMenuBeside(form, x, splitter.Top() + y);
            return;
        }
        // The press is kept in three places: the engine's object lets the moves through,
        // MouseDownY is the point gripped within the bar, and mode 3 tells MainPanel_MouseMove
        // that the splitter is being dragged.
        engine::SetMouseDownObject(form, splitter);
        form.MouseDownY = y;
        form.SizerDragMode = 3;
    };
    splitter.on().MouseMove = [&form, &splitter](Control&, int b, int s, double x, double y) {
        // The whole range test is the condition of the choice. Sp1's ends are the ones
        // ArrangeMainPanelSplitter last set, so pointer 7 shows along the grip and 1 over the rest
        // of the bar.
        core::SetPointer(form, form.Sp1.X1() < x && x < form.Sp1.X2() ? 7 : 1);
        // A primary drag anywhere on the bar moves it; a click does nothing
        // more, another button's press opens or closes the PageMenu.
        infobar::SetMainTitle(form,
                              QStringLiteral("Drag to resize the ActiveStack and the Stored Section of the MainPanel") +
                                  infobar::PageMenuHint(form, x));
        // The bar travels during the drag, so its present Top is added to give a position in the
        // MainPanel, which stays put.
        if (engine::IsMouseDownObject(form, splitter))
            MainPanel_MouseMove(form, b, s, splitter.Left() + x, splitter.Top() + y);
    };
    splitter.on().MouseUp = [&form](Control&, int, int, double, double) {
        // Tested before the mode is cleared: a press that only toggled the PageMenu sets no mode
        // and needs no KeyboardToWindow.
        if (form.SizerDragMode != 0)
            KeyboardToWindow(form);
        form.SizerDragMode = 0;
    };
    splitter.on().DragOver = [&form](Control&, Control&, double, double, int) { engine::ResetRunOnce(form); };

    form.MPedge.on().Resize = [&form](Control&) { MPEdge_Resize(form); };
    form.MPedge.on().MouseDown = [&form](Control& edge, int, int, double x, double) {
        form.MouseDownX = x;
        // Adding 1 keeps 0 free to mean that nothing is dragged.
        form.SizerDragMode = edge.Index() + 1;
        engine::SetMouseDownObject(form, edge);
    };
    form.MPedge.on().MouseMove = [&form](Control& edge, int b, int s, double x, double y) {
        MPedge_MouseMove(form, edge, b, s, x, y);
    };
    form.MPedge.on().MouseUp = [&form](Control& edge, int b, int s, double x, double y) {
        MPedge_MouseUp(form, edge, b, s, x, y);
    };
    form.MPedge.on().Click = [&form](Control& edge) { engine::SetMouseDownObject(form, edge); };
    form.MPedge.on().DblClick = [&form](Control& edge) { MPedge_DblClick(form, edge); };

    // The two arrows differ when the ActiveStack is partly shown: MPda then offers to extend it
    // and MPua to hide it. Hidden, both offer to extend; fully shown, both offer to hide.
    ConnectArrow(form, form.MPda, MPdaAction, [](const core::BaseForm& f) { return !IsActiveStackFullyShown(f); });
    ConnectArrow(form, form.MPua, MPuaAction, IsActiveStackHidden);

    // A viewport's resize refits the content inside it, which can resize the content in turn; the
    // content's own handlers below therefore only update the scroll arrows.
    form.AllActiveTray_tray.on().Resize = [&form](Control&) { AllActiveTray_tray_Resize(form); };
    form.AllStoredTray_tray.on().Resize = [&form](Control&) { AllStoredTray_tray_Resize(form); };
    form.AllActiveTray.on().MouseMove = [&form](Control&, int, int, double x, double y) {
        infobar::PlaceFloater(form, form.AllActiveTray, x, y);
        infobar::SetMainTitle(form, QStringLiteral("This is the ActiveStack Section of the MainPanel. Buttons for all "
                                                   "currently running applications automatically appear here."));
        engine::ResetMouseOver(form, x);
    };
    form.AllActiveTray.on().Resize = [&form](Control&) { SetScrollArrows(form, form.AllActiveTray); };
    form.AllStoredTray.on().Resize = [&form](Control&) { SetScrollArrows(form, form.AllStoredTray); };
}

} // namespace window
