#include "infobar/Caddie.h"
#include "infobar/InfoBar.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/PageLookup.h"
#include "engine/Engine.h"
#include "pages/Pages.h"
#include "window/Window.h"

#include "forms/App.h"

#include <cmath>

namespace infobar {

namespace {

using forms::Px;

QString NameOf(const forms::Container* c) { return c ? c->Name() : QString(); }

const forms::Control* AsControl(const forms::Container* c) { return dynamic_cast<const forms::Control*>(c); }

// The Caddie stays clear of the hovered button: in the band just below it
// the Caddie sits right below it, in the band just above it right above it.
void KeepBesideHoveredButton(core::BaseForm& form, double y)
{
    const forms::PictureBox* button = form.HoverBidx != 0 ? form.ButtTray.find(form.HoverBidx) : nullptr;
    if (!button)
        return;
    forms::PictureBox& f = form.Floater;
    const double p = Px(), fh = f.Height();
    const double t = button->Top(), h = button->Height();
    if (y > t + h + p && y < t + h + fh + 2 * p && f.Top() < t + h + p)
        f.setTop(t + h + p);
    if (y > t - fh && f.Top() > t && y < t)
        f.setTop(t - fh - p);
}

// The pointer pushes the Caddie's left edge, and its right edge follows the
// pointer one pixel beyond it; vertically it keeps the pointer within it,
// above the tray's floor.
void FollowPointer(core::BaseForm& form, const forms::PictureBox& obj, double x, double y)
{
    forms::PictureBox& f = form.Floater;
    const double p = Px(), q = Px(), fh = f.Height(), w = f.Width();
    if (f.Left() + w > x + q && x < f.Left())
        core::SetObjectLeft(f, x);
    else if (f.Left() + w <= x + q)
        core::SetObjectLeft(f, x - w + q);
    const double floor = obj.Name() == u"MainPanel" ? form.NewBoxxBut.Top() : obj.Height();
    if (f.Top() + fh >= y && y < f.Top())
        core::SetObjectTop(f, y + fh + 2 * p > floor ? floor - fh - 2 * p : y);
    else if (f.Top() + fh < y && y + 2 * p < floor)
        core::SetObjectTop(f, y - fh + 2 * p);
}

// Keeps the Caddie inside the tray, its viewport and, in the MainPanel,
// inside the edge strip and above the new-box button.
void KeepInside(core::BaseForm& form, const forms::PictureBox& obj)
{
    forms::PictureBox& f = form.Floater;
    const double p = Px(), q = Px(), fh = f.Height(), w = f.Width();
    const bool mainPanel = obj.Name() == u"MainPanel";
    if (f.Top() < 0)
        f.setTop(0);
    if (f.Left() < 0)
        f.setLeft(0);
    const double edge = form.MPEdgeWidth * q;
    if (mainPanel && f.Left() + w > obj.Width() - edge)
        f.setLeft(obj.Width() - w - edge);
    else if (!mainPanel && f.Left() + w + q > obj.Width())
        f.setLeft(obj.Width() - w);
    const forms::Control* viewport = AsControl(obj.container());
    if (viewport && obj.Top() + f.Top() + fh + 2 * p > viewport->Height())
        f.setTop(obj.Height() - fh - 2 * p);
    if (mainPanel && f.Top() + fh + 2 * p > form.NewBoxxBut.Top())
        f.setTop(form.NewBoxxBut.Top() - fh - 2 * p);
}

// Shown only in the gaps between a tray's buttons; always in a Box Section;
// the MainPanel's own handler decides there.
void ShowInGap(core::BaseForm& form, const forms::PictureBox& obj, double x)
{
    const QString name = obj.Name();
    if (name == u"BoxxArea")
        core::SetObjectVis(form.Floater, true);
    else if (name != u"MainPanel")
        engine::FunctionLoop(form, obj.Tag, QStringLiteral("IFOVERLAPPED"), x);
}

// x in the Caddie's tray.
bool IsOnContentHalf(const core::BaseForm& form, double x) { return IsOnCaddieContent(form, x - form.Floater.Left()); }

// The hover border frames the half under the pointer.
void FrameHalfUnderPointer(core::BaseForm& form, double x)
{
    if (IsOnContentHalf(form, x)) {
        engine::PlaceHoverBorder(form, form.Icon2But, false);
    } else {
        for (int i : {1, 2})
            if (forms::Image* sizer = form.MPsizer.find(i))
                engine::PlaceHoverBorder(form, *sizer, false);
    }
    engine::SetHoverBorderVis(form, true);
}

void PlaceInTray(core::BaseForm& form, forms::PictureBox& obj, double x, double y)
{
    pages::SetVisPageMenu(form, false);
    core::SetObjectVis(form.ButtNickRefresh, false);
    forms::PictureBox& f = form.Floater;
    // Over the ActiveStack only the empty space below its buttons holds it.
    if (obj.Name() == u"AllActiveTray" && y <= form.ActiveStackH + f.Height() + Px()) {
        core::SetObjectVis(f, false);
        return;
    }
    core::PutInContainer(f, obj, form.HoverBidx);
    f.ZOrder(1);
    // The frame lies on the Caddie, so it goes wherever the Caddie goes.
    engine::PlaceButtonBorder(form, form.butbord, f);
    DrawFloater(form);
    KeepBesideHoveredButton(form, y);
    FollowPointer(form, obj, x, y);
    KeepInside(form, obj);
    ShowInGap(form, obj, x);
    FrameHalfUnderPointer(form, x);
    obj.Refresh();
}

void CenterStripNicks(core::BaseForm& form)
{
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("CENTERSTRIPNICKS"));
    if (const forms::PictureBox* page = form.SidePanelTray.find(core::GetCurrentPage(form)))
        engine::ActionLoop(form, page->Tag, QStringLiteral("CENTERSTRIPNICKS"));
}

} // namespace

void PlaceFloater(core::BaseForm& form, forms::PictureBox& obj, double x, double y)
{
    if (!engine::CheckRunOnce(form, obj.Name())) {
        HideCLIFIfIdle(form);
        core::SetObjectVis(form.Floater, false);
        form.Floater.setTop(GetFloaterFormY(form, obj));
        PlaceInTray(form, obj, x, y);
        CenterStripNicks(form);
    }
    PlaceInTray(form, obj, x, y);
}

double GetFloaterFormY(const core::BaseForm& form, const forms::Control& obj)
{
    const forms::Container* present = form.Floater.container();
    const QString from = NameOf(present);
    double f = form.Floater.Top();
    if (from == u"ButtStrip")
        if (const forms::Control* button = AsControl(present->container()))
            f += button->Top();
    const QString to = obj.Name();
    const double active = form.AllActiveTray.Top(), stored = form.AllStoredTray.Top();
    if (to == u"AllActiveTray" && from == u"BoxxArea")
        return std::abs(active) + f;
    if (to == u"BoxxArea" && from == u"AllActiveTray")
        return active + f;
    if (to == u"AllStoredTray" && (from == u"BoxxArea" || from == u"SidePanelTray"))
        return std::abs(stored) + f - (form.AllStoredTray_tray.Top() - form.AllActiveTray_tray.Top());
    if ((to == u"SidePanelTray" || to == u"BoxxArea") && from == u"AllStoredTray")
        return f - std::abs(stored) + form.AllStoredTray_tray.Top() - Px(10);
    return f;
}

double GetFloaterFormX(const core::BaseForm& form)
{
    const forms::Container* present = form.Floater.container();
    const QString name = NameOf(present);
    const double left = form.Floater.Left();
    const double mainPanel = form.MainPanel.Left() + form.MPEdgeWidth * Px();
    if (name == u"SidePanelTray")
        return left;
    if (name == u"ButtStrip") {
        // By the tray that holds the strip's button; the strip's own Left and
        // its button's are not added.
        const forms::Control* button = AsControl(present->container());
        const forms::Container* tray = button ? button->container() : nullptr;
        const QString trayName = NameOf(tray);
        if (trayName == u"SidePanelTray")
            return left + AsControl(tray)->Left();
        if (trayName == u"AllStoredTray")
            return left + mainPanel + form.AllStoredTray.Left();
        return 0;
    }
    if (name == u"BoxxArea")
        return left + form.BoxxArea[0].Left() + form.viewer.Left();
    if (name == u"AllActiveTray" || name == u"AllStoredTray")
        return left + mainPanel;
    if (name == u"MainPanel")
        return form.MainPanel.Left() + Px();
    return 0;
}

void ParkFloater(core::BaseForm& form)
{
    core::SetObjectVis(form.Floater, false);
    core::PutInContainer(form.Floater, form.SidePanelTray_tray, form.HoverBidx);
}

void ShowTrayHint(core::BaseForm& form, double x)
{
    // The action's picture is shown whichever half the pointer is on, so a
    // move onto the action half lands on the picture and is told its hint.
    const QString action = window::ClickActionAtX(form, GetFloaterFormX(form), true, QStringLiteral("Click"));
    // The Caddie follows the pointer and keeps it within: a click lands on it.
    if (form.Floater.Visible() && IsOnContentHalf(form, x)) {
        Icon2But_MouseMove(form, 0, 0, 0, 0);
        return;
    }
    // Where the Caddie cannot show (it would lie over a button) the clicks
    // go to the background itself, which takes no action: none is promised.
    SetMainTitle(form, form.Floater.Visible() ? action + PageMenuHint(form, 0) : QString());
}

void Floater_MouseMove(core::BaseForm& form, double X)
{
    const double x = form.Floater.Left() + X;
    engine::PlaceButtonBorder(form, form.butbord, form.Floater);
    FrameHalfUnderPointer(form, x);
    ShowTrayHint(form, x);
}

void SidePanelTray_MouseMove(core::BaseForm& form, int Index, int, int, double X, double Y)
{
    core::SetPointer(form, 0);
    PlaceFloater(form, form.SidePanelTray[Index], X, Y);
    ShowTrayHint(form, X);
}

} // namespace infobar
