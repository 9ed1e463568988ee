#include "PageEntries.h"

#include "PageMenu.h"
#include "PageNameField.h"
#include "PageOrder.h"
#include "PageShow.h"
#include "pages/PageShow.h"

#include "buttons/Buttons.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/DropRefusal.h"
#include "engine/Engine.h"
#include "forms/InputRouter.h"
#include "infobar/InfoBar.h"
#include "lifecycle/Lifecycle.h"

#include "forms/DataObject.h"
#include "forms/KeyCodes.h"
#include "forms/Units.h"

namespace pages {

namespace {

using forms::Px;

const QString TrashHint =
    QStringLiteral("This button can be dragged to the trash can or to a new location in this panel.");

bool IsEntry(const forms::Control& c) { return c.Name() == u"PageMenuItem"; }

// A dragged entry dropped with its top at top: the restack orders the entries
// by their Tops and packs them.
void DropEntryAt(core::BaseForm& form, int s, double top)
{
    forms::PictureBox* entry = form.PageMenuItem.find(s);
    if (!entry)
        return;
    entry->setTop(top);
    core::SetObjectVis(form.divider, false);
    engine::ReleaseButtonC(form);
    entry->ZOrder(0);
    RestackPageMenu(form);
    // The shown page may have moved to another row.
    SetPageCursorFromIndex(form, GetCurrentPage(form));
    SetTopPageButCount(form);
}

// What a drop on page Index's entry does with Source, a control that can
// become a button on a page: the drop is that page's Button Section's, so
// its words are the Section's, except for a button already lying there,
// which the drop puts back where it lies.
QString EntryDropHint(core::BaseForm& form, int Index, const forms::Control& Source)
{
    const forms::PictureBox* page = form.SidePanelTray.find(Index);
    if (!page)
        return {};
    if (Source.Name() == u"ButtTray" && Source.container() == page)
        return QStringLiteral("Nothing will happen if this button is dropped here.");
    return buttons::GetTrayDropHint(form, Source, *page);
}

// A drag over page Index's entry turns to that page past the first letters
// of its name; the hint says so, followed by drop, what a drop there does.
void DragOverEntry(core::BaseForm& form, int Index, const forms::Control& Source, double X, int State,
                   const QString& drop)
{
    engine::ResetRunOnce(form);
    // Leaving an entry, the pointer is already elsewhere: it turns no page.
    if (State == forms::vbLeave)
        return;
    if (IsEntry(Source)) {
        infobar::SetMainTitle(form, TrashHint);
        return;
    }
    if (!IsButtonSourceForPage(Source))
        return;
    const bool turns = X > GetPageMenuDragX();
    const QString turning = turns ? QStringLiteral("Drag over these page names to turn pages.")
                                  : QStringLiteral("Drag over these page names to turn pages(dragging over the "
                                                   "first few letters of a page name has no effect).");
    infobar::SetMainTitle(form, drop.isEmpty() ? turning : turning + u' ' + drop);
    if (turns)
        ShowPage(form, Index, false, true);
}

} // namespace

bool IsButtonSourceForPage(const forms::Control& Source)
{
    for (const char* name : {"Boxx", "ButtTray", "FileList", "FolderList", "TopPageButText"})
        if (Source.Name() == QLatin1String(name))
            return true;
    return false;
}

double GetPageMenuDragX() { return Px(32); }

void PageMenuItem_MouseDown(core::BaseForm& form, int Index, int, int, double X, double Y)
{
    engine::PressButtonC(form);
    engine::SetHoverBorderVis(form, false);
    form.TimerComp.Tag = QString::number(Index);
    // Every press starts the hold afresh.
    form.TimerComp.setEnabled(false);
    form.TimerComp.setEnabled(true);
    form.WorkPageCidx = Index;
    engine::SetMouseDownXY(form, X, Y);
}

void PageMenuItem_MouseUp(core::BaseForm& form, int Index, int, int Shift, double, double)
{
    if (!form.TimerComp.Enabled() && Shift != 1)
        return;
    SetVisPageMenu(form, false);
    ShowPage(form, Index, true, false);
    form.TimerComp.setEnabled(false);
}

void PageMenuItem_MouseMove(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y)
{
    infobar::SetMainTitle(form, QStringLiteral("Click to go to this page / Hold down mouse button to rename / Drag to "
                                               "relocate, remove or to create a new Page Button"));
    forms::PictureBox* entry = form.PageMenuItem.find(Index);
    if (!entry || form.EditOrAddPage.Visible())
        return;
    if (engine::DragOrNot(form, *entry, Button, Shift, X, Y))
        return;
    if (forms::Container* list = entry->container()) {
        engine::PlaceButtonBorder(form, form.butbord, *list);
        engine::PlaceHoverBorder(form, *entry, false);
    }
}

void PageMenuItem_DragOver(core::BaseForm& form, int Index, forms::Control& Source, double X, double, int State)
{
    DragOverEntry(form, Index, Source, X, State, EntryDropHint(form, Index, Source));
}

void PageMenuItem_DragDrop(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y)
{
    if (!form.PageMenuItem.exists(Index))
        return;
    if (IsEntry(Source)) {
        DropEntryAt(form, Source.Index(), form.PageMenuItem[Index].Top() + Y - form.MouseDownY);
        lifecycle::ButtonsSave(form);
        return;
    }
    // The page's own Button Section takes the drop, as if it were shown.
    SetPageCursorFromIndex(form, Index);
    const forms::Container* from = Source.container();
    X = Source.Left();
    Y = from && from->Name() == u"SidePanelTray" ? Source.Top() + form.MouseDownY : 0;
    if (const auto& drop = form.SidePanelTray.on().DragDrop)
        drop(form.SidePanelTray[Index], Source, X, Y);
    SetPageCursorFromIndex(form, GetCurrentPage(form));
    lifecycle::ButtonsSave(form);
}

void PageMenuItem_OLEDragOver(core::BaseForm& form, int Index, forms::DataObject& Data, int& Effect, double X,
                              int State)
{
    // The drop lands on the entry's page: the drag is answered, and the hint
    // given, as that page gives them; only what it takes turns pages.
    forms::PictureBox* page = form.SidePanelTray.find(Index);
    const auto& over = form.SidePanelTray.on().OLEDragOver;
    if (State != forms::vbLeave) {
        if (!page || !over) {
            infobar::SetMainTitle(form, core::RefuseOutsideDrop(Effect));
            return;
        }
        over(*page, Data, Effect, forms::vbLeftButton, 0, Px(), Px(), State);
        if (Effect == forms::vbDropEffectNone)
            return;
    }
    DragOverEntry(form, Index, form.ButtTray[0], X, State, QString());
}

void PageMenuItem_OLEDragDrop(core::BaseForm& form, int Index, forms::DataObject& Data, int& Effect, int Button,
                              int Shift)
{
    ShowPage(form, Index, false, false);
    const auto& drop = form.SidePanelTray.on().OLEDragDrop;
    if (!form.SidePanelTray.exists(Index) || !drop) {
        Effect = forms::vbDropEffectNone;
        return;
    }
    drop(form.SidePanelTray[Index], Data, Effect, Button, Shift, Px(), Px());
}

// The list's empty part and "(Add a New Page)" take only an entry, to put
// it in another place.
void PageMenuTray_DragOver(core::BaseForm& form, const forms::Control& Source)
{
    infobar::SetMainTitle(form, IsEntry(Source) ? TrashHint : core::NothingWhenDroppedHere());
}

void PageMenuTray_DragDrop(core::BaseForm& form, forms::Control& Source, double, double Y)
{
    if (IsEntry(Source))
        DropEntryAt(form, Source.Index(), Y - form.MouseDownY);
}

void NewPageButt_MouseDown(core::BaseForm& form)
{
    forms::TextBox& field = form.EditOrAddPage;
    engine::PressButton(form, &field, &field, &field, &field);
    engine::SetHoverBorderVis(form, false);
    const forms::PictureBox& entry0 = form.PageMenuItem[0];
    field.Move(form.PageMenuItemText[0].Left() + entry0.Left() - Px(2), form.NewPageButt.Top() - Px(2),
               form.NewPageButt.Width() - entry0.Left(), field.Height());
    field.setVisible(true);
    field.setSelStart(0);
    field.setSelLength(int(field.Text().size()));
    form.NewPageButt.setVisible(false);
    if (field.isShowing())
        field.SetFocus();
    form.HoldFired = 0;
}

void NewPageButt_MouseMove(core::BaseForm& form)
{
    if (form.EditOrAddPage.Visible())
        return;
    infobar::SetMainTitle(form, QStringLiteral("Click to add a new page / Type its name and press the 'Enter' key."));
    if (forms::Container* list = form.NewPageButt.container()) {
        engine::PlaceButtonBorder(form, form.butbord, *list);
        engine::PlaceHoverBorder(form, form.NewPageButt, false);
    }
}

void AddNewPageByName(core::BaseForm& form, const QString& name)
{
    form.HoldFired = 0;
    form.EditOrAddPage.setText(name);
    EditOrAddPage_KeyUp(form, forms::vbKeyReturn, 0);
    if (forms::Container* row = form.TopPageButText.container()) {
        engine::PlaceButtonBorder(form, form.butbord, *row);
        engine::PlaceHoverBorder(form, form.TopPageButTray, false);
    }
}

} // namespace pages
