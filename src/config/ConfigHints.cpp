#include "ConfigScreen.h"

#include "core/BaseForm.h"
#include "forms/App.h"

#include <utility>
#include <vector>

namespace config {

void SetConfigTitle(core::BaseForm& form, const QString& mTitle)
{
    if (form.Timer4title.Enabled())
        return;
    forms::TextBox& info = form.ConfigForm.Info;
    if (info.Text() != mTitle)
        info.setText(mTitle);
}

void ConnectHintEvents(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    const QString name = core::SpacedProductName();
    const std::vector<std::pair<forms::Control*, QString>> hints = {
        {&config, name},
        {&config.MainTray, name},
        {&config.OptionsTray, name},
        {&config.FrameApp, name},
        {&config.RenameAct_ck, QStringLiteral("Checking this option allows you to alter active button nicknames. "
                                              "Automatic refreshing of active button nicknames is also suspended.")},
        {&config.AddActive_ck,
         QStringLiteral("Add new active button to the top of the current page for new tasks / If a Button Strip "
                        "labeled \"Actives\" is in the current page, the new button will be placed there.")},
        {&config.Colors_ck, QStringLiteral("Changing the color scheme will not take effect until the next time "
                                           "Pendrowmack is started.")},
        {&config.MPwidth, QStringLiteral("Adjust this value to change the width of the divider in TaskPages and the "
                                         "width of the left edge of the MainPanel.")},
        {&config.ZipPic, QStringLiteral("Click and drag sliders to resize ZipLines / Click check box to enable or "
                                        "disable.")},
        {&config.FramePos, QStringLiteral("Click on or drag an item over a ZipLine at the edge of the screen to "
                                          "return to Pendrowmack at any time.")},
    };
    for (const auto& [control, hint] : hints)
        control->on().MouseMove = [&form, text = hint](forms::Control&, int, int, double, double) {
            SetConfigTitle(form, text);
        };
    // Any release says so, whether or not it changed the box. Said once the
    // release has reached the box: a message box open under the release
    // would keep the click from ticking it.
    config.Colors_ck.on().MouseUp = [&form](forms::Control& box, int, int, double, double) {
        QMetaObject::invokeMethod(
            box.widget(),
            [&form] {
                form.app().env().prompt->MsgBox(
                    QStringLiteral("This change will take effect the next time Pendrowmack is started."),
                    forms::vbOKOnly);
            },
            Qt::QueuedConnection);
    };
}

} // namespace config
