#include "buttons/Stacking.h"
#include "buttons/TrayDrops.h"

#include "buttons/BoxxListDrops.h"
#include "buttons/Buttons.h"
#include "buttons/DropCreators.h"
#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/PageLookup.h"
#include "engine/Engine.h"
#include "pages/Pages.h"
#include "window/Window.h"

namespace buttons {

void DropOnButtonTray(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y,
                      forms::Container& inContainer)
{
    core::SetTimerAAEnabled(form.TimerAA, true);
    pages::SetVisPageMenu(form, false);

    // Each step returns at once for a source that is not its kind, so at most
    // one creator acts; a dragged button is either copied or moved. Entries
    // of a box may go to the tray that holds the strip they were dropped on.
    forms::Container* target = &inContainer;
    CreateButtonFromPage(form, Index, Source, X, Y, *target);
    CreateButtonFromBoxx(form, Index, Source, X, Y, target);
    CreateButtonFromItemFind(form, Index, Source, X, Y, *target);
    CreateBoxxCloneButton(form, Index, Source, X, Y, *target);
    CreateButtonFromBoxxTop(form, Index, Source, X, Y, *target);
    CreateButtonFromButton(form, Source, X, Y, *target, false, false);
    PlaceDroppedButton(form, Source, X, Y, *target);
    ReorgAfterDrop(form, Source, *target);

    // The miniatures of the page's active buttons fit its Button Section.
    window::RefreshPageButtonBorders(form);
    form.TimerDate.setEnabled(true);
    engine::ClearMouseDown(form);
    const int page = core::GetCurrentPage(form);
    if (form.BoxxArea.exists(page))
        engine::ActionLoop(form, form.BoxxArea[page].Tag, QStringLiteral("SETBOXXVISON"));
    pages::RefreshAllPageButtons(form);
}

void ReorgAfterDrop(core::BaseForm& form, const forms::Control& Source, forms::Container& inContainer)
{
    const bool strip = inContainer.Name() == u"ButtStrip";
    if (Source.Name() == u"ButtTray" && Source.container() == &inContainer && !strip)
        return;
    for (const char* verb : {"SETMAXW", "REFRESHBUTTONBORDERS", "REORGTAG"})
        engine::ActionLoop(form, inContainer.Tag, QString::fromLatin1(verb));
    if (strip) {
        const int s = inContainer.Index();
        engine::ActionLoop(form, form.ButtStrip[s].Tag, QStringLiteral("SPACEEQUALLY"));
        // The strip forgets which member's nickname it showed.
        if (form.ButtDT.exists(s))
            form.ButtDT[s].Tag.clear();
    }
    engine::HideHoverBorderInOrangeBox(form);
}

} // namespace buttons
