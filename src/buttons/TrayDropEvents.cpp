#include "buttons/TrayDrops.h"

#include "buttons/Buttons.h"
#include "buttons/DropHints.h"
#include "buttons/OutsideDrops.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/DropRefusal.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

#include "forms/DataObject.h"

namespace buttons {

namespace {

using forms::Control;
using forms::Handlers;

void ShowTrayHint(core::BaseForm& form, const Control& Source, const Control& tray)
{
    infobar::SetMainTitle(form, GetTrayDropHint(form, Source, tray));
}

// A drag from another program over a page can be carried to another page
// through the PageMenu.
void SidePanelTray_OLEDragOver(core::BaseForm& form, int Index, const forms::DataObject& Data, int& Effect)
{
    if (form.cat_list.ListCount() > 1 && !form.PageMenuTray_tray.Visible())
        pages::PopPageMenuForDrag(form);
    OLEDragOverButtHint(form, form.SidePanelTray[Index], Data, Effect);
}

void SidePanelTray_OLEDragDrop(core::BaseForm& form, int Index, const forms::DataObject& Data, int& Effect, double X,
                               double Y)
{
    RefuseIfNothingMade(Effect, CreateButtonsFromOLEDrop(form, form.SidePanelTray[Index], Data, X, Y));
}

// Boxes and list entries dragged over a page can be carried to another page
// through the PageMenu: a box opens it once, list entries at every move.
void SidePanelTray_DragOver(core::BaseForm& form, const Control& tray, const Control& Source)
{
    ShowTrayHint(form, Source, tray);
    core::SetObjectVis(form.divider, false);
    const bool listEntries = Source.Name() == u"FileList";
    const bool box = Source.Name() == u"Boxx" && !form.PageMenuTray_tray.Visible();
    if (form.cat_list.ListCount() > 1 && (listEntries || box))
        pages::PopPageMenuForDrag(form);
}

void ConnectPageDrops(core::BaseForm& form)
{
    core::BaseForm* f = &form;
    // Element 0 is the template every page's Button Section is loaded from.
    form.SidePanelTray[0].OLEDropMode = forms::vbOLEDropManual;
    Handlers& page = form.SidePanelTray.on();
    page.DragDrop = [f](Control& c, Control& Source, double X, double Y) {
        DropOnButtonTray(*f, c.Index(), Source, X, Y, f->SidePanelTray[c.Index()]);
    };
    page.DragOver = [f](Control& c, Control& Source, double, double, int) { SidePanelTray_DragOver(*f, c, Source); };
    page.OLEDragDrop = [f](Control& c, forms::DataObject& Data, int& Effect, int, int, double X, double Y) {
        SidePanelTray_OLEDragDrop(*f, c.Index(), Data, Effect, X, Y);
    };
    page.OLEDragOver = [f](Control& c, forms::DataObject& Data, int& Effect, int, int, double, double, int) {
        SidePanelTray_OLEDragOver(*f, c.Index(), Data, Effect);
    };
}

void ConnectStackDrops(core::BaseForm& form)
{
    core::BaseForm* f = &form;
    for (forms::PictureBox* stack : {&form.AllActiveTray, &form.AllStoredTray}) {
        Handlers& on = stack->on();
        on.DragDrop = [f, stack](Control&, Control& Source, double X, double Y) {
            DropOnButtonTray(*f, 0, Source, X, Y, *stack);
        };
        on.DragOver = [f](Control& c, Control& Source, double, double, int) {
            ShowTrayHint(*f, Source, c);
            pages::SetVisPageMenu(*f, false);
        };
    }
    // The ActiveStack holds the running programs only: a drop from another
    // program there makes nothing, and it has no drop handler.
    form.AllActiveTray.OLEDropMode = forms::vbOLEDropManual;
    form.AllActiveTray.on().OLEDragOver = [f](Control&, forms::DataObject&, int& Effect, int, int, double, double,
                                              int) {
        pages::SetVisPageMenu(*f, false);
        infobar::SetMainTitle(*f, core::RefuseOutsideDrop(Effect));
    };
    Handlers& stored = form.AllStoredTray.on();
    form.AllStoredTray.OLEDropMode = forms::vbOLEDropManual;
    stored.OLEDragDrop = [f](Control&, forms::DataObject& Data, int& Effect, int, int, double X, double Y) {
        RefuseIfNothingMade(Effect, CreateButtonsFromOLEDrop(*f, f->AllStoredTray, Data, X, Y));
    };
    stored.OLEDragOver = [f](Control&, forms::DataObject& Data, int& Effect, int, int, double, double, int) {
        pages::SetVisPageMenu(*f, false);
        OLEDragOverButtHint(*f, f->AllStoredTray, Data, Effect);
    };
}

// A file or folder dropped from another program on a page's Box Section
// becomes a folder box there.
void ConnectBoxxAreaDrops(core::BaseForm& form)
{
    core::BaseForm* f = &form;
    // Element 0 is the template every page's Box Section is loaded from.
    form.BoxxArea[0].OLEDropMode = forms::vbOLEDropManual;
    Handlers& area = form.BoxxArea.on();
    area.OLEDragDrop = [f](Control& c, forms::DataObject& Data, int& Effect, int, int, double X, double Y) {
        RefuseIfNothingMade(Effect, CreateButtonsFromOLEDrop(*f, f->BoxxArea[c.Index()], Data, X, Y));
    };
    area.OLEDragOver = [f](Control& c, forms::DataObject& Data, int& Effect, int, int, double, double, int) {
        OLEDragOverButtHint(*f, f->BoxxArea[c.Index()], Data, Effect);
    };
}

// A button dragged over the bare main window loses its pressed look.
void Form_DragOver(core::BaseForm& form, const Control& Source)
{
    if (Source.Name() != u"ButtTray")
        return;
    const int bidx = Source.Index();
    engine::ReleaseButton(form, form.ButtIcon.find(bidx), form.ButtDT.find(bidx), form.ButtNickname.find(bidx),
                          form.ButtFullname.find(bidx));
}

} // namespace

forms::Container* ButtonDropTarget(core::BaseForm& form, int Index)
{
    forms::Container* holder = form.ButtTray[Index].container();
    if (holder && !IsInButtStrip(form, Index) && IsButtStrip(form, Index) && form.ButtStrip.exists(Index))
        return &form.ButtStrip[Index];
    return holder;
}

void ButtTray_DragDrop(core::BaseForm& form, int Index, Control& Source, double X, double Y)
{
    const forms::PictureBox& button = form.ButtTray[Index];
    forms::Container* target = ButtonDropTarget(form, Index);
    if (!target)
        return;
    double x = button.Left() + X;
    double y = button.Top() + Y;
    if (IsInButtStrip(form, Index))
        y += form.ButtTray[target->Index()].Top();
    else if (target != button.container())
        // Across the strip in its own frame; down the tray for a move there.
        x = X - target->Left();
    DropOnButtonTray(form, Index, Source, x, y, *target);
}

void ConnectTrayDrops(core::BaseForm& form)
{
    core::BaseForm* f = &form;
    form.ButtTray.on().DragDrop = [f](Control& c, Control& Source, double X, double Y) {
        ButtTray_DragDrop(*f, c.Index(), Source, X, Y);
    };
    form.on().DragOver = [f](Control&, Control& Source, double, double, int) { Form_DragOver(*f, Source); };
    // The bare window (the dividers, the InfoBar) takes no drop from another
    // program: the hint of the place the drag crossed last does not stay.
    form.on().OLEDragOver = [f](Control&, forms::DataObject&, int& Effect, int, int, double, double, int) {
        infobar::SetMainTitle(*f, core::RefuseOutsideDrop(Effect));
    };
    ConnectPageDrops(form);
    ConnectStackDrops(form);
    ConnectBoxxAreaDrops(form);
}

} // namespace buttons
