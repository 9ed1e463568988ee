/*
 * Shows and hides the InfoText field alone, without a result box, and supplies a tip text.
 */
#include "infobar/InfoBar.h"

#include "core/BaseForm.h"

namespace infobar {

void ShowCLIF(core::BaseForm& form)
{
    if (form.ConfigForm.Visible())
        return;
    form.InfoText.setVisible(true);
    // Focus is requested only when the field is really showing and enabled.
    if (form.InfoText.isShowing() && form.InfoText.Enabled())
        form.InfoText.SetFocus();
}

void HideCLIF(core::BaseForm& form) { form.InfoText.setVisible(false); }

QString ZipCLIFTip()
{
    return QStringLiteral("Click to return to Pendrowmack and display CLIF / Click with seconday mouse to hide CLIF /");
}

} // namespace infobar
