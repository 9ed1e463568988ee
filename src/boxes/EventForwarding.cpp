#include "boxes/EventForwarding.h"

#include "boxes/BoxxEvents.h"
#include "boxes/FolderHistory.h"
#include "boxes/MenuBar.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "forms/App.h"
#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/InputRouter.h"

#include <initializer_list>
#include <optional>

namespace boxes {

using forms::Control;
using forms::Handlers;

namespace {

// The box a part lies in, 0 for none (the title strip in its holder).
int BoxxOfPart(const Control& part)
{
    for (const Control* c = &part; c; c = c->container())
        if (c->Name() == u"Boxx")
            return c->Index();
    return 0;
}

bool LiesIn(const Control& c, const Control& box)
{
    for (const Control* at = &c; at; at = at->container())
        if (at == &box)
            return true;
    return false;
}

// What a primary click on a part of box lidx does, for the parts whose own
// move says nothing of it; empty where the click does nothing.
std::optional<QString> SilentPartHint(core::BaseForm& form, const Control& part, int lidx, double X, double Y)
{
    const QString& name = part.Name();
    if ((name == u"BoxxTitleTray" || name == u"BoxxTitleText") && !form.Filter.exists(lidx))
        return QStringLiteral("Click to drag Box: \"") + form.BoxxTitleText[lidx].Tag + u'"' +
               GetBoxxActionsHint(form, lidx, false);
    if (name == u"BoxxMenuBar_text" || name == u"BoxxMenuBar_ico" || name == u"BoxxMenuBar_img")
        return MenuBarHint(form, lidx);
    if (name == u"BoxxArr1" || name == u"BoxxArr2")
        return FolderArrowHint(form, lidx, name == u"BoxxArr1" ? 1 : 2);
    // An Active Action box's tray passes its presses on as the box's tray's.
    if ((name == u"BoxxTray" && !IsPlainFolderBoxx(form, lidx) && !core::IsItemFindBoxx(form, lidx)) ||
        name == u"AABTray") {
        if (!IsOutsideBoxxMenuBar(form, lidx, X, Y))
            return name == u"AABTray" ? std::optional(MenuBarHint(form, lidx)) : std::nullopt;
        return core::CurrentBoxx(form) == lidx ? QString() : QStringLiteral("Click to make this the current box.");
    }
    if (name == u"FoldHist_text" || name == u"FoldHist_Pic")
        return FolderHistoryHint(form, lidx, part.Index());
    if (name == u"FoldHistTray")
        return FolderHistoryHint(form, lidx, 0);
    if (name == u"SABTray")
        return QString();
    return std::nullopt;
}

// After a move over a part of a box: the InfoBar speaks of that part, a
// frame round a control outside the box goes (and its mark, so the frame
// comes back with the pointer), and what the move laid under the resting
// pointer (the title strip over the current box's title) is told of it.
void AfterBoxxPartMove(core::BaseForm& form, Control& part, double X, double Y)
{
    const int lidx = BoxxOfPart(part);
    if (!lidx)
        return;
    const forms::Line& border = form.butbord[1];
    if (border.Visible() && !LiesIn(border, form.Boxx[lidx]))
        engine::HideHoverBorder(form);
    forms::InputRouter& router = form.app().input();
    router.hoverWhatCameUnder();
    // What came under the pointer has said its own.
    if (router.hitTestScreen(router.pointer()).control != &part)
        return;
    if (const std::optional<QString> hint = SilentPartHint(form, part, lidx, X, Y)) {
        if (hint->isEmpty())
            infobar::SetRestingTitle(form);
        else
            infobar::SetMainTitle(form, *hint);
    }
}

} // namespace

void ForwardTo(Handlers& part, const Handlers& owner)
{
    const auto shifted = [&owner](Handlers::Mouse Handlers::*which) {
        return [&owner, which](Control& c, int b, int s, double x, double y) {
            if (const auto& handler = owner.*which)
                handler(c, b, s, x + c.Left(), y + c.Top());
        };
    };
    part.MouseDown = shifted(&Handlers::MouseDown);
    part.MouseMove = shifted(&Handlers::MouseMove);
    part.MouseUp = shifted(&Handlers::MouseUp);
    part.DragDrop = [&owner](Control& c, Control& source, double x, double y) {
        if (owner.DragDrop)
            owner.DragDrop(c, source, x + c.Left(), y + c.Top());
    };
}

Handlers::Mouse ForBoxx(core::BaseForm& form, BoxxMouse handler)
{
    return [&form, handler](Control& c, int b, int s, double x, double y) { handler(form, c.Index(), b, s, x, y); };
}

void HoverBoxxParts(core::BaseForm& form)
{
    const auto wrap = [&form](Handlers& part) {
        part.MouseMove = [&form, own = part.MouseMove](Control& c, int b, int s, double x, double y) {
            if (own)
                own(c, b, s, x, y);
            AfterBoxxPartMove(form, c, x, y);
        };
    };
    for (forms::ArrayBase* parts : std::initializer_list<forms::ArrayBase*>{
             &form.Boxx, &form.BoxxTray, &form.BoxxTitleTray, &form.BoxxTitleText, &form.BoxxMenuBar_base,
             &form.BoxxMenuBar_tray, &form.BoxxMenuBar_text, &form.BoxxMenuBar_ico, &form.BoxxMenuBar_img,
             &form.spacetray, &form.FolderList, &form.FileList, &form.Filter, &form.ShowFiles, &form.ShowFilesText,
             &form.FoldHistTray, &form.BoxxArr1, &form.BoxxArr2})
        wrap(parts->on());
    // The entries of a folder box's history are parts of it too.
    for (forms::ArrayBase* entry : std::initializer_list<forms::ArrayBase*>{&form.FoldHist_text, &form.FoldHist_Pic})
        wrap(entry->on());
    // An action box's tray is a part of its box too.
    for (forms::ArrayBase* tray : std::initializer_list<forms::ArrayBase*>{&form.SABTray, &form.AABTray})
        wrap(tray->on());
    wrap(form.BoxxTop.on());
}

} // namespace boxes
