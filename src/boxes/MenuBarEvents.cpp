/*
 * Wires the mouse, key and resize events of the menu bars, the ItemsPanel and the box trays to
 * their handlers. Handlers are set once for a whole control array, and the index of the control
 * that raised the event tells which box or row is meant. Parts lying on a bar or a row share its
 * handlers, so a press may land on any of them. The handlers refer to form, which must outlive
 * them.
 */
#include "boxes/BoxxEvents.h"
#include "boxes/MenuBar.h"

#include "boxes/Boxes.h"
#include "boxes/EventForwarding.h"

#include "infobar/InfoBar.h"
#include "window/Window.h"

#include "core/BaseForm.h"
#include "core/NumberText.h"

#include "forms/KeyCodes.h"

#include <initializer_list>

namespace boxes {

namespace {

using forms::Control;
using forms::Handlers;

void ConnectMenuBar(core::BaseForm& form)
{
    // The strip's handlers must be set before the parts below take them over: an assignment passes
    // on what the strip holds at that moment.
    Handlers& strip = form.BoxxMenuBar_tray.on();
    strip.MouseDown = ForBoxx(form, BoxxMenuBar_tray_MouseDown);
    strip.MouseMove = ForBoxx(form, BoxxMenuBar_base_MouseMove);
    strip.MouseUp = ForBoxx(form, BoxxMenuBar_tray_MouseUp);
    strip.Resize = [&form](Control& c) { BoxxMenuBar_tray_Resize(form, c.Index()); };

    // Every part of the bar presses and releases it; only the base and the
    // strip itself give the hint.
    for (forms::ArrayBase* part : std::initializer_list<forms::ArrayBase*>{
             &form.BoxxMenuBar_base, &form.BoxxMenuBar_ico, &form.BoxxMenuBar_img, &form.BoxxMenuBar_text}) {
        part->on().MouseDown = strip.MouseDown;
        part->on().MouseUp = strip.MouseUp;
    }
    Handlers& base = form.BoxxMenuBar_base.on();
    base.MouseMove = strip.MouseMove;
    base.Resize = [&form](Control& c) { window::DrawBevel(form.BoxxMenuBar_base[c.Index()]); };

    Handlers& gauge = form.spacetray.on();
    // The gauge needs its own press, as on a Running Programs box it opens the system monitor and
    // leaves the strip's press flag unset. On other boxes it sets that flag, which is why the
    // strip's release serves here too.
    gauge.MouseDown = ForBoxx(form, spacetray_MouseDown);
    gauge.MouseMove = [&form](Control& c, int, int, double, double) { spacetray_MouseMove(form, c.Index()); };
    gauge.MouseUp = strip.MouseUp;
}

void ConnectItemsPanel(core::BaseForm& form)
{
    // The panel gets these keys because opening it from a menu bar gives it the focus. Keys other
    // than Esc pass through unchanged.
    form.ItemsPanel.on().KeyDown = [&form](Control&, int& KeyCode, int) {
        if (KeyCode != forms::vbKeyEscape)
            return;
        form.ItemsPanel.setVisible(false);
        // The panel's Tag holds the index of the box it was placed for. That box may have gone
        // while the menu was open, so it is looked up before it gets the focus back.
        if (const int b = core::ValInt16(form.ItemsPanel.Tag); form.Boxx.exists(b))
            FocusBoxx(form, b);
    };
    form.ItemsPanel.on().MouseMove = [&form](Control&, int, int, double, double) {
        infobar::SetMainTitle(form, QStringLiteral("Select which items you would like this box to list."));
    };
    Handlers& row = form.BoxxMenuItem_tray.on();
    row.MouseDown = [&form](Control& c, int, int, double, double) { BoxxMenuItem_tray_MouseDown(form, c.Index()); };
    row.MouseMove = [&form](Control& c, int, int, double, double) { BoxxMenuItem_tray_MouseMove(form, c.Index()); };
    row.MouseUp = [&form](Control& c, int, int, double, double) { BoxxMenuItem_tray_MouseUp(form, c.Index()); };
    // A row's icon and caption carry the same index as its tray, so the row's handlers find the
    // right row whichever part was hit.
    ForwardTo(form.BoxxMenuItem_pic.on(), row);
    ForwardTo(form.BoxxMenuItem_text.on(), row);
}

void ConnectTray(core::BaseForm& form)
{
    Handlers& tray = form.BoxxTray.on();
    tray.MouseDown = ForBoxx(form, BoxxTray_MouseDown);
    tray.MouseMove = ForBoxx(form, BoxxTray_MouseMove);
    tray.MouseUp = ForBoxx(form, BoxxTray_MouseUp);
    tray.Resize = [&form](Control& c) { BoxxTray_Resize(form, c.Index()); };

    // A press on an arrow makes its box current; its release acts once.
    for (forms::ArrayBase* arrow : std::initializer_list<forms::ArrayBase*>{&form.BoxxArr1, &form.BoxxArr2})
        arrow->on().MouseDown = [&form](Control& c, int, int, double, double) {
            c.Tag = QStringLiteral("1");
            ActivateBoxx(form, c.Index(), false);
        };
    form.BoxxArr1.on().MouseUp = [&form](Control& c, int, int, double, double) { BoxxArr1_MouseUp(form, c.Index()); };
    form.BoxxArr2.on().MouseUp = [&form](Control& c, int, int, double, double) { BoxxArr2_MouseUp(form, c.Index()); };
    // The pointer comes relative to the arrow, while the tray's handler counts from the tray's
    // corner. With the arrow at 300, 40, a move at 10, 5 is passed on as 310, 45.
    form.BoxxArr2.on().MouseMove = [&form](Control& c, int b, int s, double x, double y) {
        BoxxTray_MouseMove(form, c.Index(), b, s, x + c.Left(), y + c.Top());
    };
}

} // namespace

void ConnectMenuBarEvents(core::BaseForm& form)
{
    ConnectMenuBar(form);
    ConnectItemsPanel(form);
    ConnectTray(form);
}

} // namespace boxes
