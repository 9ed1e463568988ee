#include "window/Layout.h"
#include "window/BackgroundClicks.h"
#include "window/MainPanel.h"

#include "window/ScrollArrows.h"
#include "window/SectionWidths.h"
#include "window/Trays.h"
#include "window/Window.h"
#include "window/ZipLines.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"
#include "engine/Engine.h"
#include "forms/App.h"
#include "forms/RuntimeError.h"
#include "infobar/InfoBar.h"
#include "lifecycle/Lifecycle.h"
#include "pages/Pages.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace window {

namespace {

using forms::Px;

double Edge(const core::BaseForm& form) { return form.MPEdgeWidth * Px(); }

void StackResized(core::BaseForm& form)
{
    form.AllActiveTray.raiseResize();
    form.AllStoredTray.raiseResize();
}

void HideActiveStack(core::BaseForm& form, int Button, int Shift, double x)
{
    form.SizerDragMode = 3;
    form.MouseDownY = 0;
    MainPanel_MouseMove(form, Button, Shift, form.MainPanelSplitter.Left() + x, Px());
}

// The ActiveStack's viewport ends its down arrow's height and 4 pixels above
// the splitter. A splitter drag and a window resize both size it so, the
// measure its fit to its buttons is reckoned by: a stack fitted before a
// resize still counts as fitted after it, and so grows with the next
// window's button instead of keeping it out of sight below its edge.
void SizeActiveViewportToSplitter(core::BaseForm& form)
{
    core::SetObjectHeight(form.AllActiveTray_tray,
                          std::max(0.0, form.MainPanelSplitter.Top() - form.AllActiveTray_tray.Top() -
                                            form.AllActive_down.Height() - 4 * Px()));
}

// The splitter follows the pointer at MainPanel Y less the grab offset, and
// the two viewports share the height; false when the move is out of range.
bool DragSplitter(core::BaseForm& form, double Y)
{
    const double vpx = Px();
    forms::PictureBox& splitter = form.MainPanelSplitter;
    const double y = Y - form.MouseDownY;
    if (y < vpx || y + splitter.Height() > form.NewBoxxBut.Top())
        return false;
    core::SetObjectTop(splitter, core::GetSafeValue(y, 0, GetMaxSplitterTop(form)));
    SizeActiveViewportToSplitter(form);
    const double top = splitter.Height() + splitter.Top() + form.AllStored_up.Height() + 4 * vpx;
    core::SetObjectTop(form.AllStoredTray_tray, top);
    core::SetObjectHeight(form.AllStoredTray_tray,
                          std::max(15 * vpx, form.NewBoxxBut.Top() - form.AllStored_down.Height() - top - 4 * vpx));
    // The moved parts paint with the window's next paint, not here: a stack
    // fitted within a tick would otherwise paint the MainPanel there and then.
    return true;
}

// The window at a rectangle moved, and shrunk where it must be, to lie on a
// screen of sw by sh twips.
void MoveWithinScreen(core::BaseForm& form, double left, double top, double width, double height, double sw, double sh)
{
    width = std::min(width, sw);
    height = std::min(height, sh);
    left = std::clamp(left, 0.0, sw - width);
    top = std::clamp(top, 0.0, sh - height);
    if (left != form.Left() || top != form.Top() || width != form.Width() || height != form.Height())
        form.Move(left, top, width, height);
}

// The window as the last run left it: its normal rectangle, kept on the
// screen (which may have shrunk since), then maximised when it was.
void PlaceWindowAsLeft(core::BaseForm& form, double sw, double sh)
{
    if (!form.SavedWindowPlace)
        return;
    const core::FormState::WindowPlace& place = *form.SavedWindowPlace;
    MoveWithinScreen(form, place.left, place.top, place.width, place.height, sw, sh);
    if (place.state == forms::vbMaximized)
        form.setWindowState(forms::vbMaximized);
}

// What the edge strip's Tag keeps (KeepMainPanelEdge): where the edge was
// put, where the last fit left it and the MainPanel width a smaller window
// keeps; nullopt before the first fit.
struct KeptEdge {
    double put, fitted, keep;
};
std::optional<KeptEdge> ReadKeptEdge(const core::BaseForm& form)
{
    const QStringList kept = form.MPedge[1].Tag.split(u',');
    if (kept.size() != 3)
        return std::nullopt;
    return KeptEdge{kept[0].toDouble(), kept[1].toDouble(), kept[2].toDouble()};
}

// The edge as the last fit kept it; an edge moved since was put there by a
// drag, the user's or the layout's own, and the MainPanel still has the
// width the move gave it.
KeptEdge EdgeAsPut(const core::BaseForm& form)
{
    const double left = form.MainPanel.Left();
    if (const std::optional<KeptEdge> kept = ReadKeptEdge(form); kept && kept->fitted == left)
        return *kept;
    return {left, left, KeptMainPanelWidth(form, form.MainPanel.Width())};
}

// The Button Section's width as the last fit for the boxes kept it; a width
// changed since was put (by the user, a page shown or a drag of the layout).
double ButtonSectionAsPut(const core::BaseForm& form)
{
    const double width = form.SidePanelTray_tray.Width();
    return width != form.ButtonSectionFitted ? width : form.ButtonSectionPut;
}

// How a Box Section with no room left after the window's fit counts: it
// was closed by the user before, or the fit closed it.
boxes::ClosedBoxSection ClosedBeforeTheFit(const core::BaseForm& form)
{
    return form.viewer.Width() > Edge(form) ? boxes::ClosedBoxSection::Opens : boxes::ClosedBoxSection::StaysClosed;
}

// A smaller window keeps the page's boxes in sight, taking room from the
// Button Section first; a larger one gives the Button Section back the width
// it was put at, as far as the boxes leave room, as the MainPanel's edge is
// given back.
void FitButtonSectionToWindow(core::BaseForm& form, boxes::ClosedBoxSection closed)
{
    const forms::PictureBox& buttons = form.SidePanelTray_tray;
    form.ButtonSectionPut = ButtonSectionAsPut(form);
    if (buttons.Width() < form.ButtonSectionPut && form.viewer.Width() > Edge(form)) {
        const double room = form.viewer.Width() - Edge(form) - boxes::BoxxesRight(form);
        if (room >= Px())
            SetSPWidth(form, std::min(form.ButtonSectionPut, buttons.Width() + room));
    }
    // Room the boxes take from the MainPanel here is the window's fit, not a
    // move of its edge: the edge keeps where it was put and is given back
    // there as the window grows, leaving the Box Section room for the Button
    // Section's width to come back.
    const std::optional<KeptEdge> edge = ReadKeptEdge(form);
    const double panelLeft = form.MainPanel.Left();
    boxes::KeepBoxxesInSight(form, closed);
    form.ButtonSectionFitted = buttons.Width();
    if (edge && edge->fitted == panelLeft && form.MainPanel.Left() != panelLeft)
        KeepMainPanelEdge(form, edge->put, form.MainPanel.Left(), edge->keep);
}

// Every resize passes here, each step of a window manager's drag included.
// While starting up, the pages are still being loaded and the split the last
// run left is being given back: the start's own showing of its page fits it.
// Laying out a page half loaded would change what a close during the start
// saves.
void KeepBoxxesInSightOfWindow(core::BaseForm& form, boxes::ClosedBoxSection closed)
{
    if (!form.StartingUp)
        FitButtonSectionToWindow(form, closed);
}

// A smaller window pushes the edge left while the MainPanel is as narrow as
// its row of trays needs (or as it was put, when narrower), then to its
// limit; a larger one gives it back where it was put.
void FitMainPanelEdgeToForm(core::BaseForm& form)
{
    const KeptEdge kept = EdgeAsPut(form);
    const double most = std::min(GetMaxViewerWidth(form), std::max(GetMinSPWidth(), form.ScaleWidth() - kept.keep));
    const double left = core::GetSafeValue(kept.put, GetMinSPWidth(), most);
    const double placed = PlaceMainPanelLeft(form, left);
    // An edge where it was put, in a window grown to where it was left
    // (maximised after start-up), gives the MainPanel the width it keeps.
    KeepMainPanelEdge(form, kept.put, placed,
                      placed == kept.put ? KeptMainPanelWidth(form, form.ScaleWidth() - placed) : kept.keep);
    form.viewer.setWidth(std::max(0.0, placed - form.viewer.Left()));
}

} // namespace

void InitAutoRedraw(core::BaseForm& form)
{
    form.ButtIcon[0].AutoRedraw = true;
    for (forms::PictureBox* p : {&form.Boxx[0], &form.ButtStrip[0], &form.BoxxTray[0], &form.SidePanelTray[0],
                                 &form.BoxxArea[0], &form.AllActiveTray, &form.AllStoredTray})
        p->AutoRedraw = false;
}

void InitLayout(core::BaseForm& form)
{
    const double vpx = Px();
    form.SidePanelTray_tray.setVisible(true);
    form.viewer.setTop(form.SidePanelTray_tray.Top());
    form.MainPanel.setTop(360);
    form.MPedge[1].setTop(0);
    form.Comp_prev.setTop(2 * vpx);
    form.Comp_nex.setTop(form.Comp_prev.Top());
    form.Printertray.setHeight(form.NewBoxxBut.Height());
    form.Recycletray.setHeight(form.NewBoxxBut.Height());
    LoadTrayIcons(form);
    form.Boxx[0].Move(0, 0);
    PlaceTopPageButText(form);
    FixUpNewBoxxBut(form);
    const QRect screen = form.app().env().screen->screen();
    const double sw = screen.width() * Px(), sh = screen.height() * vpx;
    form.Move(sw / 12, sh / 8, sw - sw / 6, sh - sh / 4);
    PlaceWindowAsLeft(form, sw, sh);
    form.InfoText.setText(infobar::CLIFHelpText());
    form.BoxxArea[0].Move(form.BoxxArea[0].Left(), form.BoxxArea[0].Top(), sw, sh);
}

void PlaceTopPageButText(core::BaseForm& form)
{
    const double vpx = Px();
    forms::Label& text = form.TopPageButText;
    text.Move(text.Left(), form.TopPageButTray.Top() + 2 * vpx, text.Width(), form.TopPageButTray.Height() - 3 * vpx);
    form.TopPageButCount.Move(form.TopPageButCount.Left(), text.Top(), form.TopPageButCount.Width(), text.Height());
}

void ArrangeTopPageBut(core::BaseForm& form, bool noShow)
{
    const double hpx = Px();
    forms::Label& text = form.TopPageButText;
    forms::Image& pic = form.TopPageButPic;
    forms::Image& tray = form.TopPageButTray;
    core::SetObjectLeft(form.TopPageButCount, text.Left() + text.Width());
    core::SetObjectLeft(pic, form.TopPageButCount.Left() + form.TopPageButCount.Width() + 3 * hpx);
    core::SetObjectTop(pic, tray.Height() / 2 - pic.Height() / 2 + Px(2));
    // The heading's click area reaches the MainPanel unless the mark sticks out further.
    core::SetObjectWidth(tray, std::max(form.MainPanel.Left() - text.Left(), pic.Left() + pic.Width()) + 4 * hpx);
    if (!noShow)
        core::SetObjectVis(text, true);
}

void Form_Resize(core::BaseForm& form)
{
    PlacePageBack(form);
    if (form.WindowState() != forms::vbMinimized) {
        form.BigButton.setLeft(GetBigButtonLeft(form));
        PlaceFirstStart(form);
        if (form.SizerDragMode == 0) {
            const boxes::ClosedBoxSection closed = ClosedBeforeTheFit(form);
            FitPanelsToForm(form);
            SetPanelHeightsFromForm(form, core::GetCurrentPage(form));
            KeepBoxxesInSightOfWindow(form, closed);
            RefreshMPButtonBorders(form);
        }
    }
    form.InfoTray.setWidth(form.ScaleWidth());
    SetVisMPTrays(form);
}

void FitPanelsToForm(core::BaseForm& form)
{
    // An area that filled the window fills it at its new size.
    if (ExpandToFullForm(form, GetFullFormMark(form)))
        RefreshPageButtonBorders(form);
    else
        FitMainPanelEdgeToForm(form);
    ArrangeTopPageBut(form, true);
    pages::SizePageTurnerArrows(form);
    PlaceBigButton(form);
}

void SetPanelHeightsFromForm(core::BaseForm& form, int page)
{
    const double vpx = Px();
    forms::PictureBox& info = form.InfoTray;
    info.Move(0, form.ScaleHeight() - info.Height());
    form.PageTurner.Move(info.Left() + 2 * vpx, info.Top() + 2 * vpx, form.PageTurner.Width(),
                         std::max(0.0, info.Height() - 4 * vpx));
    form.PageTurner.ZOrder(0);
    form.MainPanel.setHeight(std::max(0.0, form.ScaleHeight() - form.MainPanel.Top() - info.Height()));
    form.NewBoxxBut.setTop(form.MainPanel.Height() - form.NewBoxxBut.Height() - 3 * vpx);
    form.Printertray.setTop(form.NewBoxxBut.Top());
    form.Recycletray.setTop(form.NewBoxxBut.Top());
    forms::PictureBox& splitter = form.MainPanelSplitter;
    SizeActiveViewportToSplitter(form);
    form.AllStoredTray_tray.setTop(splitter.Top() + splitter.Height() + form.AllStored_up.Height() + 4 * vpx);
    form.AllStoredTray_tray.setHeight(
        std::max(0.0, form.NewBoxxBut.Top() - form.AllStored_down.Height() - form.AllStoredTray_tray.Top() - 4 * vpx));
    if (splitter.Top() + splitter.Height() > form.Printertray.Top()) {
        // A simulated drag grabbed at the splitter's top: a grab point left
        // from an earlier press must not refuse the move.
        form.MouseDownY = 0;
        form.SizerDragMode = 3;
        MainPanel_MouseMove(form, 1, 1, splitter.Left(), form.Printertray.Top() - splitter.Height());
        form.SizerDragMode = 0;
    }
    form.MPedge[1].setHeight(form.MainPanel.Height());
    form.SidePanelTray_tray.setHeight(
        std::max(4000.0, form.MainPanel.Height() - form.SidePanelTray_tray.Top() + 14 * vpx));
    form.viewer.setHeight(form.SidePanelTray_tray.Height());
    form.Bpanel_down.setTop(form.SidePanelTray_tray.Top() + form.SidePanelTray_tray.Height() + 2 * vpx);
    if (forms::PictureBox* tray = form.SidePanelTray.find(page))
        SetScrollArrows(form, *tray);
}

void SidePanelTray_tray_Resize(core::BaseForm& form)
{
    try {
        const int page = core::GetCurrentPage(form);
        forms::PictureBox* tray = page > 0 ? form.SidePanelTray.find(page) : nullptr;
        if (!tray)
            return;
        const forms::PictureBox& viewport = form.SidePanelTray_tray;
        double height = std::abs(tray->Top()) + viewport.Height();
        if (const auto needed = form.PageStackH.find(page); needed != form.PageStackH.end())
            height = std::max(height, needed->second);
        core::SetObjectWidth(*tray, viewport.Width());
        core::SetObjectHeight(*tray, height);
        SetScrollArrows(form, *tray);
    } catch (const forms::RuntimeError& error) {
        form.app().env().prompt->MsgBox(
            core::TrappedErrorText(QStringLiteral("Loading Compartment:"), error.number(), error.description()),
            forms::vbOKOnly);
    }
}

double GetBigButtonLeft(const core::BaseForm& form) { return form.Width() - form.BigButton.Width() - Px(10); }

void PlaceBigButton(core::BaseForm& form)
{
    const double hpx = Px();
    // With the MainPanel given up to the Button Section, the heading reaches
    // the window's edge; "...More Options" keeps its width there, as the
    // Button Section's expansion left it.
    if (form.MainPanel.Width() == 0 || form.ScaleWidth() - 1800 - 6 * hpx > GetPageHeadingRight(form))
        form.BigButton.setWidth(1800);
    else
        form.BigButton.setWidth(std::max(0.0, form.ScaleWidth() - form.MainPanel.Left() - 6 * hpx));
    form.BigButton.setLeft(GetBigButtonLeft(form));
}

void PlaceFirstStart(core::BaseForm& form)
{
    form.FirstStart.setLeft(GetBigButtonLeft(form) - form.FirstStart.Width() - Px(4));
}

void Form_MouseMove(core::BaseForm& form, int, int, double X, double Y)
{
    if (ShowTopBarHint(form, X, Y))
        return;
    // The clipboard-text target beside the page heading goes once the
    // pointer has passed it.
    if (forms::Control* target = form.TextTarget.find(0))
        if (target->Top() < form.MainPanel.Top() && target->Left() + target->Width() < X)
            core::SetObjectVis(*target, false);
    if (form.SizerDragMode == 1) {
        DragSPDivider(form, X);
    } else if (form.SizerDragMode == 2) {
        const double p = core::GetSafeValue(X - form.MouseDownX, GetMinSPWidth(), GetMaxViewerWidth(form));
        core::SetObjectWidth(form.viewer, p - form.viewer.Left());
        PlaceMainPanelLeft(form, p);
        ArrangeTopPageBut(form, false);
        PlaceBigButton(form);
    }
    if (form.SizerDragMode == 1 || form.SizerDragMode == 2)
        form.Floater.setVisible(false);
    core::SetObjectVis(form.BoxxTop, false);
}

void Form_MouseUp(core::BaseForm& form, int, int, double, double)
{
    core::SetPointer(form, 0);
    forms::PictureBox* tray = form.SidePanelTray.find(core::GetCurrentPage(form));
    if (form.SizerDragMode == 1) {
        if (tray)
            engine::ActionLoop(form, tray->Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
        SetDTSize(form);
    } else if (form.SizerDragMode == 2) {
        // An edge let go left of the divider closes the Box Section: the
        // Button Section ends at the MainPanel, as a start lays it out.
        if (form.SidePanelTray_tray.Width() > form.MainPanel.Left() - Edge(form))
            ExpandSPToMainPanel(form);
        RefreshMPButtonBorders(form);
        // A closed Box Section leaves the page's buttons beside the MainPanel.
        if (tray && form.viewer.Width() <= Edge(form))
            engine::ActionLoop(form, tray->Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    }
    form.SizerDragMode = 0;
}

void MainPanel_MouseMove(core::BaseForm& form, int, int, double, double Y)
{
    core::SetObjectVis(form.Boxx[0], false);
    core::SetObjectVis(form.Floater, false);
    forms::PictureBox& splitter = form.MainPanelSplitter;
    if (form.SizerDragMode == 3) {
        if (!DragSplitter(form, Y))
            return;
    } else if (form.SizerDragMode == 0) {
        const bool onSplitterRow = splitter.Top() <= Y && Y <= splitter.Top() + splitter.Height();
        if (onSplitterRow && form.Floater.container() != &splitter)
            return;
        // The MainPanel's double click acts wherever its own background is
        // under the pointer: below its stacks and on its frame.
        if (!onSplitterRow)
            MainPanelDoubleClickHint(form);
        if (!onSplitterRow)
            core::SetPointer(form, 0);
    }
    if (forms::Line* border = form.butbord.find(1))
        border->Tag = QStringLiteral("0");
}

void MainPanelDoubleClickHint(core::BaseForm& form)
{
    infobar::SetMainTitle(form,
                          IsActiveStackFullyShown(form)
                              ? QStringLiteral("Double click to hide the ActiveStack Section of the MainPanel.")
                              : QStringLiteral("Double click to extend the ActiveStack Section of the MainPanel."));
}

void SetDTSize(core::BaseForm& form)
{
    if (const forms::PictureBox* tray = form.SidePanelTray.find(core::GetCurrentPage(form)))
        engine::ActionLoop(form, tray->Tag,
                           IsNear(form.SidePanelTray_tray.Width(), GetMinSPWidth(), Px(2))
                               ? QStringLiteral("SETDTSMALL")
                               : QStringLiteral("SETDTLARGE"));
}

SplitAsPut GetSplitAsPut(const core::BaseForm& form)
{
    const KeptEdge edge = EdgeAsPut(form);
    return {edge.put, ButtonSectionAsPut(form), edge.keep};
}

void FitSplitAsPut(core::BaseForm& form, const SplitAsPut& put)
{
    KeepMainPanelEdge(form, put.mainPanelLeft, form.MainPanel.Left(), put.mainPanelKeeps);
    form.ButtonSectionPut = put.buttonSection;
    form.ButtonSectionFitted = form.SidePanelTray_tray.Width();
    const boxes::ClosedBoxSection closed = ClosedBeforeTheFit(form);
    FitMainPanelEdgeToForm(form);
    FitButtonSectionToWindow(form, closed);
}

void KeepMainPanelEdge(core::BaseForm& form, double put, double fitted, double keep)
{
    form.MPedge[1].Tag =
        QStringList{QString::number(put, 'g', 17), QString::number(fitted, 'g', 17), QString::number(keep, 'g', 17)}
            .join(u',');
}

double KeptMainPanelWidth(const core::BaseForm& form, double widthPut)
{
    return std::min(widthPut, GetTrayRowMinWidth(form) + 2 * Edge(form) + Px());
}

double PlaceMainPanelLeft(core::BaseForm& form, double left)
{
    // A left between two pixels (the narrowest MainPanel's is) and a width
    // each put down on a whole pixel would end a pixel short of the
    // window's edge and show a strip of background there: the left is put
    // on its pixel first and the width reckoned from it.
    const double placed = core::SnapToPixels(left);
    const double width = std::max(GetMinMainPanelWidth(), form.ScaleWidth() - placed);
    forms::PictureBox& panel = form.MainPanel;
    if (panel.Left() != placed || panel.Width() != width)
        panel.Move(placed, panel.Top(), width, panel.Height());
    return placed;
}

double GetMinMainPanelWidth() { return 740; }

double GetMaxViewerWidth(const core::BaseForm& form)
{
    return form.ScaleWidth() - (GetMinMainPanelWidth() + 2 * Edge(form));
}

double GetMaxSplitterTop(const core::BaseForm& form)
{
    return form.NewBoxxBut.Top() - Px(2) - form.MainPanelSplitter.Height();
}

void SetMainPanelWidth(core::BaseForm& form, double& w)
{
    w = core::SnapToPixels(w);
    form.MouseDownX = 0;
    form.SizerDragMode = 2;
    Form_MouseMove(form, 0, 0, form.ScaleWidth() - w - 2 * Edge(form) - Px(), 1);
    form.SizerDragMode = 0;
}

void FitActiveStack(core::BaseForm& form)
{
    const double vpx = Px();
    form.SizerDragMode = 3;
    form.AllActiveTray.setTop(0);
    form.MouseDownY = 3 * vpx;
    // The grab offset is added to the limit so that a stack too tall for the
    // room puts the splitter at its lowest place, where it counts as shown.
    const double y = core::GetSafeValue(form.ActiveStackH + form.MainPanelSplitter.Height() + 4 * vpx, 0,
                                        GetMaxSplitterTop(form) + form.MouseDownY);
    MainPanel_MouseMove(form, 1, 1, 1, y);
    form.SizerDragMode = 0;
    StackResized(form);
}

bool IsActiveStackHidden(const core::BaseForm& form) { return IsNear(form.AllActiveTray_tray.Height(), 0, Px(2)); }

bool IsActiveStackFullyShown(const core::BaseForm& form)
{
    return IsNear(form.AllActiveTray_tray.Height(), form.ActiveStackH, Px()) ||
           IsNear(form.MainPanelSplitter.Top(), GetMaxSplitterTop(form), Px());
}

void MPdaAction(core::BaseForm& form, int Button, int Shift, double x, double)
{
    KeyboardToWindow(form);
    form.SizerDragMode = 3;
    form.MouseDownY = 0;
    if (IsActiveStackFullyShown(form))
        HideActiveStack(form, Button, Shift, x);
    else
        FitActiveStack(form);
    form.SizerDragMode = 0;
    StackResized(form);
}

void MPuaAction(core::BaseForm& form, int Button, int Shift, double x, double)
{
    KeyboardToWindow(form);
    form.SizerDragMode = 3;
    form.MouseDownY = 0;
    if (IsActiveStackHidden(form))
        FitActiveStack(form);
    else
        HideActiveStack(form, Button, Shift, x);
    form.SizerDragMode = 0;
    StackResized(form);
}

bool IsNear(double value, double target, double tolerance)
{
    return target - tolerance <= value && value <= target + tolerance;
}

namespace {

// A window in its normal state that reaches past the screen comes back onto
// it, and is shrunk to it where it is larger, as a start-up places it.
void KeepWindowOnScreen(core::BaseForm& form)
{
    if (form.WindowState() != forms::vbNormal)
        return;
    const QRect screen = form.app().env().screen->screen();
    MoveWithinScreen(form, form.Left(), form.Top(), form.Width(), form.Height(), screen.width() * Px(),
                     screen.height() * Px());
}

} // namespace

void ConnectWindowEvents(core::BaseForm& form)
{
    ConnectZipLineEvents(form);
    ConnectScrollArrowEvents(form);
    ConnectTrashTrayEvents(form);
    ConnectPrinterTrayEvents(form);
    // A screen that changed size: the lines keep their share of each edge,
    // and the window comes back onto the screen as at start-up.
    form.app().ScreenChanged = [&form] {
        for (core::ZipLineForm* zip : {&form.zipT, &form.zipB, &form.zipL, &form.zipR})
            zip->PlaceOnEdge();
        KeepWindowOnScreen(form);
    };
    using forms::Control;
    forms::Handlers& main = form.on();
    main.Resize = [&form](Control&) { Form_Resize(form); };
    main.MouseMove = [&form](Control&, int b, int s, double x, double y) { Form_MouseMove(form, b, s, x, y); };
    main.MouseUp = [&form](Control&, int b, int s, double x, double y) {
        if (form.SizerDragMode != 0)
            KeyboardToWindow(form);
        Form_MouseUp(form, b, s, x, y);
    };
    main.Activate = [&form](Control&) { lifecycle::Form_Activate(form); };
    main.KeyDown = [&form](Control&, int& key, int shift) { lifecycle::Form_KeyDown(form, key, shift); };
    main.KeyUp = [&form](Control&, int& key, int shift) { lifecycle::Form_KeyUp(form, key, shift); };
    form.SidePanelTray_tray.on().Resize = [&form](Control&) { SidePanelTray_tray_Resize(form); };
    // A scrolled area's frame, round what it shows, does nothing at a click:
    // it says nothing and frames nothing.
    for (forms::PictureBox* viewport : {&form.SidePanelTray_tray, &form.AllActiveTray_tray, &form.AllStoredTray_tray})
        viewport->on().MouseMove = [&form](Control&, int, int, double, double) {
            engine::HideHoverBorder(form);
            infobar::SetMainTitle(form, QString());
        };
    form.MainPanel.on().MouseUp = main.MouseUp;
    ConnectMainPanelEvents(form);
    ConnectBackgroundEvents(form);
}

} // namespace window
