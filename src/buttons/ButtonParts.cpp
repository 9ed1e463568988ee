#include "buttons/ButtonParts.h"

#include "buttons/Buttons.h"
#include "buttons/CommandRunner.h"
#include "buttons/DropHints.h"
#include "buttons/NicknameEdit.h"
#include "buttons/NicknameHover.h"
#include "buttons/NicknameRefresh.h"
#include "buttons/OutsideDrops.h"
#include "buttons/TextBlockKeys.h"
#include "buttons/TextBlockTip.h"
#include "buttons/TrayDrops.h"
#include "core/BaseForm.h"
#include "core/DropRefusal.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

#include "forms/App.h"
#include "forms/DataObject.h"
#include "forms/InputRouter.h"
#include "forms/KeyCodes.h"

#include <functional>

namespace buttons {

namespace {

using forms::Control;
using forms::Handlers;

// Maps a point in a part's frame to the body's frame.
using Translate = std::function<QPointF(const core::BaseForm&, const Control& part, double X, double Y)>;

QPointF ByOffset(const Control& part, double X, double Y) { return {X + part.Left(), Y + part.Top()}; }

// The screen miniature keeps a scale of its own.
QPointF FromMiniatureScale(const Control& part, double X, double Y)
{
    const auto& mini = static_cast<const forms::PictureBox&>(part);
    return {X / mini.ScaleWidth() * mini.Width() + mini.Left(), Y / mini.ScaleHeight() * mini.Height() + mini.Top()};
}

// Its drops from other programs arrive in pixels.
QPointF FromMiniaturePixels(const Control& part, double X, double Y)
{
    return {X * forms::TwipsPerPixel + part.Left(), Y * forms::TwipsPerPixel + part.Top()};
}

// The calendar sheet lies inside the icon.
QPointF FromCalendar(const core::BaseForm& form, const Control& part, double X, double Y)
{
    const Control& icon = form.ButtIcon[part.Index()];
    return {X + icon.Left() + part.Left(), Y + icon.Top() + part.Top()};
}

Translate Offset()
{
    return [](const core::BaseForm&, const Control& part, double X, double Y) { return ByOffset(part, X, Y); };
}

Translate Unchanged()
{
    return [](const core::BaseForm&, const Control&, double X, double Y) { return QPointF(X, Y); };
}

enum Events : unsigned {
    Down = 1,
    Move = 2,
    Up = 4,
    Drop = 8,
    Over = 16,
    OleDrop = 32,
    Mouse = Down | Move | Up,
    Drags = Drop | Over,
};

// The body's handler of the same event, called directly with the part's index.
void Forward(core::BaseForm& form, forms::ArrayBase& part, unsigned events, const Translate& to,
             const Translate& oleTo = {})
{
    Handlers& body = form.ButtTray.on();
    Handlers& on = part.on();
    core::BaseForm* f = &form;
    const auto mouse = [f, &body, to](Handlers::Mouse Handlers::*which) {
        return [f, &body, to, which](Control& c, int Button, int Shift, double X, double Y) {
            const QPointF p = to(*f, c, X, Y);
            if (const auto& handler = body.*which)
                handler(f->ButtTray[c.Index()], Button, Shift, p.x(), p.y());
        };
    };
    if (events & Down)
        on.MouseDown = mouse(&Handlers::MouseDown);
    if (events & Move)
        on.MouseMove = mouse(&Handlers::MouseMove);
    if (events & Up)
        on.MouseUp = mouse(&Handlers::MouseUp);
    if (events & Drop)
        on.DragDrop = [f, &body, to](Control& c, Control& Source, double X, double Y) {
            const QPointF p = to(*f, c, X, Y);
            if (body.DragDrop)
                body.DragDrop(f->ButtTray[c.Index()], Source, p.x(), p.y());
        };
    if (events & Over)
        on.DragOver = [f, &body, to](Control& c, Control& Source, double X, double Y, int State) {
            const QPointF p = to(*f, c, X, Y);
            if (body.DragOver)
                body.DragOver(f->ButtTray[c.Index()], Source, p.x(), p.y(), State);
        };
    if (events & OleDrop) {
        const Translate ole = oleTo ? oleTo : to;
        on.OLEDragDrop = [f, &body, ole](Control& c, forms::DataObject& Data, int& Effect, int Button, int Shift,
                                         double X, double Y) {
            const QPointF p = ole(*f, c, X, Y);
            if (body.OLEDragDrop)
                body.OLEDragDrop(f->ButtTray[c.Index()], Data, Effect, Button, Shift, p.x(), p.y());
        };
        on.OLEDragOver = [f, &body, ole](Control& c, forms::DataObject& Data, int& Effect, int Button, int Shift,
                                         double X, double Y, int State) {
            const QPointF p = ole(*f, c, X, Y);
            if (body.OLEDragOver)
                body.OLEDragOver(f->ButtTray[c.Index()], Data, Effect, Button, Shift, p.x(), p.y(), State);
        };
    }
}

// A press on the text of a Text Block stays in the text box for editing; only
// one below the text reaches the body.
void ForwardTextBlockClicks(core::BaseForm& form)
{
    core::BaseForm* f = &form;
    Handlers& body = form.ButtTray.on();
    // The text keeps the primary button for editing; the secondary button
    // opens the button's Available Actions, as its hint says, wherever it is.
    const auto below = [f, &body](Handlers::Mouse Handlers::*which) {
        return [f, &body, which](Control& c, int Button, int Shift, double X, double Y) {
            if ((Button == forms::vbRightButton || Y > c.Top() + c.Height()) && body.*which)
                (body.*which)(f->ButtTray[c.Index()], Button, Shift, X, Y);
        };
    };
    form.ButtText.on().MouseDown = below(&Handlers::MouseDown);
    form.ButtText.on().MouseUp = below(&Handlers::MouseUp);
    form.ButtText.on().MouseMove = [f](Control& c, int, int, double, double) {
        infobar::SetMainTitle(*f, TextBlockTip(*f, c.Index()));
    };
}

// A release on the nickname ends a hold-to-rename that has not fired yet.
void ForwardNicknameRelease(core::BaseForm& form)
{
    core::BaseForm* f = &form;
    form.ButtNickname.on().MouseUp = [f](Control& c, int Button, int Shift, double X, double Y) {
        f->TimerBut.setEnabled(false);
        const QPointF p = ByOffset(c, X, Y);
        if (const auto& handler = f->ButtTray.on().MouseUp)
            handler(f->ButtTray[c.Index()], Button, Shift, p.x(), p.y());
    };
}

// Holding a nickname opens its editor, whose keys keep or drop the new name.
void ConnectNicknameEdit(core::BaseForm& form)
{
    core::BaseForm* f = &form;
    form.ButtNickname.on().MouseDown = [f](Control& c, int Button, int Shift, double X, double Y) {
        ButtNickname_MouseDown(*f, c.Index(), Button, Shift, X, Y);
    };
    // The second press of a double click comes as DblClick alone: it is a
    // press all the same, so that a hold right after a click still renames,
    // but the name's own: its release opens nothing, the first click did.
    form.ButtNickname.on().DblClick = [f](Control& c) {
        const QPointF at = forms::InputRouter::scalePoint(c, f->app().input().pointer());
        ButtNickname_MouseDown(*f, c.Index(), forms::vbLeftButton, 0, at.x(), at.y());
        engine::SetMouseDownObject(*f, c);
    };
    form.TimerBut.onTimer = [f](forms::Timer&) { TimerBut_Timer(*f); };
    form.EditNickname.on().KeyPress = [f](Control&, int& KeyAscii) { EditNickname_KeyPress(*f, KeyAscii); };
    form.EditNickname.on().KeyUp = [f](Control&, int& KeyCode, int Shift) { EditNickname_KeyUp(*f, KeyCode, Shift); };
    form.EditNickname.on().Change = [f](Control&) { EditNickname_Change(*f); };
}

// The strip's own area takes drops from other programs itself and explains
// what a drop there would do.
void ConnectStripDrops(core::BaseForm& form)
{
    core::BaseForm* f = &form;
    Handlers& strip = form.ButtStrip.on();
    strip.OLEDragDrop = [f](Control& c, forms::DataObject& Data, int& Effect, int, int, double X, double Y) {
        RefuseIfNothingMade(Effect, CreateButtonsFromOLEDrop(*f, f->ButtStrip[c.Index()], Data, X, Y));
    };
    strip.OLEDragOver = [f](Control& c, forms::DataObject& Data, int& Effect, int, int, double, double, int) {
        OLEDragOverButtHint(*f, f->ButtStrip[c.Index()], Data, Effect);
    };
    strip.DragOver = [f](Control& c, Control& Source, double, double, int) {
        infobar::SetMainTitle(*f, GetTrayDropHint(*f, Source, c));
    };
}

} // namespace

void ConnectButtonEvents(core::BaseForm& form)
{
    core::BaseForm* f = &form;
    Handlers& body = form.ButtTray.on();
    body.MouseDown = [f](Control& c, int Button, int Shift, double X, double Y) {
        ButtTray_MouseDown(*f, c.Index(), Button, Shift, X, Y);
    };
    body.MouseMove = [f](Control& c, int Button, int Shift, double X, double Y) {
        ButtTray_MouseMove(*f, c.Index(), Button, Shift, X, Y);
    };
    body.MouseUp = [f](Control& c, int Button, int Shift, double X, double Y) {
        ButtTray_MouseUp(*f, c.Index(), Button, Shift, X, Y);
    };
    body.KeyDown = [f](Control& c, int& KeyCode, int Shift) { ButtTray_KeyDown(*f, c.Index(), KeyCode, Shift); };
    body.OLEDragDrop = [f](Control& c, forms::DataObject& Data, int& Effect, int Button, int Shift, double X,
                           double Y) { ButtTray_OLEDragDrop(*f, c.Index(), Data, Effect, Button, Shift, X, Y); };
    body.OLEDragOver = [f](Control& c, forms::DataObject& Data, int& Effect, int, int, double, double, int) {
        ButtTray_OLEDragOver(*f, c.Index(), Data, Effect);
    };
    body.DragOver = [f](Control& c, Control& Source, double X, double Y, int State) {
        ButtTray_DragOver(*f, c.Index(), Source, X, Y, State);
    };
    form.ButtNickname.on().MouseMove = [f](Control& c, int Button, int Shift, double X, double Y) {
        ButtNickname_MouseMove(*f, c.Index(), Button, Shift, X, Y);
    };
    form.ButtNickRefresh.on().Click = [f](Control&) { ButtNickRefresh_Click(*f); };
    body.Resize = [f](Control& c) { ButtTray_Resize(*f, c.Index()); };
    form.ButtNickRefresh.on().MouseMove = [f](Control&, int, int, double, double) { ButtNickRefresh_MouseMove(*f); };
    ConnectNicknameEdit(form);
    ConnectStripDrops(form);
    ConnectTrayDrops(form);
    ConnectTextBlockKeys(form);
    ConnectCommandRunnerEvents(form);

    Forward(form, form.ButtIcon, Mouse | Drags | OleDrop, Offset());
    Forward(form, form.ButtFullname, Mouse | Drags | OleDrop, Offset());
    Forward(form, form.ButtNickname, Drags | OleDrop, Offset());
    ForwardNicknameRelease(form);
    Forward(form, form.cr, Mouse | Drags, Offset());
    Forward(form, form.CommandRunner, Drop, Offset());
    Forward(form, form.CalLabel, Mouse | Drags, FromCalendar);
    Forward(
        form, form.ButtDT, Mouse | Drags | OleDrop,
        [](const core::BaseForm&, const Control& part, double X, double Y) { return FromMiniatureScale(part, X, Y); },
        [](const core::BaseForm&, const Control& part, double X, double Y) { return FromMiniaturePixels(part, X, Y); });
    Forward(form, form.ButtText, Drags | OleDrop, Unchanged());
    ForwardTextBlockClicks(form);
    Forward(form, form.ButtStrip, Down | Up | Drop, Offset());
}

void ButtTray_KeyDown(core::BaseForm& form, int /*Index*/, int KeyCode, int /*Shift*/)
{
    // The digits 1 to 9 choose a row of a box by number; 0 does not.
    if (KeyCode >= '1' && KeyCode <= '9')
        form.LastKey = QString(QChar(KeyCode));
    else
        form.LastKey = QString::number(KeyCode);
}

void ButtTray_OLEDragDrop(core::BaseForm& form, int Index, forms::DataObject& Data, int& Effect, int /*Button*/,
                          int /*Shift*/, double X, double Y)
{
    forms::PictureBox& button = form.ButtTray[Index];
    forms::Container* tray = button.container();
    if (!tray || tray->Name() == u"AllActiveTray") {
        RefuseIfNothingMade(Effect, false);
        return;
    }
    // Items dropped on a button of a tray go below it, in the order dropped,
    // wherever on the button they were let go.
    const double below = tray->Name() == u"ButtStrip" ? Y + button.Top() : button.Top() + button.Height();
    RefuseIfNothingMade(Effect, CreateButtonsFromOLEDrop(form, *tray, Data, X + button.Left(), below));
}

void ButtTray_OLEDragOver(core::BaseForm& form, int Index, const forms::DataObject& Data, int& Effect)
{
    const forms::Container* tray = form.ButtTray[Index].container();
    if (!tray || tray->Name() == u"AllActiveTray") {
        infobar::SetMainTitle(form, core::RefuseOutsideDrop(Effect));
        return;
    }
    OLEDragOverButtHint(form, *tray, Data, Effect);
}

void ButtTray_DragOver(core::BaseForm& form, int Index, forms::Control& Source, double /*X*/, double /*Y*/,
                       int /*State*/)
{
    form.HoverBidx = Index;
    engine::ResetRunOnce(form);
    // The drop lands where ButtTray_DragDrop puts it: the words are those
    // of that place, whatever the drag crossed on its way here.
    if (const forms::Container* target = ButtonDropTarget(form, Index))
        infobar::SetMainTitle(form, GetTrayDropHint(form, Source, *target));
    const forms::Container* tray = form.ButtTray[Index].container();
    if (!tray || tray->Name() != u"SidePanelTray")
        pages::SetVisPageMenu(form, false);
}

} // namespace buttons
