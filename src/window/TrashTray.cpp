#include "window/Trays.h"

#include "actions/Actions.h"
#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/DropRefusal.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

#include "forms/App.h"
#include "forms/DataObject.h"
#include "forms/Environment.h"
#include "forms/InputRouter.h"

namespace window {

namespace {

using forms::Control;

const QString TrashHint = QStringLiteral(
    "Drag and drop stored items, buttons or boxes here to delete them / Click to open the trash. Removed boxes and "
    "buttons can not be recovered.");

const QString DeleteFileHint = QStringLiteral("Drop this item here to delete the file.");

// What throwing a box list's selected entries away does: running programs
// are asked to close, a Stored Action box's entries lose their files, their
// buttons or both, any other box's files go to the trash.
QString ListEntriesHint(const core::BaseForm& form, const Control& Source)
{
    const int lidx = Source.Index();
    if (Source.Name() == u"FolderList")
        return core::IsActiveItemBoxx(form, lidx) ? QStringLiteral("Drop here to deactive the active item.")
                                                  : QString();
    if (core::BoxxKindOf(form, lidx) != core::KindStoredAction)
        return DeleteFileHint;
    if (actions::IsSABForURL(form, lidx))
        return QStringLiteral("Drop this item here to remove the associated button.");
    // A box opened from a list or a path stands for no buttons.
    if (form.CloseBoxx.exists(lidx) && form.CloseBoxx[lidx].Tag == u"X")
        return DeleteFileHint;
    return QStringLiteral("Drop this item here to delete the file and remove the associated button.");
}

// What dropping the dragged control on the trash will do; empty for a
// control the trash takes nothing from.
QString TrashDragHint(const core::BaseForm& form, const Control& Source)
{
    if (Source.Name() == u"FileList" || Source.Name() == u"FolderList")
        return ListEntriesHint(form, Source);
    if (Source.Name() == u"Boxx")
        return QStringLiteral("Drop this box here to remove it. Removed boxes cannot be recovered.");
    if (Source.Name() != u"ButtTray")
        return {};
    if (core::Val(Source.Tag) == 1 && Source.container() == &form.AllActiveTray)
        return QStringLiteral("Drop this active button from the MainPanel to deactive the active item.");
    return QStringLiteral("Drop button here to remove it. Removed buttons cannot be recovered.");
}

// Asks the program of an active button to close its window, and brings the
// window forward so that a question it asks first is seen. Only a window the
// tracker lists: a window id can be reused by another program.
void CloseButtonWindow(core::BaseForm& form, int bidx)
{
    const platform::WindowId hwnd = buttons::GetButtonWindow(form, bidx);
    if (hwnd == 0 || !form.Runners.IsActive(hwnd) || !form.os().windows)
        return;
    form.os().windows->close(hwnd);
    if (form.ButtIcon.exists(bidx))
        form.Runners.BringForward(hwnd);
}

// An active button in the ActiveStack stays until its window is gone; any
// other button goes at once.
void ThrowAwayButton(core::BaseForm& form, int bidx)
{
    const bool inActiveStack = form.ButtTray[bidx].container() == &form.AllActiveTray;
    if (inActiveStack && !core::IsGrouperKind(form.ButtIcon[bidx].Tag)) {
        if (core::IsActiveButton(form, bidx))
            CloseButtonWindow(form, bidx);
        return;
    }
    engine::SetHoverBorderVis(form, false);
    core::SetTimerAAEnabled(form.TimerAA, false);
    engine::RemoveButton(form, bidx, 1, false);
    if (inActiveStack)
        buttons::RestackActiveButtons(form);
}

void Recycletray_DragDrop(core::BaseForm& form, Control& Source)
{
    const int index = Source.Index();
    // A page entry or heading takes its page with it; box list entries go
    // as their box's kind says.
    const bool done = pages::DropPageOnTrash(form, Source) || boxes::ThrowListEntriesAway(form, Source);
    if (!done && Source.Name() == u"Boxx" && form.Boxx.exists(index))
        boxes::RemoveBoxx(form, index);
    else if (!done && Source.Name() == u"ButtTray" && form.ButtTray.exists(index))
        ThrowAwayButton(form, index);
    core::SetTimerAAEnabled(form.TimerAA, true);
    form.TimerDate.setEnabled(true);
}

// The trash takes files from other programs, nothing else; the answer while
// they are dragged over it and the drop go by this.
bool TakesOutsideDrop(const forms::DataObject& Data)
{
    return Data.GetFormat(forms::vbCFFiles) && !Data.Files().isEmpty();
}

void Recycletray_OLEDragOver(core::BaseForm& form, const forms::DataObject& Data, int& Effect)
{
    if (TakesOutsideDrop(Data))
        infobar::SetMainTitle(form, DeleteFileHint);
    else
        infobar::SetMainTitle(form, core::RefuseOutsideDrop(Effect));
}

// Files dropped from another program go to the trash after one question; the
// other program is told the drop was refused when none went.
void Recycletray_OLEDragDrop(core::BaseForm& form, const forms::DataObject& Data, int& Effect)
{
    if (!TakesOutsideDrop(Data) || engine::TrashItems(form, Data.Files()).isEmpty())
        Effect = forms::vbDropEffectNone;
}

} // namespace

void ConnectTrashTrayEvents(core::BaseForm& form)
{
    core::BaseForm* f = &form;
    for (forms::PictureBox* part : {&form.Recycletray, &form.RecyclePic}) {
        forms::Handlers& on = part->on();
        part->OLEDropMode = forms::vbOLEDropManual;
        on.MouseDown = [f](Control&, int, int, double, double) { f->Recycletray.Tag = QStringLiteral("1"); };
        on.MouseMove = [f](Control&, int, int, double, double) { infobar::SetMainTitle(*f, TrashHint); };
        on.MouseUp = [f](Control&, int, int, double, double) {
            OpenOnClick(*f, f->Recycletray, &platform::Shell::openTrash);
        };
        on.DragOver = [f](Control&, Control& Source, double, double, int) {
            if (const QString hint = TrashDragHint(*f, Source); !hint.isEmpty())
                infobar::SetMainTitle(*f, hint);
            else
                pages::ShowTrashPageHint(*f, Source);
        };
        on.DragDrop = [f](Control&, Control& Source, double, double) { Recycletray_DragDrop(*f, Source); };
        on.OLEDragOver = [f](Control&, forms::DataObject& Data, int& Effect, int, int, double, double, int) {
            Recycletray_OLEDragOver(*f, Data, Effect);
        };
        on.OLEDragDrop = [f](Control&, forms::DataObject& Data, int& Effect, int, int, double, double) {
            Recycletray_OLEDragDrop(*f, Data, Effect);
        };
    }
    form.Recycletray.on().Resize = [f](Control&) {
        CentreTrayIcon(*f, f->Recycletray, f->RecyclePic, 2 * f->app().env().screen->TwipsPerPixelX());
    };
}

} // namespace window
