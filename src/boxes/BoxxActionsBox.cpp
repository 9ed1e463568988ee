/*
 * Opens a Stored Action box for the box at index, sharing its left edge and width and starting Y
 * below its top, and fills it for that box's root.
 */
#include "boxes/MenuBar.h"

#include "boxes/Boxes.h"

#include "actions/Actions.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"

namespace boxes {

double BoxxActionsTop(const core::BaseForm& form, int index)
{
    const forms::Shape& shadow = form.BoxxTitleTrayShad[index];
    return shadow.Top() + shadow.Height();
}

void CreateBoxxSAB(core::BaseForm& form, int index, double, double Y)
{
    core::SetObjectVis(form.BoxxTop, false);
    const forms::PictureBox& box = form.Boxx[index];
    const QString root = form.BoxxTitleText[index].Tag;
    // The height of 5500 only holds until DrawBoxx runs below with init true and fits the box to
    // its rows, so the rows are filled in before that call.
    double left = box.Left(), top = box.Top() + Y, width = box.Width(), height = 5500;
    CreateBoxx(form, left, top, width, height, core::KindStoredAction, QStringLiteral("Stored Action"), true);
    const int lidx = form.NewBoxxIdx;
    actions::PopulateSABForPath(form, root, lidx);
    DrawBoxx(form, lidx, core::KindStoredAction, true);
    // The action box remembers the box it serves.
    form.SABTray[lidx].Tag = QString::number(index);
    form.Boxx[lidx].setVisible(true);
}

} // namespace boxes
