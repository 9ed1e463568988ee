#include "ConfigScreen.h"

#include "config/Config.h"

#include "core/BaseForm.h"
#include "forms/App.h"
#include "forms/KeyCodes.h"

#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"
#include "window/Window.h"

namespace config {

namespace {

// "...More Options": a primary press opens the screen, the secondary and
// middle buttons keep their own jobs; all wait for the click-job timer, so
// a double click cancels them.
constexpr int OpenConfigJob = 3;

void BigButton_MouseDown(core::BaseForm& form, int Button, double X, double Y)
{
    engine::SetMouseDownObject(form, form.BigButton);
    const int job = Button == forms::vbLeftButton ? OpenConfigJob : Button;
    pages::TogglePageMenuAtPoint(form, job, form.BigButton.Left() + X, form.BigButton.Top() + Y);
}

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
    config.Show();
    window::BringFormForward(form, config);
    config.BoxEdgeWidth_in.setText(QString::number(form.BoxEdgeWidth));
    config.MPEdgeWidth_in.setText(QString::number(form.MPEdgeWidth));
    config.MainTray.setVisible(true);
    ConfigForm_Resize(form);
    engine::SetHoverBorderVis(form, false);
    form.Hide();
    for (forms::PictureBox* raised : {&config.Button1, &config.ExportButt, &config.ImportButt})
        window::DrawBevel(*raised);
    if (form.FirstStart.Visible()) {
        config.Info.setText(QStringLiteral(
            "This is the InfoBar. It displays hopefully helpful information based on mouse pointer location."));
        form.app().env().prompt->MsgBox(
            QStringLiteral("Always check the InfoBar at the bottom of the interface for instructional information."),
            forms::vbOKOnly);
        form.FirstStart.setVisible(false);
    }
}

void ConnectOpenEvents(core::BaseForm& form)
{
    form.BigButton.on().MouseDown = [&form](forms::Control&, int Button, int, double X, double Y) {
        BigButton_MouseDown(form, Button, X, Y);
    };
    form.BigButton.on().DblClick = [&form](forms::Control&) {
        form.DragDistX = form.DragDistY = 0;
        form.Timer4Bars.setEnabled(false);
        window::ClickActionAtX(form, form.MouseDownX, false, QString());
    };
    // The first-start pointer acts as the label it points at.
    form.FirstStart.on().MouseDown = [&form](forms::Control&, int Button, int, double X, double Y) {
        BigButton_MouseDown(form, Button, X + form.FirstStart.Left() - form.BigButton.Left(),
                            Y + form.FirstStart.Top() - form.BigButton.Top());
    };
}

} // namespace config
