/*
 * Adds a marker button to loaded pages whose tray reports none, so a second run adds nothing to a
 * page already served.
 */
#include "pages/Pages.h"

#include "pages/PageCreation.h"

#include "core/BaseForm.h"
#include "core/IndexAllocation.h"
#include "engine/Engine.h"

namespace pages {

void RecreateDefaultPageButtons(core::BaseForm& form)
{
    for (int p = 1; p <= form.MaxPageCidx; ++p) {
        const forms::PictureBox* tray = form.SidePanelTray.find(p);
        if (!tray || engine::FunctionLoop(form, tray->Tag, QStringLiteral("ISPAGEMARKERIN")).toBool())
            continue;
        // With no free button index (0) the page stays without a marker.
        if (const int bidx = core::NextAvl(form.ButtTray, form.MaxBidx))
            LoadPageMarker(form, p, bidx);
    }
}

} // namespace pages
