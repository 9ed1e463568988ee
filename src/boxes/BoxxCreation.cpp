/*
 * Builds the controls of a box and brings it onto a page, either new through CreateBoxx or from a
 * saved record through LoadBoxx. Both load the frame and the parts of the kind, then place, draw
 * and show the box and pass it to AddtoBoxxList. A box is not one object but the elements with the
 * same index lidx in many control arrays of the form. CreateBoxx picks a free index and leaves it
 * in form.NewBoxxIdx for its callers, while LoadBoxx keeps the saved one.
 */
#include "boxes/BoxxCreation.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxDrawing.h"
#include "boxes/BoxxFilter.h"
#include "boxes/BoxxPlacement.h"
#include "boxes/FolderBoxxLayout.h"
#include "boxes/FolderHistory.h"
#include "boxes/MenuBar.h"
#include "core/BoxxModel.h"

#include "actions/Actions.h"
#include "buttons/Buttons.h"

#include "core/BaseForm.h"
#include "core/DropRefusal.h"
#include "core/FileExistence.h"
#include "core/Geometry.h"
#include "core/RecordWidths.h"
#include "forms/Units.h"

#include "forms/App.h"
#include "forms/Environment.h"
#include "forms/RuntimeError.h"

#include "pages/Pages.h"

#include <algorithm>
#include <cmath>

namespace boxes {

namespace {

// The kind loaders try each load, unload and container change on its own:
// an element already there, or missing, makes only that step do nothing.
using forms::ResumeNext;

template <class Array>
void TryLoad(Array& array, int lidx)
{
    ResumeNext([&] { array.load(lidx); });
}

template <class Array>
void TryUnload(Array& array, int lidx)
{
    ResumeNext([&] { array.unload(lidx); });
}

// Both elements are looked up inside the guarded step, so a missing control or a missing target
// leaves things as they were.
template <class Array, class Target>
void TryPut(Array& array, int lidx, Target& target, int tlidx)
{
    ResumeNext([&] { array[lidx].setContainer(target[tlidx]); });
}

// Index 0 is refused along with indexes above MaxArrayIndex. The finite test also guards the lrint
// calls in LoadBoxx, which have no usable result for NaN or infinity. Sizes are not held to a
// range here; LoadBoxx raises too small a width itself.
bool IsRecordSound(const SavedBoxx& saved)
{
    const auto finite = [](double v) { return std::isfinite(v); };
    return saved.lidx >= 1 && saved.lidx <= forms::MaxArrayIndex && saved.cidx >= 1 &&
           saved.cidx <= forms::MaxArrayIndex && finite(saved.Left) && finite(saved.Top) && finite(saved.Width) &&
           finite(saved.Height) && finite(saved.OldTop) && finite(saved.OldHeight);
}

void Refuse(core::BaseForm& form, const QString& why)
{
    form.app().env().prompt->MsgBox(core::ErrorOopsey() + why, forms::vbOKOnly);
}

} // namespace

void CreateBoxx(core::BaseForm& form, double& Left, double& Top, double& Width, double& Height, int kind,
                const QString& root, bool init, const std::optional<QString>& filter)
{
    // The current box gets state 0 here and the new one state 1 near the end. Nothing in this
    // function calls SetCurrentBoxx; callers such as NewBoxxForPath do that after the return.
    PlaceActiveColors(form, 0, CurrentBoxx(form));
    form.NewBoxxIdx = NextAvllidx(form);
    const int lidx = form.NewBoxxIdx;
    // PlaceBoxx gets the current box as its reference, or 0 when no box is loaded at that index.
    const int ref = form.Boxx.exists(CurrentBoxx(form)) ? CurrentBoxx(form) : 0;
    LoadBoxxControls(form, lidx, kind, root);
    PlaceBoxx(form, ref, lidx, Left, Top, Width, Height, init);
    FitBoxxInBoxxArea(form, lidx);
    // init is not handed on to this drawing. An action box is fitted to its rows by a later
    // DrawBoxx with true, as CreateBoxxSAB does once the rows are filled.
    DrawBoxx(form, lidx, kind, false);
    // The filter goes in before OpenBoxxRoot, so the root is opened with it in place. Kinds and
    // special boxes without a Filter element skip this.
    if (filter && form.Filter.exists(lidx))
        PresetFilter(form, lidx, *filter);
    // Other kinds are not opened by root here; a stored-action box, for one, is filled by
    // CreateBoxxSAB after the return.
    if (kind == core::KindFolder || kind == core::KindRunning || kind == core::KindItemFind)
        OpenBoxxRoot(form, lidx, root);
    SetBoxxVis(form, lidx, true);
    SetTrayVis(form, lidx, true);
    buttons::AddtoBoxxList(form, lidx);
    PlaceActiveColors(form, 1, lidx);
    form.updateNow();
    // Page buttons that show a miniature of their page include the box.
    pages::RefreshAllPageButtons(form);
}

// Returns true once the folder box is made and current. A path that does not exist gives false
// without a message, and one too long for the root field of a box record gives false with one; in
// both cases nothing has been loaded.
bool NewBoxxForPath(core::BaseForm& form, const QString& path, double x, double y)
{
    if (!core::DoesFileExist(*form.os().files, path))
        return false;
    if (!core::RecordWidth::Fits(path, core::RecordWidth::BoxRoot)) {
        form.app().env().prompt->MsgBox(
            core::NothingMadeForLongPath(QStringLiteral("box"), path, core::RecordWidth::BoxRoot),
            forms::vbExclamation);
        return false;
    }
    double width = GetDefaultBoxxWidth(form);
    double height = 5000;
    y = TopInBoxxArea(form, y, height);
    CreateBoxx(form, x, y, width, height, core::KindFolder, path, true);
    SetCurrentBoxx(form, form.NewBoxxIdx);
    return true;
}

// All three checks run before the first control is loaded, so a refused record gives a message and
// false but leaves no half-built box.
bool LoadBoxx(core::BaseForm& form, const SavedBoxx& saved)
{
    if (!IsRecordSound(saved)) {
        Refuse(form, QStringLiteral("Loading boxes - damaged box record skipped."));
        return false;
    }
    const int lidx = saved.lidx;
    if (form.Boxx.exists(lidx)) {
        Refuse(form, QStringLiteral("Loading boxes - box already exists."));
        return false;
    }
    // A page made up for a stray box would have no name, no marker and no
    // place in the page order.
    if (!form.BoxxArea.exists(saved.cidx)) {
        Refuse(form, QStringLiteral("Loading boxes - the box's page is missing; box skipped."));
        return false;
    }
    // The saved page must be set before LoadBoxxControls, because LoadBoxxFrame puts the box into
    // the area of the current page. It is not set back afterwards.
    form.TopPageButText.Tag = QString::number(saved.cidx);
    const int kind = core::GetBoxxKind(saved.root);
    LoadBoxxControls(form, lidx, kind, saved.root);
    if (forms::CheckBox* close = form.CloseBoxx.find(lidx)) {
        close->setValue(forms::vbUnchecked);
        close->setVisible(true);
    }
    PlaceActiveColors(form, 0, lidx);
    forms::PictureBox& box = form.Boxx[lidx];
    // A damaged or hand-made record may hold a box too narrow to draw.
    const double savedWidth = std::max(saved.Width, SmallestDrawableWidth(form));
    // PlaceBoxx below gets this box as its own reference, unlike in CreateBoxx, so the box is
    // moved to its saved bounds first.
    box.Move(saved.Left, saved.Top, savedWidth, saved.Height);
    if (form.Filter.exists(lidx) && (kind == core::KindFolder || kind == core::KindRunning))
        PresetFilter(form, lidx, saved.filter);
    // lrint rounds to the nearest whole number, so 1234.6 is kept as 1235 where a plain cast would
    // give 1234.
    form.OldBoxxTop[std::size_t(lidx)] = int(std::lrint(saved.OldTop));
    form.OldBoxxHeight[std::size_t(lidx)] = int(std::lrint(saved.OldHeight));
    // PlaceBoxx works with these copies; the record stays as read and supplies the top once more
    // below.
    double left = saved.Left, top = saved.Top, width = savedWidth, height = saved.Height;
    PlaceBoxx(form, lidx, lidx, left, top, width, height, true);
    // The top stays as recorded, though a file of an earlier build may hold
    // it between pixels: the box shows on the pixel nearest to it, where it
    // was seen before the close that saved it, and is saved so again.
    box.setTop(saved.Top);
    DrawBoxx(form, lidx, kind, false);
    OpenBoxxRoot(form, lidx, saved.root);
    BoxxMenuBar_tray_Resize(form, lidx);
    // LoadStoredItemBoxx leaves a special box without file list and splitter, so there is no
    // division to restore in it.
    if (kind == core::KindFolder && !IsSpecialBoxx(form, lidx))
        RestoreFolderPart(form, lidx, saved.folderPart);
    SetTrayVis(form, lidx, true);
    SetBoxxVis(form, lidx, true);
    box.setVisible(true);
    // The maximum is only raised, so the order of the records does not matter: index 7 followed by
    // index 3 leaves it at 7.
    if (form.MaxBoxxIdx < lidx)
        form.MaxBoxxIdx = lidx;
    buttons::AddtoBoxxList(form, lidx);
    // The caption's natural width is known once the box is shown.
    BoxxMenuBar_tray_Resize(form, lidx);
    return true;
}

// Changes element 0 of the action trays, the template, so it belongs before the first box is made.
void InitBoxxTemplates(core::BaseForm& form)
{
    form.Line1.load(1).setVisible(true);
    for (auto* tray : {&form.CompActionBoxxTray, &form.SABTray, &form.AABTray, &form.BABTray})
        (*tray)[0].setBorderStyle(0);
}

// The frame has to come first. The parts are put into BoxxTray[lidx], and TryPut would silently
// leave them outside the box if that tray were not loaded yet.
void LoadBoxxControls(core::BaseForm& form, int lidx, int kind, const QString& root)
{
    LoadBoxxFrame(form, lidx, root);
    LoadBoxxParts(form, lidx, kind);
}

// These loads are not wrapped in ResumeNext as those of the kind loaders are, so lidx must be
// free. CreateBoxx takes it from NextAvllidx and LoadBoxx tests it with exists.
void LoadBoxxFrame(core::BaseForm& form, int lidx, const QString& root)
{
    form.Boxx.load(lidx);
    for (auto* lines : {&form.BoxxLineT, &form.BoxxLineL, &form.v1, &form.v2, &form.v3, &form.v4, &form.h1, &form.h2,
                        &form.h3, &form.h4})
        lines->load(lidx);
    form.BoxxTray.load(lidx);
    form.BoxxTitleText.load(lidx);
    form.BoxxTitleTray.load(lidx);
    form.BoxxTitleTrayShad.load(lidx);
    form.titLeft.load(lidx);
    form.titTop.load(lidx);
    form.BoxxMenuBar_base.load(lidx).AutoRedraw = true;
    form.BoxxMenuBar_img.load(lidx);
    form.BoxxMenuBar_tray.load(lidx);
    form.BoxxMenuBar_text.load(lidx);
    form.BoxxMenuBar_ico.load(lidx);

    forms::PictureBox& box = form.Boxx[lidx];
    forms::PictureBox& tray = form.BoxxTray[lidx];
    forms::PictureBox& strip = form.BoxxMenuBar_tray[lidx];
    forms::PictureBox& titleTray = form.BoxxTitleTray[lidx];
    tray.setContainer(box);
    form.BoxxMenuBar_base[lidx].setContainer(tray);
    strip.setContainer(tray);
    form.BoxxMenuBar_img[lidx].setContainer(strip);
    form.BoxxMenuBar_text[lidx].setContainer(strip);
    form.BoxxMenuBar_ico[lidx].setContainer(strip);
    // The lines hang on the box itself, not on its tray, because hash gives their ends in the
    // box's own width and height.
    for (auto* lines : {&form.v1, &form.v2, &form.v3, &form.v4, &form.h1, &form.h2, &form.h3, &form.h4, &form.BoxxLineT,
                        &form.BoxxLineL})
        (*lines)[lidx].setContainer(box);
    form.BoxxTitleTrayShad[lidx].setContainer(tray);
    titleTray.setContainer(tray);
    form.titTop[lidx].setContainer(titleTray);
    form.titLeft[lidx].setContainer(titleTray);
    form.BoxxTitleText[lidx].setContainer(titleTray);

    // Adding the page here serves new boxes; LoadBoxx has already turned away a record whose page
    // has no area.
    const int page = core::GetCurrentPage(form);
    if (!form.BoxxArea.exists(page)) {
        pages::AddLoadedPageTrays(form, page);
        pages::LoadPageMenuItem(form, page);
    }
    box.setContainer(form.BoxxArea[page]);
    box.ZOrder(0);
    // The title's Tag holds the box's root, and code such as CreateBoxxSAB reads it back from
    // there. The two special names below share one caption, but the Tag keeps the name that was
    // given.
    form.BoxxTitleText[lidx].Tag = root;
    if (root == QLatin1String("Fancy Buttons") || root == QLatin1String("Special Folders"))
        form.BoxxMenuBar_text[lidx].setCaption(QStringLiteral("Special Folders"));
}

void LoadBoxxParts(core::BaseForm& form, int lidx, int kind)
{
    switch (kind) {
    case core::KindFolder:
        LoadStoredItemBoxx(form, lidx);
        break;
    case core::KindRunning:
        LoadActiveItemBoxx(form, lidx);
        break;
    case core::KindStoredAction:
        actions::LoadSAB(form);
        break;
    case core::KindActiveAction:
        actions::LoadAAB(form);
        break;
    case core::KindPageAction:
    case core::KindMPStoredAction:
    case core::KindBoxxAreaAction:
        actions::LoadAreaActionBoxx(form, lidx, kind);
        break;
    // A kind without a case, such as KindItemFind, gets only the frame from here.
    default:
        break;
    }
}

// Also serves to turn a loaded box into a folder box: the old list, gauge and filter are dropped
// first so that new ones are loaded. For a new box the unloads find nothing and do nothing.
void LoadStoredItemBoxx(core::BaseForm& form, int lidx)
{
    core::SetBoxxKind(form, lidx, core::KindFolder);
    TryUnload(form.FolderList, lidx);
    // The gauge is unloaded before spacetray, which contains it.
    TryUnload(form.gauge, lidx);
    TryUnload(form.spacetray, lidx);
    TryUnload(form.Filter, lidx);
    LoadBoxxListControls(form, lidx);
    // A special box ends up with the folder list and its images only, without filter, gauge, file
    // list, history or splitter.
    if (IsSpecialBoxx(form, lidx))
        return;
    TryLoad(form.FileList, lidx);
    TryLoad(form.ShowFiles, lidx);
    TryLoad(form.ShowFilesText, lidx);
    LoadFoldHistTray(form, lidx);
    TryPut(form.FileList, lidx, form.BoxxTray, lidx);
    TryPut(form.ShowFiles, lidx, form.BoxxTray, lidx);
    TryPut(form.ShowFilesText, lidx, form.ShowFiles, lidx);
    ResumeNext([&] { form.ShowFilesText[lidx].setVisible(true); });
    LoadBoxxSplitter(form, lidx);
}

// Drops the parts that only a folder box has, then loads the shared ones afresh. Root and caption
// become "Running Programs" whatever root LoadBoxxFrame stored.
void LoadActiveItemBoxx(core::BaseForm& form, int lidx)
{
    TryUnload(form.FolderList, lidx);
    Unload_FoldHist(form, QStringLiteral("0"), lidx);
    TryUnload(form.FoldHistTray, lidx);
    TryUnload(form.FileList, lidx);
    TryUnload(form.ShowFilesText, lidx);
    TryUnload(form.ShowFiles, lidx);
    LoadBoxxListControls(form, lidx);
    core::SetBoxxKind(form, lidx, core::KindRunning);
    form.BoxxTitleText[lidx].Tag = QStringLiteral("Running Programs");
    form.BoxxMenuBar_text[lidx].setCaption(QStringLiteral("Running Programs"));
    // Filter is reached without ResumeNext, so LoadBoxxListControls must have loaded it by now.
    // The text is a starting value that a preset filter replaces later.
    form.Filter[lidx].setText(QStringLiteral("Show All Programs"));
}

void LoadBoxxListControls(core::BaseForm& form, int lidx)
{
    // Neither kind loader unloads FileImages, so on a change of kind this load does nothing and
    // the existing images stay.
    ResumeNext([&] { form.FileImages.load(lidx); });
    TryLoad(form.FolderList, lidx);
    TryPut(form.FolderList, lidx, form.BoxxTray, lidx);
    if (IsSpecialBoxx(form, lidx))
        return;
    LoadBoxxGauge(form, lidx);
    TryLoad(form.Filter, lidx);
    TryPut(form.Filter, lidx, form.BoxxTray, lidx);
}

void LoadBoxxGauge(core::BaseForm& form, int lidx)
{
    TryLoad(form.spacetray, lidx);
    TryLoad(form.gauge, lidx);
    TryPut(form.gauge, lidx, form.spacetray, lidx);
    TryPut(form.spacetray, lidx, form.BoxxMenuBar_tray, lidx);
}

void LoadBoxxSplitter(core::BaseForm& form, int lidx)
{
    TryLoad(form.drag1, lidx);
    TryLoad(form.drag4, lidx);
    TryLoad(form.dragL, lidx);
    TryLoad(form.dragR, lidx);
    TryLoad(form.BoxxArr2, lidx);
    TryLoad(form.BoxxArr1, lidx);
    for (auto* lines : {&form.drag1, &form.drag4, &form.dragL, &form.dragR})
        TryPut(*lines, lidx, form.BoxxTray, lidx);
    TryPut(form.BoxxArr2, lidx, form.BoxxTray, lidx);
    TryPut(form.BoxxArr1, lidx, form.BoxxTray, lidx);
}

void LoadFoldHistTray(core::BaseForm& form, int lidx)
{
    TryLoad(form.FoldHistTray, lidx);
    TryPut(form.FoldHistTray, lidx, form.BoxxTray, lidx);
}

} // namespace boxes
