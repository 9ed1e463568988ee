#include "ConfigScreen.h"

#include "config/Config.h"

#include "core/BaseForm.h"
#include "core/ProductPictures.h"
#include "forms/App.h"
#include "forms/InputRouter.h"
#include "forms/KeyCodes.h"
#include "forms/Units.h"

#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "window/Window.h"

#include <QPainter>

namespace config {

namespace {

// The miniature MainPanel of the information picture takes the main
// window's proportions.
void ScaleInfoTaskBar(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    if (form.Width() <= 0)
        return;
    const forms::Shape& book = config.TaskBook;
    const double width = book.Width() * form.MainPanel.Width() / form.Width();
    config.TaskBar.Move(book.Left() + book.Width() - width, config.TaskBar.Top(), width, config.TaskBar.Height());
}

// The new-box button as the MainPanel shows it: a raised square split
// three by three, in the shades of the tray row it stands on.
QImage NewBoxPicture(forms::OleColor back)
{
    constexpr int side = 32;
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(forms::toQColor(back));
    QPainter painter(&picture);
    painter.setPen(forms::toQColor(window::Shade(back, QStringLiteral("ShadowSlight"))));
    for (const int at : {side / 3, 2 * side / 3}) {
        painter.drawLine(at, 2, at, side - 3);
        painter.drawLine(2, at, side - 3, at);
    }
    painter.setPen(forms::toQColor(window::Shade(back, QStringLiteral("HighLight"))));
    painter.drawLine(0, 0, side - 1, 0);
    painter.drawLine(0, 0, 0, side - 1);
    painter.setPen(forms::toQColor(window::Shade(back, QStringLiteral("Shadow"))));
    painter.drawLine(side - 1, 1, side - 1, side - 1);
    painter.drawLine(1, side - 1, side - 1, side - 1);
    return picture;
}

// The pictures of the tray row, made when the screen is first shown rather
// than at every start.
void DrawTrayRow(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    if (config.Printer.Picture().isNull())
        window::DrawTrayIcons(form, config.RecyclePic, config.Printer);
    config.NewBox.setPicture(NewBoxPicture(config.ConfigTaskBar.BackColor()));
}

} // namespace

void ShowConfigForm(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    const double tpp = form.app().env().screen->TwipsPerPixelX();
    if (config.WindowState() == forms::vbNormal) {
        const double w = 16200, h = 11000;
        const QRect screen = form.app().env().screen->screen();
        config.Move(screen.width() * tpp / 2 - w / 2, screen.height() * tpp / 2 - h / 2, w, h);
    }
    ScaleInfoTaskBar(form);
    DrawTrayRow(form);
    if (config.Logo.Picture().isNull()) {
        config.Logo.setPicture(core::LogoPicture(224, 56));
        window::DrawInset(config.Logo);
    }
    config.Show();
    window::BringFormForward(form, config);
    config.BoxEdgeWidth_in.setText(QString::number(form.BoxEdgeWidth));
    config.MPEdgeWidth_in.setText(QString::number(form.MPEdgeWidth));
    config.MainTray.setVisible(true);
    ConfigForm_Resize(form);
    // The main window's hover ends as it goes: its border and its words.
    engine::SetHoverBorderVis(form, false);
    infobar::SetRestingTitle(form);
    form.Hide();
    for (forms::PictureBox* raised : {&config.Button1, &config.ExportButt, &config.ImportButt})
        window::DrawBevel(*raised);
    if (form.FirstStart.Visible()) {
        config.Info.setText(QStringLiteral(
            "This is the InfoBar. It displays hopefully helpful information based on mouse pointer location."));
        // Said on purpose where the pointer rests: it stays until a move.
        form.app().input().takeAsTold();
        form.app().env().prompt->MsgBox(
            QStringLiteral("Always check the InfoBar at the bottom of the interface for instructional information."),
            forms::vbOKOnly);
        form.FirstStart.setVisible(false);
    }
}

} // namespace config
