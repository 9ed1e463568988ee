/*
 * Postpones a box's gauge and file listings and makes them later. While form.ListingsHeld is set,
 * a listing asks here first and is noted in form.WaitingListings under its box's index. Once a
 * page's boxes are to be filled, the notes of that page are taken out and carried out box by box.
 * A running rename postpones a file listing too, but through a callback on the list view, not
 * through the notes.
 */
#include "boxes/ListingWait.h"

#include "boxes/Boxes.h"

#include "core/BaseForm.h"
#include "forms/ListView.h"

#include <algorithm>
#include <vector>

namespace boxes {

bool WaitsForItsPage(core::BaseForm& form, int lidx, Listing listing, const QString& root)
{
    const bool held = form.ListingsHeld;
    const auto found = form.WaitingListings.find(lidx);
    if (!held && found == form.WaitingListings.end())
        return false;
    // Held, the index operator may insert an entry and leave found stale, so found is used again
    // only when not held.
    core::WaitingListing& waiting = held ? form.WaitingListings[lidx] : *found;
    switch (listing) {
    case Listing::Space:
        // A box noted for both listings keeps its entry when the gauge is made unheld: spaceRoot
        // empties but files is still true, and only the later Files call erases it.
        waiting.spaceRoot = held ? std::optional<QString>(root) : std::nullopt;
        break;
    case Listing::Files:
        waiting.files = held;
        break;
    }
    // A box that no longer waits for anything drops out.
    if (!held && !waiting.spaceRoot && !waiting.files)
        form.WaitingListings.erase(found);
    return held;
}

bool WaitsForTheRename(core::BaseForm& form, int lidx, bool noPointer)
{
    for (forms::ListView* list : {form.FileList.find(lidx), form.FolderList.find(lidx)})
        if (list && list->LabelEditing()) {
            // The box can go before the edit ends, hence the check inside. The callback refers to
            // form, which must outlive it.
            list->whenLabelEditEnds([&form, lidx, noPointer] {
                if (form.FileList.exists(lidx))
                    PopulateFileList(form, lidx, noPointer);
            });
            return true;
        }
    return false;
}

void ListWaitingBoxx(core::BaseForm& form, int lidx)
{
    const auto found = form.WaitingListings.constFind(lidx);
    if (found == form.WaitingListings.cend())
        return;
    // A copy, because erasing the entry would leave a reference dangling. Erasing before the box
    // is looked up also clears the note of a box that is gone.
    const core::WaitingListing waiting = *found;
    form.WaitingListings.erase(found);
    if (!form.Boxx.exists(lidx))
        return;
    // The load showed the gauge's bar after the listings, whatever their
    // figures.
    forms::Shape* bar = form.gauge.find(lidx);
    const bool barShown = bar && bar->Visible();
    if (waiting.spaceRoot)
        ShowBoxxSpace(form, lidx, *waiting.spaceRoot);
    if (waiting.files && form.FileList.exists(lidx) && form.Filter.exists(lidx))
        PopulateFileList(form, lidx, true);
    if (bar)
        bar->setVisible(barShown);
}

void ListWaitingBoxxes(core::BaseForm& form, int cidx)
{
    const forms::PictureBox* area = form.BoxxArea.find(cidx);
    if (!area)
        return;
    // The indexes are gathered first because ListWaitingBoxx erases from the very container walked
    // here.
    std::vector<int> onPage;
    for (auto waiting = form.WaitingListings.cbegin(); waiting != form.WaitingListings.cend(); ++waiting)
        if (const forms::PictureBox* box = form.Boxx.find(waiting.key());
            box && dynamic_cast<const forms::Control*>(box->container()) == area)
            onPage.push_back(waiting.key());
    if (onPage.empty())
        return;
    std::sort(onPage.begin(), onPage.end());
    // Stays alive until the function returns, so it spans the listings of all the boxes gathered.
    const HeldFolderWatch held(form);
    for (const int lidx : onPage)
        ListWaitingBoxx(form, lidx);
}

} // namespace boxes
