/*
 * Carries out a press on a page button or a box button or, with hint set, only describes it in the
 * info bar. Both kinds find their page or box through the index kept in the icon's Tag. A box
 * press extends the box, returns it to its former size or leaves its size alone, depending on its
 * present state and page, and then turns to its page if another one is showing.
 */
#include "buttons/ButtonActions.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/NumberText.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"
#include "window/Window.h"

namespace buttons {

namespace {

const QChar Q = QLatin1Char('"');

int KindIndex(const core::BaseForm& form, int bidx) { return core::ValInt16(form.ButtIcon[bidx].Tag); }

QString PageName(const core::BaseForm& form, int cidx)
{
    const forms::Label* text = form.PageMenuItemText.find(cidx);
    return text ? text->Caption() : QString();
}

// The page whose Box Section holds box lidx; 0 when there is none.
int BoxxPage(const core::BaseForm& form, int lidx)
{
    const forms::PictureBox* boxx = form.Boxx.find(lidx);
    const forms::Container* area = boxx ? boxx->container() : nullptr;
    // The area's index serves as the page number, so 0 is free to mean no page.
    return area && area->Name() == QLatin1String("BoxxArea") ? area->Index() : 0;
}

} // namespace

QString GetPressVerb(const core::BaseForm& form, int bidx)
{
    const QString tray = form.ButtTray[bidx].container() ? form.ButtTray[bidx].container()->Name() : QString();
    // The stored test comes first and the tray counts as much as the class: an active button lying
    // in AllStoredTray gets "activate ", not "restore ".
    if (IsStoredButton(form, bidx) || tray == QLatin1String("AllStoredTray"))
        return QStringLiteral("activate ");
    if (IsActiveButton(form, bidx) || tray == QLatin1String("AllActiveTray"))
        return QStringLiteral("restore ");
    return QStringLiteral("press ");
}

void PageButtonAction(core::BaseForm& form, int bidx, bool hint)
{
    const int cidx = KindIndex(form, bidx);
    if (hint) {
        infobar::SetMainTitle(form, QStringLiteral("Click to turn to the ") + Q + PageName(form, cidx) + Q +
                                        QStringLiteral(" page."));
        return;
    }
    pages::ShowPage(form, cidx, true, false);
}

QString GetBoxxButtonHintStart(const core::BaseForm& form, int bidx)
{
    const int page = BoxxPage(form, KindIndex(form, bidx));
    if (page == core::GetCurrentPage(form))
        return QStringLiteral("Click to ");
    return QStringLiteral("Click to turn to the ") + Q + PageName(form, page) + Q + QStringLiteral(" page and ");
}

void BoxxButtonAction(core::BaseForm& form, int bidx, bool hint)
{
    const int lidx = KindIndex(form, bidx);
    if (!form.Boxx.exists(lidx))
        return;
    const int page = BoxxPage(form, lidx);
    const bool onCurrentPage = page == core::GetCurrentPage(form);
    if (!boxes::IsBoxxFullyExtended(form, lidx)) {
        if (hint) {
            infobar::SetMainTitle(form,
                                  GetBoxxButtonHintStart(form, bidx) +
                                      QStringLiteral("fully extend this box and move it in front of other boxes."));
            return;
        }
        // The present size must be saved before the box is extended, as a later press returns to
        // it.
        boxes::SetOldDimensions(form, lidx, lidx);
        form.Boxx[lidx].ZOrder(0);
        boxes::ExtendBoxFully(form, lidx);
    } else if (onCurrentPage && !window::IsSPAtFullWidth(form)) {
        if (hint) {
            infobar::SetMainTitle(
                form, GetBoxxButtonHintStart(form, bidx) +
                          QStringLiteral("return this box to previous size and move it behind other boxes."));
            return;
        }
        boxes::ResizeToOldDimensions(form, lidx, false);
        form.Boxx[lidx].ZOrder(1);
    }
    // A hint gets this far only for a fully extended box that is on another page or in a panel at
    // full width; the branches above have returned for the rest.
    if (hint) {
        infobar::SetMainTitle(form, GetBoxxButtonHintStart(form, bidx) + QStringLiteral("fully extend this box."));
        return;
    }
    boxes::RefreshBoxxTop(form, lidx);
    form.ButtDT[bidx].setPicture(form.icbar_ext2.Picture());
    // Turned last, when the box already has its new size and order; a box outside a Box Section
    // has page 0 and turns nothing.
    if (!onCurrentPage && page != 0)
        pages::ShowPage(form, page, true, false);
}

} // namespace buttons
