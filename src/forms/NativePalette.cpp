/*
 * Recolours a copy of the widget's palette and sets it back, so roles not named here keep their
 * colours.
 */
#include "NativePalette.h"

#include <QPalette>
#include <QWidget>

namespace forms {

void applyNativeColors(QWidget& widget, OleColor back, OleColor fore)
{
    QPalette pal = widget.palette();
    const QColor b = toQColor(back);
    const QColor f = toQColor(fore);
    // Without a colour group, setColor covers the disabled state too, unlike the text roles below.
    for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
        pal.setColor(role, b);
    // Disabled text keeps the theme's grey.
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        pal.setColor(QPalette::Active, role, f);
        pal.setColor(QPalette::Inactive, role, f);
    }
    widget.setPalette(pal);
    widget.setAutoFillBackground(true);
}

} // namespace forms
