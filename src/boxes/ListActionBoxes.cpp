/*
 * Opens an action box for the selection of a list, Stored Action for a folder box and Active
 * Action for Running Programs. CreateBoxx comes first, and form.NewBoxxIdx then tells the later
 * steps which box to fill, draw, place and show.
 */
#include "boxes/ListActionBoxes.h"

#include "boxes/Boxes.h"

#include "actions/Actions.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"

#include "forms/ListView.h"

namespace boxes {

void OpenListActionBoxx(core::BaseForm& form, int Index, const forms::ListView& list, double Y)
{
    const int kind = core::BoxxKindOf(form, Index);
    const bool running = kind == core::KindRunning;
    if ((kind != core::KindFolder && !running) || core::IsSpecialBoxx(form, Index))
        return;
    const forms::PictureBox& box = form.Boxx[Index];
    // The new box's top edge lies at the pointer.
    double left = box.Left();
    // Adds up the offsets of box, tray and list, since Y counts from the top of the list but the
    // new box is placed beside the old one.
    double top = box.Top() + form.BoxxTray[Index].Top() + list.Top() + Y + (running ? forms::Px(2) : 0);
    double width = box.Width();
    double height = running ? 5000 : 5500;
    if (running) {
        CreateBoxx(form, left, top, width, height, core::KindActiveAction, QStringLiteral("Active Action"), true);
        actions::PopulateAABFromList(form, form.BoxxTitleText[Index].Tag, Index);
        DrawBoxx(form, form.NewBoxxIdx, core::KindActiveAction, true);
    } else {
        CreateBoxx(form, left, top, width, height, core::KindStoredAction, QStringLiteral("Stored Action"), true);
        const int n = form.NewBoxxIdx;
        actions::PopulateSABFromList(form, list, n);
        DrawBoxx(form, n, core::KindStoredAction, true);
        // Remembers, as text, which box the action box was opened from.
        form.SABTray[n].Tag = QString::number(Index);
    }
    const int n = form.NewBoxxIdx;
    forms::PictureBox& opened = form.Boxx[n];
    opened.setLeft(box.Left());
    opened.ZOrder(0);
    // Follows the filling and drawing and precedes showing, so the box appears in its final place.
    actions::KeepBoxxInContainer(form, n);
    opened.setVisible(true);
    PlaceActiveColors(form, 1, n);
}

} // namespace boxes
