/*
 * Paints one shell icon into a picture box, starting from a transparent image so that a missing
 * icon still replaces the old picture.
 */
#include "boxes/ShellDLLIcon.h"

#include "core/BaseForm.h"

namespace boxes {

void GetShellDLLIcon(core::BaseForm& form, forms::PictureBox& where, int which)
{
    where.Cls();
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    if (form.os().icons) {
        const QIcon icon = form.os().icons->shellIcon(which);
        if (!icon.isNull())
            picture = icon.pixmap(16).toImage();
    }
    where.setPicture(picture);
    where.Refresh();
}

} // namespace boxes
