#include "infobar/Caddie.h"
#include "infobar/Clif.h"
#include "infobar/TextTargets.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"
#include "engine/Engine.h"
#include "pages/Pages.h"

#include "forms/App.h"
#include "forms/KeyCodes.h"

namespace infobar {

namespace {

double Px(const core::BaseForm& form) { return form.app().env().screen->TwipsPerPixelX(); }

void InfoTray_Resize(core::BaseForm& form)
{
    core::SetObjectWidth(form.InfoCaption, form.InfoTray.Width() - form.InfoCaption.Left());
    core::SetObjectWidth(form.InfoText, form.InfoTray.Width() - form.InfoText.Left());
}

void InfoTipText_Change(core::BaseForm& form)
{
    const double px = Px(form);
    core::SetObjectWidth(form.InfoTip, form.InfoTipText.Width() + 17 * px);
    form.InfoTipText.Move(0, px, form.InfoTip.Width(), form.InfoTip.Height());
}

} // namespace

void PlaceInfoTip(core::BaseForm& form, double x, double y)
{
    if (form.PageMenuBase.Visible())
        return;
    core::SetObjectVis(form.Floater, false);
    form.InfoTip.ZOrder(0);
    const double px = Px(form);
    core::SetObjectLeft(form.InfoTip, core::GetSafeValue(x - form.InfoTip.Width() / 2, px,
                                                         form.ScaleWidth() - form.InfoTip.Width() - px));
    form.updateNow();
    core::SetObjectTop(form.InfoTip, y);
    core::SetObjectVis(form.InfoTip, true);
}

void ConnectInfoBarEvents(core::BaseForm& form)
{
    using forms::Control;
    form.InfoTray.on().Resize = [&form](Control&) { InfoTray_Resize(form); };
    form.InfoCaption.on().MouseDown = [&form](Control&, int b, int, double x, double y) {
        if (b == forms::vbRightButton)
            pages::TogglePageMenuFromInfoBar(form, 2, x, y);
        else if (b == forms::vbLeftButton)
            pages::TogglePageMenuFromInfoBar(form, 4, x, y);
    };
    form.InfoTipText.on().Change = [&form](Control&) { InfoTipText_Change(form); };
    // Moving onto the tip counts as leaving what it describes.
    const auto leave = [&form](Control& c, int, int, double x, double) {
        engine::ResetMouseOver(form, form.InfoTip.Left() + (&c == &form.InfoTip ? 0 : c.Left()) + x);
    };
    form.InfoTip.on().MouseMove = leave;
    form.InfoTipText.on().MouseMove = leave;
    ConnectCLIFEvents(form);
    ConnectCaddieEvents(form);
    ConnectTextTargetEvents(form);
}

} // namespace infobar
