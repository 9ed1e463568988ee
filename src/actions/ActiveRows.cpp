#include "actions/ActionRows.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "engine/Engine.h"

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
    WireHint(form, form.AAB_Alw,
             [](int) { return QStringLiteral("Click to keep the selected program(s) always on top."); });
    WireHint(form, form.AAB_NAlw,
             [](int) { return QStringLiteral("Click to no longer keep the selected program(s) always on top."); });
    WireHint(form, form.AAB_Clo, [](int) {
        return QStringLiteral("'DeActivate' is the same as: 'Close Program' or 'Stop Application'  or 'Quit "
                              "Application'.");
    });
    WireHint(form, form.AAB_Rem, [](int) {
        return QStringLiteral("Click to remove only the button(s) associated with the selected item(s) (the "
                              "program is not closed).");
    });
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
    // The box parts' hover, wired with the boxes, follows: it says what a
    // click on the tray does.
    tray.MouseMove = [&form, parts = tray.MouseMove](Control& c, int b, int s, double x, double y) {
        engine::ResetMouseOver(form, std::round(x));
        if (parts)
            parts(c, b, s, x, y);
    };
    ForwardDropsToBoxxTray(form, form.AABTray);
}

} // namespace actions
