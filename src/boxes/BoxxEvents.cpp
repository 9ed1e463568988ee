/*
 * Wires mouse, key and drag events of the box controls to the functions that act on them.
 * ConnectBoxxEvents is the entry point: it runs the private Connect helpers here, then those of
 * the other box modules. Each helper fills handler slots on a whole control array or a single
 * control, and a handler passes on the form, the box index where needed, and the pointer position.
 * The one state the handlers share is the form, captured by reference, so the form must outlive
 * its controls' handlers. Handlers on parts inside a box or button first shift the point into
 * their parent's coordinates.
 */
#include "BoxxEvents.h"
#include "EventForwarding.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxFilter.h"
#include "boxes/BoxxTitle.h"
#include "boxes/FolderHistory.h"
#include "boxes/ListEvents.h"
#include "boxes/MenuBar.h"

#include "engine/Engine.h"

#include "boxes/BoxxLists.h"
#include "core/BaseForm.h"

#include <QPointF>

#include <initializer_list>

namespace boxes {

namespace {

using forms::Control;
using forms::Handlers;

void ConnectTitleBar(core::BaseForm& form)
{
    Handlers& bar = form.BoxxTitleTray.on();
    bar.MouseDown = ForBoxx(form, BoxxTitleTray_MouseDown);
    bar.MouseMove = ForBoxx(form, BoxxTitleTray_MouseMove);
    bar.MouseUp = ForBoxx(form, BoxxTitleTray_MouseUp);
    // The drop and drag-over handlers are written out because their signatures carry the dragged
    // control; the index says which box was dropped on, the source what was dropped.
    bar.DragDrop = [&form](Control& c, Control& source, double x, double y) {
        BoxxTitleTray_DragDrop(form, c.Index(), source, x, y);
    };
    bar.DragOver = [&form](Control& c, Control& source, double x, double y, int state) {
        BoxxTitleTray_DragOver(form, c.Index(), source, x, y, state);
    };
    ForwardTo(form.BoxxTitleText.on(), bar);
}

void ConnectTitleStrip(core::BaseForm& form)
{
    Handlers& strip = form.BoxxTop.on();
    strip.MouseDown = [&form](Control&, int b, int s, double x, double y) { BoxxTop_MouseDown(form, b, s, x, y); };
    strip.MouseMove = [&form](Control&, int b, int s, double x, double y) { BoxxTop_MouseMove(form, b, s, x, y); };
    strip.MouseUp = [&form](Control&, int b, int s, double x, double y) { BoxxTop_MouseUp(form, b, s, x, y); };
    strip.DragDrop = [&form](Control&, Control& source, double x, double y) { BoxxTop_DragDrop(form, source, x, y); };
    // The icons lie on the strip, so they are forwarded to it; a press on one is answered by the
    // same section logic as a press on the strip itself.
    for (forms::Image* image : {&form.icbar_mode2, &form.icbar_comp1, &form.icbar_comp2, &form.icbar_comp3,
                                &form.icbar_ext1, &form.icbar_ext2, &form.icX})
        ForwardTo(image->on(), strip);
}

void ConnectEdges(core::BaseForm& form)
{
    Handlers& box = form.Boxx.on();
    box.MouseDown = ForBoxx(form, boxx_MouseDown);
    box.MouseMove = ForBoxx(form, boxx_MouseMove);
    box.MouseUp = [&form](Control& c, int, int, double, double) { boxx_MouseUp(form, c.Index()); };
    box.DblClick = [&form](Control& c) { Boxx_DblClick(form, c.Index()); };
    // The edge's hint offers the secondary button's double click: it extends
    // the edge (the first press told the button).
    box.SecondaryDblClick = true;
    // Drop expects Box Section coordinates while x and y count from the box's corner, so the box's
    // own position is added: x 40 in a box at Left 300 arrives as 340.
    box.DragDrop = [&form](Control& c, Control& source, double x, double y) {
        Drop(form, source, x + c.Left(), y + c.Top());
    };
    // Both key handlers below hold a copy of this closure, as the local is gone by the time a key
    // is pressed. It takes the key code by value, so the move code cannot change the key the
    // control sees.
    const auto keyDown = [&form](int lidx, int keyCode, int shift) { Boxx_KeyDown(form, lidx, keyCode, shift); };
    box.KeyDown = [keyDown](Control& c, int& keyCode, int shift) { keyDown(c.Index(), keyCode, shift); };
    box.KeyUp = [&form](Control&, int&, int) { Boxx_KeyUp(form); };
    form.BoxxTray.on().KeyDown = [keyDown](Control& c, int& keyCode, int shift) { keyDown(c.Index(), keyCode, shift); };
}

// A point of a box's part in the coordinates of the Box Section that holds
// the box.
QPointF InBoxxArea(const Control& part, double X, double Y)
{
    QPointF at(X, Y);
    // Climbs from the part to its containers, adding each offset, and stops before the Box Section
    // adds its own. Point 5, 5 in a part at 10, 20 of a box at 300, 400 gives 315, 425. Without a
    // Box Section above, the sum runs up to the outermost container.
    for (const Control* c = &part; c && c->Name() != u"BoxxArea"; c = c->container())
        at += QPointF(c->Left(), c->Top());
    return at;
}

// A box dropped on the parts inside another box, or inside itself after a
// short drag, moves as on the box's edge.
void ConnectBoxxPartDrops(core::BaseForm& form)
{
    // Only a dragged box is handled; anything else let go on these parts is ignored here.
    const auto drop = [&form](Control& part, Control& source, double x, double y) {
        if (source.Name() != u"Boxx")
            return;
        const QPointF at = InBoxxArea(part, x, y);
        Drop(form, source, at.x(), at.y());
    };
    // The arrays hold different control types, so the list names their common base; each array
    // gets its own copy of the drop closure.
    for (forms::ArrayBase* parts : std::initializer_list<forms::ArrayBase*>{
             &form.BoxxTray, &form.BoxxMenuBar_base, &form.BoxxMenuBar_tray, &form.BoxxMenuBar_text, &form.Filter,
             &form.FoldHistTray, &form.spacetray, &form.BoxxMenuBar_ico, &form.BoxxMenuBar_img, &form.BoxxArr1,
             &form.BoxxArr2})
        parts->on().DragDrop = drop;
}

void ConnectBoxxArea(core::BaseForm& form)
{
    Handlers& area = form.BoxxArea.on();
    area.DragDrop = [&form](Control& c, Control& source, double x, double y) {
        BoxxArea_DragDrop(form, c.Index(), source, x, y);
    };
    area.DragOver = [&form](Control&, Control& source, double, double, int) { BoxxArea_DragOver(form, source); };
    area.MouseMove = [&form](Control& c, int b, int s, double x, double y) {
        BoxxArea_MouseMove(form, c.Index(), b, s, x, y);
    };
    area.Click = [&form](Control&) { BoxxArea_Click(form); };
}

void ConnectNewBoxxBut(core::BaseForm& form)
{
    Handlers& button = form.NewBoxxBut.on();
    button.MouseDown = [&form](Control&, int b, int s, double x, double y) { NewBoxxBut_MouseDown(form, b, s, x, y); };
    button.MouseMove = [&form](Control&, int b, int s, double x, double y) { NewBoxxBut_MouseMove(form, b, s, x, y); };
    button.MouseUp = [&form](Control&, int b, int s, double x, double y) { NewBoxxBut_MouseUp(form, b, s, x, y); };
    ForwardTo(form.ppIconn.on(), button);
    // Only a press on the preview can start its drag.
    form.ppIconn.on().MouseDown = [&form](Control& c, int b, int s, double x, double y) {
        // The pressed control is recorded before the button's press code runs.
        engine::SetMouseDownObject(form, c);
        NewBoxxBut_MouseDown(form, b, s, x + c.Left(), y + c.Top());
    };
    // The small icon sits in the middle of the button: a press on it is a
    // press on the button, never a dead spot.
    Handlers& icon = form.ppicong.on();
    icon.MouseDown = [&form](Control& c, int b, int s, double x, double y) {
        NewBoxxBut_MouseDown(form, b, s, x + c.Left(), y + c.Top());
    };
    icon.MouseMove = [&form](Control& c, int b, int s, double x, double y) {
        NewBoxxBut_MouseMove(form, b, s, x + c.Left(), y + c.Top());
    };
    icon.MouseUp = [&form](Control& c, int b, int s, double x, double y) {
        NewBoxxBut_MouseUp(form, b, s, x + c.Left(), y + c.Top());
    };
}

} // namespace

// Some controls are wired in two places: the filter gets its DragDrop from ConnectBoxxPartDrops
// and its typing and mouse handlers from ConnectFilterEvents. Both write to the same handler set
// but to different slots, so a new handler must not reuse a slot already filled elsewhere.
void ConnectBoxxEvents(core::BaseForm& form)
{
    ConnectTitleBar(form);
    ConnectTitleStrip(form);
    ConnectEdges(form);
    ConnectBoxxPartDrops(form);
    ConnectBoxxArea(form);
    ConnectNewBoxxBut(form);
    ConnectFolderHistoryEvents(form);
    ConnectFilterEvents(form);
    ConnectBoxxTitleEvents(form);
    ConnectMenuBarEvents(form);
    ConnectFileListEvents(form);
    ConnectFolderListEvents(form);
    ConnectButtonEntryClicks(form);
    ConnectFolderWatch(form);
    HoverBoxxParts(form);
}

} // namespace boxes
