/*
 * Shows a hint in the InfoBar's caption, doubling each ampersand: "Cut & Paste" is written as "Cut
 * && Paste".
 */
#include "infobar/InfoBar.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"

namespace infobar {

void SetMainTitle(core::BaseForm& form, const QString& mTitle)
{
    QString shown = mTitle;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    core::SetCaptionIfChanged(form.InfoCaption, shown);
}

} // namespace infobar
