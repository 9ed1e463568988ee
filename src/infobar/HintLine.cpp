#include "infobar/InfoBar.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/TextHelpers.h"

namespace infobar {

void SetMainTitle(core::BaseForm& form, const QString& mTitle, bool stayTimer, double)
{
    // While a hint is held nothing replaces it, a held one included.
    if (form.Timer4title.Enabled())
        return;
    if (stayTimer)
        form.Timer4title.setEnabled(true);
    core::SetCaptionIfChanged(form.InfoCaption, core::EscapeAmpersands(mTitle));
}

void SetRestingTitle(core::BaseForm& form)
{
    if (!form.Timer4title.Enabled())
        core::SetCaptionIfChanged(form.InfoCaption, QLatin1String(core::InfoBarCaption));
}

void TellTextStopped(core::BaseForm& form, int bytes)
{
    // The stop is the latest news: it takes the place of a hint held before
    // it (the site that gave a link no title, whose address then names it).
    Timer4title_Timer(form);
    SetMainTitle(form,
                 QStringLiteral("The text stops here: this field keeps %1 bytes, and a letter outside A to Z "
                                "takes two to four of them.")
                     .arg(bytes),
                 true);
}

void Timer4title_Timer(core::BaseForm& form) { form.Timer4title.setEnabled(false); }

QString FloaterActionsHint() { return QStringLiteral(" / Click with secondary mouse button for Available Actions."); }

QString PageMenuHint(const core::BaseForm& form, double x)
{
    if (x < form.Width())
        return QStringLiteral(" / Click with the secondary mouse button to display the PageMenu.");
    return QStringLiteral(".");
}

} // namespace infobar
