/*
 * Wires the events of the page controls to the functions that answer them: the viewer, the
 * PageMenu entries, the page-name fields, the heading above the page and the page turner. The
 * handlers hold almost no logic; they pick the arguments the target needs and, for a control lying
 * inside another, add its Left and Top so that the target sees positions in the outer control's
 * frame. ConnectPageEvents runs the four connecting steps and then sets the handlers that belong
 * to the form, the application and the resizing parts. Each handler keeps a reference to the form,
 * which must therefore outlive them.
 */
#include "pages/Pages.h"

#include "PageEntries.h"
#include "PageHeadingEvents.h"
#include "PageMenu.h"
#include "PageNameField.h"
#include "PageRenaming.h"
#include "PageShow.h"
#include "PageTurner.h"
#include "pages/Pages.h"

#include "core/BaseForm.h"
#include "window/Window.h"

#include "forms/App.h"
#include "forms/DataObject.h"

namespace pages {

namespace {

using forms::Control;
using forms::DataObject;

void ConnectViewer(core::BaseForm& form)
{
    auto& viewer = form.viewer.on();
    viewer.MouseDown = [&form](Control&, int b, int s, double x, double y) { viewer_MouseDown(form, b, s, x, y); };
    viewer.MouseMove = [&form](Control&, int b, int s, double x, double y) { viewer_MouseMove(form, b, s, x, y); };
    viewer.MouseUp = [&form](Control&, int b, int s, double x, double y) { viewer_MouseUp(form, b, s, x, y); };
    viewer.DblClick = [&form](Control&) { viewer_DblClick(form); };
    viewer.Resize = [&form](Control&) { viewer_Resize(form); };
}

// The name labels hand their events to their entry, in the entry's frame;
// only they take drops from other programs.
void ConnectEntries(core::BaseForm& form)
{
    // One set of handlers serves the whole array of entries. The control passed in tells which
    // entry was meant, and its Index is the page number, so pages created later need no wiring of
    // their own.
    auto& entry = form.PageMenuItem.on();
    entry.MouseDown = [&form](Control& c, int b, int s, double x, double y) {
        PageMenuItem_MouseDown(form, c.Index(), b, s, x, y);
    };
    entry.MouseUp = [&form](Control& c, int b, int s, double x, double y) {
        PageMenuItem_MouseUp(form, c.Index(), b, s, x, y);
    };
    entry.MouseMove = [&form](Control& c, int b, int s, double x, double y) {
        PageMenuItem_MouseMove(form, c.Index(), b, s, x, y);
    };
    entry.DragOver = [&form](Control& c, Control& source, double x, double y, int state) {
        PageMenuItem_DragOver(form, c.Index(), source, x, y, state);
    };
    entry.DragDrop = [&form](Control& c, Control& source, double x, double y) {
        PageMenuItem_DragDrop(form, c.Index(), source, x, y);
    };

    // The whole entry takes drops from other programs, beside its name too.
    form.PageMenuItem[0].OLEDropMode = forms::vbOLEDropManual;
    // Only x is passed on: how far right the pointer is decides whether the drag turns the page,
    // while its height within the entry has no effect.
    entry.OLEDragOver = [&form](Control& c, DataObject& data, int& effect, int, int, double x, double, int state) {
        PageMenuItem_OLEDragOver(form, c.Index(), data, effect, x, state);
    };
    entry.OLEDragDrop = [&form](Control& c, DataObject& data, int& effect, int b, int s, double, double) {
        PageMenuItem_OLEDragDrop(form, c.Index(), data, effect, b, s);
    };

    form.PageMenuItemText[0].OLEDropMode = forms::vbOLEDropManual;
    auto& text = form.PageMenuItemText.on();
    // The three mouse events share one signature, so a pointer to member lets a single loop
    // forward them all. A label and its entry are loaded under the same index, which is how the
    // entry is found. With the label at Left 300, a press at x 50 reaches the entry as 350;
    // without the shift, the press position kept for a later drop would be off by the label's
    // offset.
    for (auto mouse : {&forms::Handlers::MouseDown, &forms::Handlers::MouseUp, &forms::Handlers::MouseMove}) {
        text.*mouse = [&form, mouse](Control& c, int b, int s, double x, double y) {
            (form.PageMenuItem.on().*mouse)(form.PageMenuItem[c.Index()], b, s, x + c.Left(), y + c.Top());
        };
    }
    // The shift matters here because the X beyond which a drag turns the page is measured from the
    // entry's left edge, not from the label's.
    text.DragOver = [&form](Control& c, Control& source, double x, double y, int state) {
        PageMenuItem_DragOver(form, c.Index(), source, x + c.Left(), y + c.Top(), state);
    };
    text.DragDrop = [&form](Control& c, Control& source, double x, double y) {
        PageMenuItem_DragDrop(form, c.Index(), source, x + c.Left(), y + c.Top());
    };
    text.OLEDragOver = [&form](Control& c, DataObject& data, int& effect, int, int, double x, double, int state) {
        PageMenuItem_OLEDragOver(form, c.Index(), data, effect, x + c.Left(), state);
    };
    // The entry's handler serves unchanged, since it uses no position and the label's Index equals
    // the entry's. It has to be set above before it is taken here.
    text.OLEDragDrop = entry.OLEDragDrop;

    auto& list = form.PageMenuTray.on();
    list.DragOver = [&form](Control&, Control& source, double, double, int) { PageMenuTray_DragOver(form, source); };
    list.DragDrop = [&form](Control&, Control& source, double x, double y) {
        PageMenuTray_DragDrop(form, source, x, y);
    };

    // The button and its label behave alike and ignore the pointer's position, so they can share
    // these handlers. DragOver is taken from the list, whose handler must be set by now.
    for (Control* add : {static_cast<Control*>(&form.NewPageButt), static_cast<Control*>(&form.NewPageButtText)}) {
        auto& on = add->on();
        on.MouseDown = [&form](Control&, int, int, double, double) { NewPageButt_MouseDown(form); };
        on.MouseMove = [&form](Control&, int, int, double, double) { NewPageButt_MouseMove(form); };
        on.DragOver = list.DragOver;
    }
    // The drop sets the entry's Top within the list, so y is moved into the list's frame first. x
    // stays as it is because PageMenuTray_DragDrop ignores it.
    form.NewPageButt.on().DragDrop = [&form](Control&, Control& source, double x, double y) {
        PageMenuTray_DragDrop(form, source, x, y + form.NewPageButt.Top());
    };
    // The label lies inside the button, so two offsets add up: y 20 on a label at Top 30 in a
    // button at Top 900 becomes 950. If the entry was grabbed 50 below its top edge, it lands at
    // 900.
    form.NewPageButtText.on().DragDrop = [&form](Control& c, Control& source, double x, double y) {
        PageMenuTray_DragDrop(form, source, x + c.Left(), y + c.Top() + form.NewPageButt.Top());
    };
}

void ConnectNameFields(core::BaseForm& form)
{
    // The visibility test below guards only keys typed into the field: AddNewPageByName calls
    // EditOrAddPage_KeyUp directly and does not pass through it.
    auto& field = form.EditOrAddPage.on();
    field.KeyPress = [&form](Control&, int& key) { EditOrAddPage_KeyPress(form, key); };
    field.Change = [&form](Control&) { EditOrAddPage_Change(form); };
    field.KeyUp = [&form](Control&, int& keyCode, int shift) {
        // Esc has closed the field already.
        if (form.EditOrAddPage.Visible())
            EditOrAddPage_KeyUp(form, keyCode, shift);
    };
    auto& editor = form.EditComp1.on();
    editor.KeyPress = [&form](Control&, int& key) { EditComp1_KeyPress(form, key); };
    editor.KeyUp = [&form](Control&, int& keyCode, int) { EditComp1_KeyUp(form, keyCode); };
    // A press on an entry restarts this timer. Once it is no longer running, the release does not
    // go to the page unless Shift is 1, so a hold is not also taken as a click.
    form.TimerComp.onTimer = [&form](forms::Timer&) { TimerComp_Timer(form); };
}

// The heading's parts hand their events to its tray, in the tray's frame;
// the name itself arms the heading editor.
void ConnectHeading(core::BaseForm& form)
{
    auto& tray = form.TopPageButTray.on();
    tray.MouseDown = [&form](Control&, int b, int s, double x, double y) {
        TopPageButTray_MouseDown(form, b, s, x, y);
    };
    tray.MouseMove = [&form](Control&, int b, int s, double x, double y) {
        TopPageButTray_MouseMove(form, b, s, x, y);
    };
    tray.DblClick = [&form](Control&) { TopPageButTray_DblClick(form); };
    tray.DragOver = [&form](Control&, Control& source, double x, double, int) {
        TopPageButTray_DragOver(form, source, x);
    };
    tray.OLEDragOver = [&form](Control&, DataObject&, int& effect, int, int, double x, double, int) {
        TopPageButTray_OLEDragOver(form, x, effect);
    };

    // The name label is left out of this loop because it has press and move handlers of its own
    // further down.
    for (Control* part : {static_cast<Control*>(&form.TopPageButPic), static_cast<Control*>(&form.TopPageButCount)}) {
        auto& on = part->on();
        on.MouseDown = [&form](Control& c, int b, int s, double x, double y) {
            TopPageButTray_MouseDown(form, b, s, x + c.Left(), y + c.Top());
        };
        on.MouseMove = [&form](Control& c, int b, int s, double x, double y) {
            TopPageButTray_MouseMove(form, b, s, x + c.Left(), y + c.Top());
        };
    }
    // Here the name label joins in: a double click or a drag over it counts as one over the tray.
    // The double click needs no position, so the tray's handler is reused as it is, while the
    // drags need x in the tray's frame.
    for (Control* part : {static_cast<Control*>(&form.TopPageButPic), static_cast<Control*>(&form.TopPageButCount),
                          static_cast<Control*>(&form.TopPageButText)}) {
        auto& on = part->on();
        on.DblClick = tray.DblClick;
        on.DragOver = [&form](Control& c, Control& source, double x, double, int) {
            TopPageButTray_DragOver(form, source, x + c.Left());
        };
        on.OLEDragOver = [&form](Control& c, DataObject&, int& effect, int, int, double x, double, int) {
            TopPageButTray_OLEDragOver(form, x + c.Left(), effect);
        };
    }
    for (Control* part : {static_cast<Control*>(&form.TopPageButTray), static_cast<Control*>(&form.TopPageButPic),
                          static_cast<Control*>(&form.TopPageButCount), static_cast<Control*>(&form.TopPageButText)})
        part->OLEDropMode = forms::vbOLEDropManual;

    auto& text = form.TopPageButText.on();
    text.MouseDown = [&form](Control&, int b, int s, double x, double y) {
        TopPageButText_MouseDown(form, b, s, x, y);
    };
    text.MouseMove = [&form](Control&, int b, int s, double x, double y) {
        TopPageButTray_MouseMove(form, b, s, x, y);
    };
    // Letting go stops the timer, so a hold that has not fired by then never does.
    text.MouseUp = [&form](Control&, int, int, double, double) { form.TimerComp.setEnabled(false); };
}

} // namespace

void ConnectPageEvents(core::BaseForm& form)
{
    ConnectViewer(form);
    ConnectEntries(form);
    ConnectNameFields(form);
    ConnectHeading(form);
    // This hook belongs to the application, not to one control: it is told which control is
    // pressed, so that page edits can be ended by a press elsewhere.
    form.app().PressComing = [&form](const Control& pressed) { EndPageEditsForPress(form, pressed); };
    form.PageMenuBase.on().Resize = [&form](Control&) { window::DrawBevel(form.PageMenuBase); };
    // A PageMenu that a drag from another program opened to reach another
    // page is done with once that drag ends, wherever: open, it would hide
    // the ActiveStack.
    form.on().OLEDragEnd = [&form](Control&) { SetVisPageMenu(form, false); };
    form.PageTurner.on().Resize = [&form](Control&) { SizePageTurnerArrows(form); };
    // Each arrow centres its image on its own Resize, so the image follows whatever changed the
    // arrow's size.
    form.Comp_prev.on().Resize = [&form](Control&) { CentreTurnerArrow(form.Comp_prev, form.Comp_prev_img); };
    form.Comp_nex.on().Resize = [&form](Control&) { CentreTurnerArrow(form.Comp_nex, form.Comp_nex_img); };
}

} // namespace pages
