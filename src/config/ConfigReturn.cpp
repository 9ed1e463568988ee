#include "ConfigScreen.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/NumberText.h"
#include "forms/App.h"

#include "engine/Engine.h"
#include "lifecycle/Lifecycle.h"
#include "pages/Pages.h"
#include "window/Window.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace config {

namespace {

using forms::Px;
constexpr int MinEdge = 3, MaxEdge = 20;
constexpr int vbDefault = 0, vbHourglass = 11;

// The four lines around the control, just outside it.
void PlaceConfigBorder(core::ConfigForm& config, const forms::Control& c)
{
    const double L = c.Left(), T = c.Top(), W = c.Width(), H = c.Height();
    config.butbord[1].setEnds(L, T - Px(), L + W + Px(), T - Px());
    config.butbord[3].setEnds(L, T + H + Px(), L + W + Px(2), T + H + Px());
    config.butbord[2].setEnds(L + W + Px(), T - Px(), L + W + Px(), T + H + Px(2));
    config.butbord[4].setEnds(L - Px(), T - Px(), L - Px(), T + H + Px());
    for (int i = 1; i <= 4; ++i)
        config.butbord[i].setVisible(true);
}

// A width field's text as the number 3 to 20 that it stands for; text that
// is not a number stands for the value applied before.
int ClampedEdgeWidth(const QString& text, int applied)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    if (!number.match(text).hasMatch())
        return std::clamp(applied, MinEdge, MaxEdge);
    return int(std::clamp(std::nearbyint(core::Val(text)), double(MinEdge), double(MaxEdge)));
}

// Rewrites the field with the width it stands for, and returns it.
int ClampField(forms::TextBox& field, int applied)
{
    const int width = ClampedEdgeWidth(field.Text(), applied);
    field.setText(QString::number(width));
    return width;
}

// Closing the screen's window ends the program (the main window's shutdown
// saves everything); minimising it goes back to the main window, applying
// nothing.
void ConfigForm_Minimised(core::BaseForm& form)
{
    form.ConfigForm.Hide();
    form.Show();
}

} // namespace

void StuffBack_MouseMove(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    SetConfigTitle(form, ExitHint());
    engine::PlaceButtonBorder(form, config.butbord, config.MainTray);
    const forms::OleColor back = config.MainTray.BackColor();
    config.butbord[4].setBorderColor(window::Shade(back, QStringLiteral("HighLight")));
    config.butbord[1].setBorderColor(config.butbord[4].BorderColor());
    config.butbord[2].setBorderColor(window::Shade(back, QStringLiteral("Shadow")));
    config.butbord[3].setBorderColor(config.butbord[2].BorderColor());
    PlaceConfigBorder(config, config.StuffBack);
}

void StuffBack_MouseUp(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    config.MousePointer = vbHourglass;
    form.BoxEdgeWidth = ClampField(config.BoxEdgeWidth_in, form.BoxEdgeWidth);
    form.MPEdgeWidth = ClampField(config.MPEdgeWidth_in, form.MPEdgeWidth);
    form.ReDrawBoxx = config.ReDrawBoxxC.Value() == forms::vbChecked ? 1 : 0;
    pages::SetBoxxAreaLefts(form);
    pages::RefreshAllBoxxes(form);
    form.raiseResize();
    // Wider box edges widen every box: the page shown keeps them in sight.
    boxes::KeepBoxxesInSight(form, boxes::ClosedBoxSection::StaysClosed);
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    lifecycle::SettingsSave(form);
    form.Show();
    form.MainPanel.setVisible(true);
    form.updateNow();
    config.Hide();
    config.MousePointer = vbDefault;
}

void ConnectReturnEvents(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    config.StuffBack.on().MouseMove = [&form](forms::Control&, int, int, double, double) { StuffBack_MouseMove(form); };
    config.StuffBack.on().MouseUp = [&form](forms::Control&, int, int, double, double) { StuffBack_MouseUp(form); };
    // A release on the bare background is a way back too; it saves once more.
    config.MainTray.on().MouseUp = [&form](forms::Control&, int, int, double, double) {
        StuffBack_MouseUp(form);
        lifecycle::SettingsSave(form);
    };
    config.BoxEdgeWidth_in.on().LostFocus = [&form](forms::Control&) {
        ClampField(form.ConfigForm.BoxEdgeWidth_in, form.BoxEdgeWidth);
    };
    config.MPEdgeWidth_in.on().LostFocus = [&form](forms::Control&) {
        ClampField(form.ConfigForm.MPEdgeWidth_in, form.MPEdgeWidth);
        window::TidyMainPanel(form, false, QString());
    };
    config.on().Resize = [&form](forms::Control&) {
        if (form.ConfigForm.WindowState() == forms::vbMinimized)
            ConfigForm_Minimised(form);
        else
            ConfigForm_Resize(form);
    };
}

} // namespace config
