#include "AllPagesBroadcasts.h"

#include "core/BaseForm.h"
#include "engine/ActionLoop.h"

namespace pages {

namespace {

void OverEveryPage(core::BaseForm& form, const QString& verb)
{
    for (int p = 1; p <= form.MaxPageCidx; ++p) {
        if (form.SidePanelTray.exists(p))
            engine::ActionLoop(form, form.SidePanelTray[p].Tag, verb);
    }
}

} // namespace

void RefreshAllSPButtons(core::BaseForm& form) { OverEveryPage(form, QStringLiteral("REFRESHBUTTONS")); }

void RemoveAllOldActiveSPButtons(core::BaseForm& form) { OverEveryPage(form, QStringLiteral("REMOVEOLDACTIVES")); }

} // namespace pages
