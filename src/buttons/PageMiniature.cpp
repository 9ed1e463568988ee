/*
 * Strokes go straight onto the button's icon, white first, so any other kind stays white.
 */
#include "buttons/Buttons.h"

#include "core/BaseForm.h"
#include "window/Window.h"

#include "forms/App.h"

namespace buttons {

void DrawMiniButtonLine(core::BaseForm& form, double X, double Y, int bidx, const QString& kind)
{
    forms::PictureBox& icon = form.ButtIcon[bidx];
    // Twips: at 15 per pixel, X = 300 gives x1 = 285.
    const double x1 = X - form.app().env().screen->TwipsPerPixelX();
    icon.Line(x1, Y, X, Y, forms::RGB(255, 255, 255));
    if (kind == u"STRIP") {
        // Read at each call, so the shade follows the tray's present colour.
        const QString back = QString::number(qint32(form.SidePanelTray_tray.BackColor()));
        icon.Line(x1, Y, X, Y, window::ColorFromText(window::GetColors(back, QStringLiteral("Shadow"))));
    } else if (kind == u"FOLDER") {
        icon.Line(x1, Y, X, Y, forms::RGB(255, 255, 0));
    }
}

} // namespace buttons
