#include "infobar/InfoBar.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"

namespace infobar {

namespace {
constexpr int DefaultHoldMs = 4000;
}

void SetMainTitle(core::BaseForm& form, const QString& mTitle, bool stayTimer, double hLong)
{
    if (form.Timer4title.Enabled())
        return;
    QString shown = mTitle;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    core::SetCaptionIfChanged(form.InfoCaption, shown);
    if (stayTimer) {
        form.Timer4title.setInterval(hLong > 0 ? int(hLong) : DefaultHoldMs);
        form.Timer4title.setEnabled(true);
    }
}

void Timer4title_Timer(core::BaseForm& form) { form.Timer4title.setEnabled(false); }

} // namespace infobar
