/*
 * Answers mouse moves with hints in the screen's InfoBar, and gives a place without a hint the one
 * of the area around it. Hints pass through SetConfigTitle, which counts its calls.
 * ConnectAreaHints wraps the handlers it finds and compares that count before and after each to
 * learn whether a hint was asked for. A MouseMove assigned after the wrapping would replace the
 * wrapper and lose the area hint.
 */
#include "ConfigScreen.h"

#include "core/BaseForm.h"
#include "forms/App.h"

#include <set>
#include <utility>
#include <vector>

namespace config {

namespace {

QString ZipPicHint()
{
    return QStringLiteral("Click and drag sliders to resize ZipLines / Click check box to enable or disable.");
}

// The hint of the area a place lies in: the Information frame's, the ZipLine
// sliders', else the screen's own, which promises no click.
QString AreaHint(const core::ConfigForm& config, const forms::Control& place)
{
    // Climbs outward from the place, so the nearest of the two areas wins; a control in neither
    // runs out of containers and gets the product name.
    for (const forms::Control* c = &place; c; c = c->container()) {
        if (c == &config.FrameInfo)
            return LinksHint();
        if (c == &config.ZipPic)
            return ZipPicHint();
    }
    return core::SpacedProductName();
}

template <class Visit>
void ForEachControl(forms::Control& control, const Visit& visit)
{
    visit(control);
    if (forms::Container* inner = control.asContainer())
        for (forms::Control* child : inner->children())
            ForEachControl(*child, visit);
}

} // namespace

QString ExitHint() { return QStringLiteral("Click to exit this configuration screen."); }

QString LinksHint() { return QStringLiteral("Click links for more information about a given topic."); }

void SetConfigTitle(core::BaseForm& form, const QString& mTitle)
{
    // Counted before the early return and the comparison: a handler whose text is already showing
    // has still spoken. Otherwise a second move over the same control would let the area hint
    // overwrite the right one.
    ++form.ConfigForm.hintsWritten;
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
        // A release on the bare tray goes back as the exit label does.
        {&config.MainTray, ExitHint()},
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
        {&config.ZipPic, ZipPicHint()},
        {&config.FramePos, QStringLiteral("Click on or drag an item over a ZipLine at the edge of the screen to "
                                          "return to Pendrowmack at any time.")},
    };
    // Each handler keeps its own copy of the text, since the list is gone once this function
    // returns.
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

void ConnectAreaHints(core::BaseForm& form)
{
    // Without this set, an array of three elements would have its one handler wrapped three times
    // over.
    std::set<const forms::Handlers*> wrapped;
    ForEachControl(form.ConfigForm, [&form, &wrapped](forms::Control& control) {
        forms::Handlers& on = control.on();
        // The elements of an array share their handlers.
        if (!wrapped.insert(&on).second)
            return;
        // The old handler is copied into the capture before the assignment replaces it. It may be
        // empty, hence the test before the call.
        on.MouseMove = [&form, own = on.MouseMove](forms::Control& place, int Button, int Shift, double X, double Y) {
            // With a count of 7 before the call, 8 after it means the handler gave a hint; still 7
            // means the area's hint is due.
            const int written = form.ConfigForm.hintsWritten;
            if (own)
                own(place, Button, Shift, X, Y);
            if (form.ConfigForm.hintsWritten == written)
                SetConfigTitle(form, AreaHint(form.ConfigForm, place));
        };
    });
}

} // namespace config
