#include "window/BackgroundClicks.h"

#include "window/Layout.h"
#include "window/MainPanel.h"
#include "window/SectionWidths.h"
#include "window/Window.h"

#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "forms/App.h"
#include "forms/InputRouter.h"
#include "forms/KeyCodes.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

#include <functional>

namespace window {

namespace {

using forms::Px;

double Edge(const core::BaseForm& form) { return form.MPEdgeWidth * Px(); }

double PageFigure(const std::map<int, double>& figures, int page, double otherwise)
{
    const auto it = figures.find(page);
    return it == figures.end() ? otherwise : it->second;
}

double BoxesNeed(const core::BaseForm& form) { return PageFigure(form.BoxxAreaMaxW, core::GetCurrentPage(form), 0); }

// What a click on the Button Section does. Its hint and its click both read
// it, after the same measuring, so the click does what the hint said.
enum class ButtonSectionAction {
    TidyAll,       // the MainPanel and the boxes get their room back
    Compress,      // no boxes, and the buttons have their room up to the MainPanel
    TidyThenBoxes, // the Button Section's own two steps ("TaskBook")
};

ButtonSectionAction DecideButtonSectionAction(core::BaseForm& form)
{
    // The page's buttons are measured again; a page without any keeps the
    // width it was given (a new page the width of the one it was added
    // from).
    const forms::PictureBox* tray = form.SidePanelTray.find(core::GetCurrentPage(form));
    if (tray && core::FirstBidxInTag(tray->Tag, [&form](int b) { return core::IsPageMarkerButton(form, b); }) != 0)
        engine::ActionLoop(form, tray->Tag, QStringLiteral("SETMAXW"));
    if (IsSPFullForm(form))
        return ButtonSectionAction::TidyAll;
    // An empty Box Section already hidden beside buttons at their narrowest
    // (within the pixels that count as reaching the MainPanel) leaves the
    // Button Section nothing in sight to compress or hide: the room lies
    // with the MainPanel, whose tidy gives it back.
    if (IsBoxxAreaEmpty(form) && IsSPAtMaxW(form) && IsSPAtFullWidth(form))
        return IsNear(form.SidePanelTray_tray.Width(), GetMinSPWidth(), Px(3)) ? ButtonSectionAction::TidyAll
                                                                               : ButtonSectionAction::Compress;
    return ButtonSectionAction::TidyThenBoxes;
}

// The Button Section to the width its buttons need, then the Box Section's
// step as the "TaskBook" row of ClickActionForArea gives it.
void TidyButtonSectionThenBoxes(core::BaseForm& form, const QString& clickString)
{
    const QString taskBook = QStringLiteral("TaskBook");
    if (!IsSPAtMaxW(form)) {
        SetSPWidthNoRelease(form, GetButtonSectionNeed(form));
        if (IsBoxxAreaEmpty(form)) {
            HideBoxxArea(form);
        } else if ((IsBoxxAreaTooNarrow(form) && IsMainPanelAtMinWidth(form)) || IsBoxxAreaAtMaxW(form)) {
            RefreshPageButtonBorders(form);
            return;
        } else {
            ClickActionForArea(form, taskBook, false, clickString);
        }
    } else {
        ClickActionForArea(form, taskBook, false, clickString);
    }
    RefreshPageButtonBorders(form);
    RefreshMPButtonBorders(form);
}

// Says what the action would do, with its picture on the Caddie, or does it.
QString Offer(core::BaseForm& form, bool textOnly, const QString& clickString, int picture, const char* what,
              const std::function<void()>& act)
{
    if (textOnly) {
        ShowMPsizer(form, picture);
        return clickString + QLatin1String(what);
    }
    act();
    return QString();
}

// The bare Box Section's double click, from the page background right of
// the divider or from the boxes' own area above it, which look alike.
void BoxSection_DblClick(core::BaseForm& form)
{
    KeyboardToWindow(form);
    form.MouseDownX = 0;
    if (IsBoxxAreaFullWidth(form)) {
        ClickActionForArea(form, QStringLiteral("BoxxArea"), false, QString());
        return;
    }
    ExpandBoxxAreaToFullWidth(form);
    form.Floater.setLeft(0);
}

void PageBack_DblClick(core::BaseForm& form)
{
    if (form.MouseDownX > form.viewer.Left())
        BoxSection_DblClick(form);
}

// A primary press on the top bar waits for its double click; a secondary one
// right of the MainPanel's edge asks for the area's Available Actions.
void Form_MouseDown(core::BaseForm& form, int Button, double X, double Y)
{
    if (Y >= form.MainPanel.Top())
        return;
    if (Button == forms::vbLeftButton) {
        engine::SetMouseDownXY(form, X, Y);
        form.PendingClickJob = core::ClickJobPageMenu;
    } else if (Button == forms::vbRightButton && X > form.MainPanel.Left()) {
        pages::TogglePageMenuAtPoint(form, core::ClickJobAreaActionBox, X, 1);
    }
}

void Form_DblClick(core::BaseForm& form)
{
    if (form.PendingClickJob == core::ClickJobPageMenu && form.MouseDownX > form.MainPanel.Left() &&
        form.MouseDownY < form.MainPanel.Top())
        ClickActionAtX(form, form.MouseDownX, false, QString());
}

// "...More Options": a click opens the configuration screen, a secondary
// click the area's Available Actions, a middle click CLIF, each after the
// wait for a double click.
void BigButton_MouseDown(core::BaseForm& form, int Button, double X, double Y)
{
    engine::SetMouseDownObject(form, form.BigButton);
    // The secondary and middle buttons' numbers are their jobs' numbers.
    static_assert(int(forms::vbRightButton) == core::ClickJobAreaActionBox &&
                  int(forms::vbMiddleButton) == core::ClickJobClif);
    const int job = Button == forms::vbLeftButton ? core::ClickJobConfigScreen : Button;
    pages::TogglePageMenuAtPoint(form, job, form.BigButton.Left() + X, form.BigButton.Top() + Y);
}

void BigButton_DblClick(core::BaseForm& form)
{
    form.DragDistX = 0;
    form.DragDistY = 0;
    form.Timer4Bars.setEnabled(false);
    ClickActionAtX(form, form.MouseDownX, false, QString());
}

void BigButton_MouseMove(core::BaseForm& form)
{
    engine::PlaceButtonBorder(form, form.butbord, *form.BigButton.container());
    engine::PlaceHoverBorder(form, form.BigButton, false);
    infobar::SetMainTitle(form, QStringLiteral("Help and configuration options are available here") +
                                    infobar::FloaterActionsHint());
}

} // namespace

void KeyboardToWindow(core::BaseForm& form)
{
    if (form.isShowing() && form.Enabled())
        form.SetFocus();
}

QString ClickActionAtX(core::BaseForm& form, double X, bool textOnly, const QString& clickString)
{
    if (!textOnly)
        KeyboardToWindow(form);
    // A box made, moved or resized since the last tick counts: a tidy never
    // takes its room, nor takes a Box Section that holds boxes for an empty one.
    SetMaxWBoxxArea(form);
    const double M = form.MainPanel.Left(), V = form.viewer.Left(), E = Edge(form);
    QString hint;
    if (M <= X && X < M + E) {
        if (M == 0)
            hint = ClickActionForTaskBook(form, textOnly, clickString);
        else if (textOnly)
            hint = clickString + QStringLiteral(" to fully expand the MainPanel, hiding the TaskBook.");
        else
            MPedge_DblClick(form, form.MPedge[1]);
    } else if (X >= M + E) {
        hint = TidyMainPanelThenBoxxArea(form, textOnly, clickString);
    } else if (X < V) {
        hint = ClickActionForTaskBook(form, textOnly, clickString);
    } else if (X <= V + E) {
        hint = ViewerClickAction(form, textOnly, clickString);
    } else {
        hint = ClickActionForArea(form, QStringLiteral("BoxxArea"), textOnly, clickString);
    }
    // The picture of what a further click here would do; then what lies under
    // the resting pointer in the new layout is told, so that its hint, and
    // the Caddie it may bring back, are the next click's.
    if (!textOnly) {
        ClickActionAtX(form, X, true, clickString);
        form.app().input().hoverAgain();
    }
    return hint;
}

QString ClickActionForArea(core::BaseForm& form, const QString& area, bool textOnly, const QString& clickString)
{
    const bool empty = IsBoxxAreaEmpty(form), boxesAtNeed = IsBoxxAreaAtMaxW(form);
    if (area == u"MainPanel") {
        if ((empty || boxesAtNeed) && IsMainPanelTidy(form))
            return Offer(form, textOnly, clickString, 1, " to hide the Box Section of the page",
                         [&form] { HideBoxxArea(form); });
        const bool onlyMainPanel = (IsBoxxAreaWiderThanMaxW(form) || boxesAtNeed) && IsSPAtMinWidth(form);
        return Offer(form, textOnly, clickString, 6,
                     onlyMainPanel ? " to tidy the MainPanel"
                                   : " to tidy the MainPanel, then tidy the Box Section of the page",
                     [&form] { FitBoxxAreaFromSP(form); });
    }
    if (area == u"TaskBook") {
        if (((IsBoxxAreaTooNarrow(form) && IsMainPanelAtMinWidth(form)) || boxesAtNeed || empty) && IsSPAtMaxW(form))
            return Offer(form, textOnly, clickString, 2, " to hide the Box Section of the page",
                         [&form] { ExpandSPToMainPanel(form); });
        return Offer(form, textOnly, clickString, 4,
                     " to tidy the Button Section, then tidy the Box Section of the page",
                     [&form] { FitBoxxAreaFromMainPanel(form); });
    }
    if (area == u"BoxxArea") {
        const bool tooNarrow = IsBoxxAreaTooNarrow(form);
        if ((tooNarrow && IsSPAtMinWidth(form) && IsMainPanelTidy(form)) ||
            (tooNarrow && IsMainPanelAtMinWidth(form) && IsSPAtMaxW(form)))
            return Offer(form, textOnly, clickString, 5, " to tidy the Box Section of the page", [&form] {
                IsSPAtMinWidth(form) ? FitBoxxAreaFromMainPanel(form) : FitBoxxAreaFromSP(form);
                RefreshPageButtonBorders(form);
            });
        return ClickActionForTaskBook(form, textOnly, clickString);
    }
    return QString();
}

QString ClickActionForTaskBook(core::BaseForm& form, bool textOnly, const QString& clickString)
{
    switch (DecideButtonSectionAction(form)) {
    case ButtonSectionAction::TidyAll:
        return TidyMainPanelThenBoxxArea(form, textOnly, clickString);
    case ButtonSectionAction::Compress:
        if (textOnly)
            return CompressButtonSection(form, true, clickString);
        CompressButtonSection(form, false, clickString);
        RefreshPageButtonBorders(form);
        return QString();
    case ButtonSectionAction::TidyThenBoxes:
        if (textOnly)
            return ClickActionForArea(form, QStringLiteral("TaskBook"), true, clickString);
        TidyButtonSectionThenBoxes(form, clickString);
        return QString();
    }
    return QString();
}

QString ViewerClickAction(core::BaseForm& form, bool textOnly, const QString&)
{
    const QString doubleClick = QStringLiteral("Double click");
    if (!textOnly) {
        pages::viewer_DblClick(form);
        return QString();
    }
    if (IsSPFullForm(form))
        return TidyMainPanelThenBoxxArea(form, true, doubleClick);
    return doubleClick + QStringLiteral(" to fully expand the Button Section of the page ");
}

QString CompressMainPanel(core::BaseForm& form, bool textOnly, const QString& clickString)
{
    if (IsMainPanelAtMinWidth(form))
        return TidyMainPanel(form, textOnly, clickString);
    return Offer(form, textOnly, clickString, 2, " to compress the MainPanel", [&form] {
        double w = GetMinMainPanelWidth();
        SetMainPanelWidth(form, w);
        form.Floater.setLeft(0);
    });
}

QString CompressButtonSection(core::BaseForm& form, bool textOnly, const QString& clickString)
{
    if (IsSPAtMinWidth(form))
        return ClickActionForArea(form, QStringLiteral("TaskBook"), textOnly, clickString);
    return Offer(form, textOnly, clickString, 1, " to compress the Button Section of the page",
                 [&form] { SetSPWidth(form, GetMinSPWidth()); });
}

void FitBoxxAreaFromSP(core::BaseForm& form) { SetBoxxAreaWidth(form, BoxesNeed(form), true, false, true, false); }

void FitBoxxAreaFromMainPanel(core::BaseForm& form)
{
    SetBoxxAreaWidth(form, BoxesNeed(form), false, true, false, true);
}

void HideBoxxArea(core::BaseForm& form)
{
    const double E = Edge(form);
    double w = form.ScaleWidth() - (E + form.viewer.Left() + 2 * E + Px());
    SetMainPanelWidth(form, w);
}

void TidyMPThenExpandSP(core::BaseForm& form)
{
    if (!IsMainPanelTidy(form))
        TidyMainPanel(form, false, QString());
    SetSPWidth(form, form.MainPanel.Left() - Edge(form) - Px());
}

bool IsSPAtFullWidth(const core::BaseForm& form)
{
    return IsNear(form.SidePanelTray_tray.Width(), form.MainPanel.Left() - Edge(form), Px(3));
}

void ShowMPsizer(core::BaseForm& form, int n)
{
    forms::Image* shown = form.MPsizer.find(n);
    if (!shown)
        return;
    shown->ZOrder(0);
    core::SetObjectVis(*shown, true);
    if (n < 1 || n > 6)
        return;
    for (int i = 1; i <= 6; ++i)
        if (forms::Image* other = form.MPsizer.find(i); other && i != n)
            core::SetObjectVis(*other, false);
}

void SetMaxWStacks(core::BaseForm& form)
{
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("SETMAXW"));
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("SETMAXW"));
}

bool ShowTopBarHint(core::BaseForm& form, double X, double Y)
{
    if (X <= form.MainPanel.Left() || Y >= form.MainPanel.Top() || form.SizerDragMode != 0)
        return false;
    infobar::SetMainTitle(form, ClickActionAtX(form, X, true, QStringLiteral("Double click")) +
                                    infobar::FloaterActionsHint());
    core::SetObjectVis(form.Floater, false);
    return true;
}

void CaddieSizer_MouseDown(core::BaseForm& form, forms::Control& sizer, int Button, double X, double Y)
{
    engine::SetMouseDownObject(form, sizer);
    if (Button == forms::vbRightButton)
        pages::PopPageMenuAtFloater(form, X, Y);
}

void CaddieSizer_MouseMove(core::BaseForm& form, forms::Image& sizer)
{
    engine::PlaceButtonBorder(form, form.butbord, form.Floater);
    engine::PlaceHoverBorder(form, sizer, false);
    engine::SetHoverBorderVis(form, true);
    infobar::SetMainTitle(form, ClickActionAtX(form, infobar::GetFloaterFormX(form), true, QStringLiteral("Click")) +
                                    infobar::PageMenuHint(form, 0));
}

void CaddieSizer_MouseUp(core::BaseForm& form, forms::Control& sizer, int Button)
{
    if (!engine::IsMouseDownObject(form, sizer) || Button != forms::vbLeftButton)
        return;
    form.MouseDownX = 0;
    ClickActionAtX(form, infobar::GetFloaterFormX(form), false, QString());
}

void ConnectBackgroundEvents(core::BaseForm& form)
{
    using forms::Control;
    forms::Handlers& back = form.PageBack.on();
    back.MouseDown = [&form](Control&, int, int, double x, double y) { engine::SetMouseDownXY(form, x, y); };
    back.MouseMove = [&form](Control&, int, int, double x, double) {
        core::SetPointer(form, 1);
        if (x > form.viewer.Left())
            infobar::SetMainTitle(form,
                                  QStringLiteral("Double click to fully expand or tidy the Box Section of the page."));
    };
    back.DblClick = [&form](Control&) { PageBack_DblClick(form); };
    form.BoxxArea.on().DblClick = [&form](Control&) { BoxSection_DblClick(form); };

    forms::Handlers& main = form.on();
    main.MouseDown = [&form](Control&, int b, int, double x, double y) { Form_MouseDown(form, b, x, y); };
    main.DblClick = [&form](Control&) { Form_DblClick(form); };

    forms::Handlers& more = form.BigButton.on();
    more.MouseDown = [&form](Control&, int b, int, double x, double y) { BigButton_MouseDown(form, b, x, y); };
    more.DblClick = [&form](Control&) { BigButton_DblClick(form); };
    more.MouseMove = [&form](Control&, int, int, double, double) { BigButton_MouseMove(form); };
    // The first-start label stands for "...More Options" beside it.
    form.FirstStart.on().MouseDown = [&form](Control&, int b, int, double x, double y) {
        BigButton_MouseDown(form, b, form.FirstStart.Left() + x - form.BigButton.Left(),
                            form.FirstStart.Top() + y - form.BigButton.Top());
    };
}

} // namespace window
