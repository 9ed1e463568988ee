#include "infobar/Caddie.h"
#include "infobar/Clif.h"
#include "infobar/InfoBar.h"
#include "infobar/TextTargets.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/DropRefusal.h"
#include "core/Geometry.h"
#include "engine/Engine.h"
#include "pages/Pages.h"
#include "window/Window.h"

#include "forms/App.h"
#include "forms/ComboBox.h"
#include "forms/DragManager.h"
#include "forms/KeyCodes.h"
#include "forms/TextBox.h"

namespace infobar {

namespace {

using forms::Px;

void InfoTray_Resize(core::BaseForm& form)
{
    core::SetObjectWidth(form.InfoCaption, form.InfoTray.Width() - form.InfoCaption.Left());
    core::SetObjectWidth(form.InfoText, form.InfoTray.Width() - form.InfoText.Left());
}

void InfoTipText_Change(core::BaseForm& form)
{
    const double px = Px();
    core::SetObjectWidth(form.InfoTip, form.InfoTipText.Width() + 17 * px);
    form.InfoTipText.Move(0, px, form.InfoTip.Width(), form.InfoTip.Height());
}

// The tip above the bar says what a press and a double click at x do; a
// double click that follows acts on the area under this x.
void InfoTrayHint(core::BaseForm& form, double x, double y)
{
    form.MouseDownX = x;
    core::SetCaptionIfChanged(form.InfoTipText,
                              QStringLiteral("Click to display or hide CLIF / ") +
                                  window::ClickActionAtX(form, x, true, QStringLiteral("Double click")) +
                                  FloaterActionsHint());
    SetMainTitle(form, QString());
    PlaceInfoTip(form, x, y);
}

// No tip while CLIF is open on the bar.
void InfoTray_MouseMove(core::BaseForm& form, double x)
{
    if (form.InfoTray.Tag.toInt() != 0)
        return;
    InfoTrayHint(form, x, form.InfoTray.Top() - form.InfoTip.Height());
    core::SetPointer(form, 0);
}

// Every field that takes a text the data files keep says on the InfoBar
// when the text stopped at the field's width.
void ConnectTextStops(core::BaseForm& form)
{
    using forms::Control;
    const auto stopped = [&form](Control& c) {
        if (const auto* box = dynamic_cast<const forms::TextBox*>(&c))
            TellTextStopped(form, box->MaxBytes());
        else if (const auto* combo = dynamic_cast<const forms::ComboBox*>(&c))
            TellTextStopped(form, combo->MaxBytes());
    };
    for (Control* field : std::initializer_list<Control*>{&form.EditNickname, &form.EditOrAddPage, &form.EditComp1})
        field->on().Full = stopped;
    form.Filter.on().Full = stopped;
    form.CommandRunner.on().Full = stopped;
    form.SAB_CopToDD.on().Full = stopped;
}

} // namespace

void InfoTray_DblClick(core::BaseForm& form)
{
    pages::TopPageButTray_DblClick(form);
    HideCLIF(form);
}

void PlaceInfoTip(core::BaseForm& form, double x, double y)
{
    if (form.PageMenuBase.Visible())
        return;
    core::SetObjectVis(form.Floater, false);
    form.InfoTip.ZOrder(0);
    const double px = Px();
    core::SetObjectLeft(form.InfoTip, core::GetSafeValue(x - form.InfoTip.Width() / 2, px,
                                                         form.ScaleWidth() - form.InfoTip.Width() - px));
    core::SetObjectTop(form.InfoTip, y);
    core::SetObjectVis(form.InfoTip, true);
}

void ConnectInfoBarEvents(core::BaseForm& form)
{
    using forms::Control;
    // A drag over a place that takes no drop: the hint of the place it came
    // from no longer stands.
    form.app().drag().onOverNoDrop = [&form] { SetMainTitle(form, core::NothingWhenDroppedHere()); };
    form.InfoTray.on().Resize = [&form](Control&) { InfoTray_Resize(form); };
    form.InfoCaption.on().MouseDown = [&form](Control&, int b, int, double x, double y) {
        if (b == forms::vbRightButton)
            pages::TogglePageMenuFromInfoBar(form, core::ClickJobAreaActionBox, x, y);
        else if (b == forms::vbLeftButton)
            pages::TogglePageMenuFromInfoBar(form, core::ClickJobClif, x, y);
    };
    form.InfoCaption.on().MouseMove = [&form](Control& c, int, int, double x, double) {
        InfoTray_MouseMove(form, x + c.Left());
    };
    form.InfoTray.on().MouseMove = [&form](Control&, int, int, double x, double) { InfoTray_MouseMove(form, x); };
    form.InfoCaption.on().DblClick = [&form](Control&) { InfoTray_DblClick(form); };
    form.InfoTray.on().DblClick = [&form](Control&) { InfoTray_DblClick(form); };
    form.InfoTipText.on().Change = [&form](Control&) { InfoTipText_Change(form); };
    // Moving onto the tip counts as leaving what it describes.
    const auto leave = [&form](Control& c, int, int, double x, double) {
        engine::ResetMouseOver(form, form.InfoTip.Left() + (&c == &form.InfoTip ? 0 : c.Left()) + x);
    };
    form.InfoTip.on().MouseMove = leave;
    form.InfoTipText.on().MouseMove = leave;
    ConnectTextStops(form);
    ConnectCLIFEvents(form);
    ConnectCaddieEvents(form);
    ConnectTextTargetEvents(form);
}

} // namespace infobar
