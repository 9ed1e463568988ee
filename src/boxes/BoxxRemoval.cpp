/*
 * Takes a box off its page: it hides the box, moves the shared BoxxTop strip out of it, and then
 * unloads the box's own controls array by array under its index. Parts that only some boxes have
 * are tested for or chosen by kind, and the Boxx element goes after its parts. CloseBoxxIfChecked
 * first sets the mouse and activation state and then hands a ticked box to RemoveBoxx, which
 * finishes through UnloadBoxx for KindItemFind.
 */
#include "boxes/Boxes.h"
#include "boxes/BoxxCreation.h"
#include "boxes/FolderHistory.h"

#include "core/BoxxModel.h"

#include "actions/Actions.h"

#include "core/BaseForm.h"
#include "core/DeferredRefresh.h"

#include "core/ControlSetters.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "pages/Pages.h"

namespace boxes {

void RemoveBoxx(core::BaseForm& form, int index)
{
    forms::PictureBox& box = form.Boxx[index];
    form.WaitingListings.remove(index);
    form.FolderPartsKept.remove(index);
    box.setVisible(false);
    infobar::ParkTextTargets(form);
    // BoxxTop is a single strip that may be sitting in this box's tray. Moved to the form, it
    // outlives the unloading of BoxxTray below and can be placed in another box later.
    form.BoxxTop.setVisible(false);
    form.BoxxTop.setContainer(form);
    engine::RemoveFromTagChain(box.container()->Tag, box);

    for (auto* lines : {&form.v1, &form.v2, &form.v3, &form.v4, &form.h1, &form.h2, &form.h3, &form.h4, &form.BoxxLineT,
                        &form.BoxxLineL})
        lines->unload(index);
    if (form.FileImages.exists(index))
        form.FileImages.unload(index);
    form.FileList.unloadIfLoaded(index);

    // Read while the box is still loaded and kept in a local, because the Filter test further down
    // needs it again after many parts have gone.
    const int kind = BoxxKindOf(form, index);
    switch (kind) {
    case core::KindStoredAction:
        actions::UnloadBoxxStoredAction(form, index);
        break;
    case core::KindActiveAction:
        actions::UnloadBoxxActiveAction(form, index);
        break;
    case core::KindPageAction:
    case core::KindMPStoredAction:
    case core::KindBoxxAreaAction:
        actions::UnloadAreaActionBoxx(form, index, kind);
        break;
    case core::KindItemFind:
        // This kind ends here, so neither the shared teardown below nor the new NewBoxxBut.Tag is
        // reached.
        UnloadBoxx(form, index);
        return;
    default:
        break;
    }

    form.FolderList.unloadIfLoaded(index);
    form.BoxxMenuBar_img.unload(index);
    // A folder box switched to Running Programs keeps its splitter and arrows
    // without the history strip and cover: each part goes when it is there.
    if (form.drag1.exists(index)) {
        for (auto* lines : {&form.drag1, &form.drag4, &form.dragL, &form.dragR})
            lines->unloadIfLoaded(index);
        form.BoxxArr1.unloadIfLoaded(index);
        form.BoxxArr2.unloadIfLoaded(index);
        Unload_FoldHist(form, QStringLiteral("0"), index);
        form.FoldHistTray.unloadIfLoaded(index);
        form.ShowFilesText.unloadIfLoaded(index);
        form.ShowFiles.unloadIfLoaded(index);
    }
    form.BoxxTitleTrayShad.unload(index);
    if (kind == core::KindRunning || IsFolderBoxx(form, index) || IsSpecialBoxx(form, index)) {
        form.Filter.unloadIfLoaded(index);
        // The gauge stands for both parts: where it is loaded, its frame spacetray is unloaded
        // with it.
        if (form.gauge.exists(index)) {
            form.gauge.unload(index);
            form.spacetray.unload(index);
        }
    }
    form.titTop.unload(index);
    form.titLeft.unload(index);
    form.BoxxTitleText.unload(index);
    form.BoxxTitleTray.unload(index);
    form.BoxxMenuBar_text.unload(index);
    form.BoxxMenuBar_ico.unload(index);
    form.BoxxMenuBar_base.unload(index);
    form.BoxxMenuBar_tray.unload(index);
    form.BoxxTray.unload(index);
    form.Boxx.unload(index);
    form.updateNow();

    // The box left its chain above, so the last index found here cannot be the removed one. A
    // current page without a BoxxArea gives 0.
    const forms::PictureBox* area = form.BoxxArea.find(core::GetCurrentPage(form));
    const int last = area ? core::LastTagIndex(area->Tag) : 0;
    form.NewBoxxBut.Tag = QString::number(last);
    core::SetTimerBCOn(form);
}

void CloseBoxxIfChecked(core::BaseForm& form, int index)
{
    // What a primary press with Shift on the tray's corner does.
    const forms::PictureBox& tray = form.BoxxTray[index];
    engine::SetMouseDownObject(form, tray);
    // The box becomes current even when its check box is missing or unticked; only the removal
    // depends on the tick.
    ActivateBoxx(form, index, false);
    core::SetPointer(form, 1);
    engine::SetMouseDownXY(form, tray.Left() + 1, tray.Top() + 1);
    const forms::CheckBox* close = form.CloseBoxx.find(index);
    if (close && close->Value() == forms::vbChecked)
        RemoveBoxx(form, index);
}

void UnloadBoxx(core::BaseForm& form, int index)
{
    form.BoxxLineR.unloadIfLoaded(index);
    form.BoxxLineB.unloadIfLoaded(index);
    form.Boxx.unload(index);
}

} // namespace boxes
