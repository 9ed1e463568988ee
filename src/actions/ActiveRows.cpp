#include "actions/ActionRows.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include <cmath>

namespace actions {

namespace {

using forms::Control;

// The row's item action on the selected entries of the box's list, then the
// common end; with no entry selected nothing changes but the end.
RowAction OnSelected(core::BaseForm& form, const char* word)
{
    return [&form, word](int lidx, int) {
        boxes::SubForSelectedItems(form, form.FolderList[lidx], QString::fromLatin1(word), false);
        ActionRowDone(form, lidx);
    };
}

} // namespace

void ConnectActiveRowEvents(core::BaseForm& form)
{
    for (forms::ControlArray<forms::Label>* rows : form.aabRows())
        ForwardDropsToBoxxTray(form, *rows);
    for (forms::ControlArray<forms::Label>* rows : Except(form.aabRows(), {&form.AAB_Clo}))
        rows->on().MouseMove = [&form](Control& row, int, int, double, double) { HoverRow(form, row); };
    form.AAB_Clo.on().MouseMove = [&form](Control& row, int, int, double, double) {
        infobar::SetMainTitle(form, QStringLiteral("'DeActivate' is the same as: 'Close Program' or 'Stop "
                                                   "Application'  or 'Quit Application'."));
        HoverRow(form, row);
    };
    WireTagRow(form, form.AAB_Alw, OnSelected(form, "OnTop"));
    WireTagRow(form, form.AAB_NAlw, OnSelected(form, "NotOnTop"));
    WireTagRow(form, form.AAB_Clo, OnSelected(form, "Close"));
    WireTagRow(form, form.AAB_Rem, OnSelected(form, "Remove"));

    forms::Handlers& tray = form.AABTray.on();
    tray.MouseDown = [&form](Control& c, int b, int s, double x, double y) {
        boxes::BoxxTray_MouseDown(form, c.Index(), b, s, x, y);
    };
    tray.MouseUp = [&form](Control& c, int b, int s, double x, double y) {
        boxes::BoxxTray_MouseUp(form, c.Index(), b, s, x, y);
    };
    tray.MouseMove = [&form](Control&, int, int, double x, double) { engine::ResetMouseOver(form, std::round(x)); };
    ForwardDropsToBoxxTray(form, form.AABTray);
}

} // namespace actions
