/*
 * Sends verbs to the buttons of many pages in one go, and sets the left edge of the Box Sections.
 * Each refresh or removal chooses where its verb goes, and the small helpers turn that into
 * engine::ActionLoop walks started from a tray's Tag: the side panel trays, the Box Section areas,
 * the Stored Section or the current page alone. Page indices may have gaps, so an element is used
 * only after exists or find has shown that it is loaded.
 */
#include "pages/AllPagesBroadcasts.h"

#include "pages/Pages.h"

#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ChainScan.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"
#include "engine/Engine.h"
#include "pages/PageOrder.h"

#include "forms/Units.h"

namespace pages {

namespace {

// Loaded indices can be sparse: with only pages 1 and 4 loaded, 2 and 3 are passed over. Each Tag
// is read just before its own walk, so a change made by an earlier walk is seen.
void OverEveryPage(core::BaseForm& form, const QString& verb)
{
    for (int p = 1; p <= form.MaxPageCidx; ++p) {
        if (form.SidePanelTray.exists(p))
            engine::ActionLoop(form, form.SidePanelTray[p].Tag, verb);
    }
}

// The verb over every page that holds a button its step acts on; a walk over
// the others would do nothing. Each page is tested when its turn comes: the
// walks before it may have removed buttons.
void OverEveryPageHolding(core::BaseForm& form, const QString& verb, bool (*acts)(const core::BaseForm&, int),
                          bool intoStrips)
{
    for (int p = 1; p <= form.MaxPageCidx; ++p) {
        if (form.SidePanelTray.exists(p) && core::ChainHoldsButton(form, form.SidePanelTray[p].Tag, acts, intoStrips))
            engine::ActionLoop(form, form.SidePanelTray[p].Tag, verb);
    }
}

void OverEveryBoxxArea(core::BaseForm& form, const QString& verb)
{
    for (int p = 1; p <= form.MaxPageCidx; ++p)
        if (form.BoxxArea.exists(p))
            engine::ActionLoop(form, form.BoxxArea[p].Tag, verb);
}

void OverStoredSection(core::BaseForm& form, const QString& verb)
{
    engine::ActionLoop(form, form.AllStoredTray.Tag, verb);
}

void OverCurrentPage(core::BaseForm& form, const QString& verb)
{
    // find gives null when the current page has no loaded tray; the verb is then not sent.
    if (const forms::PictureBox* tray = form.SidePanelTray.find(GetCurrentPage(form)))
        engine::ActionLoop(form, tray->Tag, verb);
}

} // namespace

void RefreshAllSPButtons(core::BaseForm& form) { OverEveryPage(form, QStringLiteral("REFRESHBUTTONS")); }

void RemoveAllOldActiveSPButtons(core::BaseForm& form)
{
    // Only an active button is ever removed, and the verb stays out of strips.
    OverEveryPageHolding(form, QStringLiteral("REMOVEOLDACTIVES"), core::IsActiveButton, false);
}

void RefreshAllBoxxButtons(core::BaseForm& form)
{
    OverEveryPage(form, QStringLiteral("REFRESHBOXXBUTTONS"));
    OverStoredSection(form, QStringLiteral("REFRESHBOXXBUTTONS"));
}

void RefreshAllPageButtons(core::BaseForm& form)
{
    // Many pages hold buttons of the same items: each is asked about once.
    const core::PathFactsMemo memo(*form.os().files);
    const QString verb = QStringLiteral("REFRESHPAGEBUTTONS");
    // Strips are searched here, unlike for old active buttons: a page button lying only inside a
    // strip still brings the walk to its page.
    OverEveryPageHolding(form, verb, core::IsPageButton, true);
    if (core::ChainHoldsButton(form, form.AllStoredTray.Tag, core::IsPageButton, true))
        OverStoredSection(form, verb);
}

void RefreshBoxxButtonsHere(core::BaseForm& form)
{
    OverCurrentPage(form, QStringLiteral("REFRESHBOXXBUTTONS"));
    OverStoredSection(form, QStringLiteral("REFRESHBOXXBUTTONS"));
}

void RefreshPageButtonsHere(core::BaseForm& form)
{
    OverCurrentPage(form, QStringLiteral("REFRESHPAGEBUTTONS"));
    OverStoredSection(form, QStringLiteral("REFRESHPAGEBUTTONS"));
}

void RefreshAllBoxxesAutoDraw(core::BaseForm& form)
{
    // With page 3 current, area 3 gets BOXXAUTODRAWON and the other loaded areas BOXXAUTODRAWOFF;
    // if the current page has no loaded area, they all get the latter.
    const int current = GetCurrentPage(form);
    for (int p = 1; p <= form.MaxPageCidx; ++p)
        if (form.BoxxArea.exists(p))
            engine::ActionLoop(form, form.BoxxArea[p].Tag,
                               p == current ? QStringLiteral("BOXXAUTODRAWON") : QStringLiteral("BOXXAUTODRAWOFF"));
}

void RemoveAllOldPageButtons(core::BaseForm& form)
{
    // No test for page buttons comes first, so every loaded page is walked.
    OverEveryPage(form, QStringLiteral("REMOVEPAGEBUTTONS"));
    OverStoredSection(form, QStringLiteral("REMOVEPAGEBUTTONS"));
}

void RefreshAllShowFiles(core::BaseForm& form) { OverEveryBoxxArea(form, QStringLiteral("SHOWFILESANDREFRESH")); }

void RefreshAllBoxxes(core::BaseForm& form) { OverEveryBoxxArea(form, QStringLiteral("REDRAWBOXXES")); }

void SetBoxxAreaLefts(core::BaseForm& form)
{
    // MPEdgeWidth counts pixels and Left is in twips, hence the factor. An area loaded after this
    // call is not touched by it.
    for (int p = 1; p <= form.MaxPageCidx; ++p)
        if (forms::PictureBox* area = form.BoxxArea.find(p))
            core::SetObjectLeft(*area, form.MPEdgeWidth * forms::TwipsPerPixel);
}

void RefreshBABs(core::BaseForm& form)
{
    if (const forms::PictureBox* area = form.BoxxArea.find(GetCurrentPage(form)))
        engine::ActionLoop(form, area->Tag, QStringLiteral("SETBABCAPS"));
}

} // namespace pages
