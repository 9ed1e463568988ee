/*
 * Formats a single reading of the clock into a button's nickname, full name and calendar day, so
 * the three agree even when midnight passes during the call.
 */
#include "buttons/Buttons.h"

#include "buttons/Nicknames.h"
#include "core/BaseForm.h"
#include "core/ControlSetters.h"

#include "forms/App.h"

#include <QLocale>

namespace buttons {

void SetDateTimeText(core::BaseForm& form, int bidx)
{
    const QDateTime now = form.app().env().clock->now();
    const QLocale locale = QLocale::system();
    const QString time = locale.toString(now.time(), QStringLiteral("h:mm:ss AP"));
    const QString date = locale.toString(now.date(), QStringLiteral("dddd MMMM d, yyyy"));
    const forms::Container* holder = form.ButtTray[bidx].container();
    const bool onPage = holder && holder->Name() == u"SidePanelTray";
    SetButtonNickname(form, bidx, onPage ? time : time + QStringLiteral("  ") + date);
    SetButtonFullname(form, bidx, date);
    // The day is written only where a calendar label is loaded; the 7th shows as "7", without a
    // leading zero.
    if (forms::Label* sheet = form.CalLabel.find(bidx))
        core::SetCaptionIfChanged(*sheet, QString::number(now.date().day()));
}

} // namespace buttons
