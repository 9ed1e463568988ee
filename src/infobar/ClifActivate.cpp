/*
 * Carries out the press of a result in CLIF's box. The entry's key decides: a new page is added, a
 * file is opened, or the matching button in ButtTray is pressed as if clicked.
 */
#include "infobar/Clif.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"
#include "engine/Engine.h"
#include "pages/Pages.h"

#include "forms/ListView.h"

namespace infobar {

void ActivateCLIFItem(core::BaseForm& form, int lidx, forms::ListItem& entry, int shift)
{
    if (!core::IsItemFindBoxx(form, lidx))
        return;
    const QString key = entry.Key();
    const int bidx = boxes::ButtIndexFromKey(key, core::KindItemFind);
    if (bidx == boxes::NewPageEntry) {
        pages::AddNewPageByName(form, form.EditOrAddPage.Text());
        return;
    }
    if (IsCLIFFileList(form)) {
        const QString path = boxes::ItemFromKey(key, core::KindItemFind);
        if (core::DoesFileReallyExist(*form.os().files, path))
            engine::ShellOpenItem(form, path);
        // A path that has gone opens nothing, and still returns: in a file list the key must not
        // be taken for a button index.
        return;
    }
    if (!form.ButtTray.exists(bidx) || IsCLIFFancyMode(form))
        return;
    // A press that turns a page or opens a box goes on behind the results.
    const bool behind = core::IsBoxxButton(form, bidx) || IsCLIFPageMode(form) ||
                        core::IsPageMarkerButton(form, bidx) || core::IsPageButton(form, bidx) ||
                        (shift == 1 && core::IsInSidePanelTray(form, bidx));
    if (!behind) {
        boxes::SimulateButtClick(form, bidx, shift);
        return;
    }
    // The box steps back for the press, so that what opens is not covered meanwhile, and comes
    // forward again afterwards.
    forms::PictureBox& box = form.Boxx[lidx];
    box.ZOrder(1);
    core::SetObjectVis(form.InfoTip, false);
    boxes::SimulateButtClick(form, bidx, shift);
    // The press may have removed the box, so its index is checked before the reference is used
    // again.
    if (form.Boxx.exists(lidx))
        box.ZOrder(0);
    core::SetObjectVis(form.InfoTip, true);
}

} // namespace infobar
