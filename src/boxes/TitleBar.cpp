/*
 * Handles the mouse and drag events of a box's title bar and words the hint about the box's
 * actions. A press notes the point and focuses the box, a move shows the title and may drag the
 * box, and a release opens the actions or activates the box. Points arrive relative to the bar and
 * are shifted into the box's coordinates, or into the file list's when a drag is passed on to it.
 */
#include "BoxxEvents.h"

#include "ItemOperations.h"
#include "boxes/Boxes.h"
#include "boxes/BoxxEvents.h"
#include "boxes/MenuBar.h"
#include "core/BoxxModel.h"

#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"

#include "forms/ListView.h"

#include <QPointF>

namespace boxes {

namespace {

// A point of box i's title bar in the box's own coordinates.
double InBoxxX(const core::BaseForm& form, int i, double X)
{
    return form.BoxxTitleTray[i].Left() + X + form.BoxxTray[i].Left();
}
double InBoxxY(const core::BaseForm& form, int i, double Y)
{
    return form.BoxxTitleTray[i].Top() + Y + form.BoxxTray[i].Top();
}

// A point of box i's title bar in the coordinates of its file list, where
// the list's handlers take it back to the Box Section.
QPointF InFileList(const core::BaseForm& form, int i, double X, double Y)
{
    // With the bar at left 30, the list at left 10 and X at 5, the result is 25 less two pixels.
    const forms::ListView& list = form.FileList[i];
    const forms::PictureBox& bar = form.BoxxTitleTray[i];
    return {bar.Left() + X - list.Left() - forms::Px(2), bar.Top() + Y - list.Top() - forms::Px(3)};
}

} // namespace

QString GetBoxxActionsHint(const core::BaseForm& form, int lidx, bool noSeparator)
{
    // Boxes without these actions get just the full stop that ends the title text, whatever
    // noSeparator says.
    if (!core::IsFolderBoxx(form, lidx) || core::IsSpecialBoxx(form, lidx))
        return QStringLiteral(".");
    const QString tail = QStringLiteral("Click with secondary mouse button for Available Actions.");
    return noSeparator ? tail : QStringLiteral(" / ") + tail;
}

void BoxxTitleTray_MouseDown(core::BaseForm& form, int i, int, int, double X, double Y)
{
    engine::SetMouseDownXY(form, InBoxxX(form, i, X), InBoxxY(form, i, Y));
    FocusBoxx(form, i);
}

void BoxxTitleTray_MouseMove(core::BaseForm& form, int i, int Button, int Shift, double X, double Y)
{
    if (const forms::TextBox* filter = form.Filter.find(i)) {
        // A folder's root ends in a separator and reads on into its pattern;
        // the Running Programs box's root is a name, kept apart from its filter.
        const QString& root = form.BoxxTitleText[i].Tag;
        const QString joint = root.endsWith(u'/') ? QString() : QStringLiteral(": ");
        infobar::SetMainTitle(form, QStringLiteral("Click to drag Box: \"") + root + joint + filter->Text() +
                                        QStringLiteral("\"") + GetBoxxActionsHint(form, i, false));
    }
    if (core::CurrentBoxx(form) == i)
        PlaceBoxxTop(form, i);
    core::SetPointer(form, 1);
    // The point is given in the same coordinates in which the press was stored, so the two can be
    // compared.
    if (form.MouseIsDown)
        DragBoxxOrNot(form, i, Button, Shift, InBoxxX(form, i, X), InBoxxY(form, i, Y));
}

void BoxxTitleTray_MouseUp(core::BaseForm& form, int i, int Button, int, double X, double)
{
    // The secondary button only opens the actions, and only on a folder box; it does not activate
    // the box.
    if (Button == 2) {
        if (core::IsFolderBoxx(form, i))
            CreateBoxxSAB(form, i, X, BoxxActionsTop(form, i));
        return;
    }
    engine::ClearMouseDown(form);
    ActivateBoxx(form, i, false);
}

void BoxxTitleTray_DragOver(core::BaseForm& form, int i, forms::Control& Source, double X, double Y, int State)
{
    forms::ListView* list = form.FileList.find(i);
    // The file lists' own handler is called, so hovering over the title counts as hovering over
    // the list. Without a handler nothing happens.
    const auto& over = form.FileList.on().DragOver;
    if (!list || !core::IsFolderBoxx(form, i) || !over)
        return;
    const QPointF at = InFileList(form, i, X, Y);
    over(*list, Source, at.x(), at.y(), State);
}

void BoxxTitleTray_DragDrop(core::BaseForm& form, int i, forms::Control& Source, double X, double Y)
{
    if (core::IsFolderBoxx(form, i) && form.FileList.exists(i)) {
        const QPointF at = InFileList(form, i, X, Y);
        FileList_DragDrop(form, i, Source, at.x(), at.y());
        return;
    }
    // Other boxes take the drop at its place outside the box, so the box's own position is added
    // too.
    const forms::PictureBox& box = form.Boxx[i];
    Drop(form, Source, box.Left() + InBoxxX(form, i, X), box.Top() + InBoxxY(form, i, Y));
}

} // namespace boxes
