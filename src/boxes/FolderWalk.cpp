#include "boxes/Boxes.h"
#include "boxes/BoxxTitle.h"

#include "boxes/BoxxLists.h"
#include "boxes/FolderBoxxLayout.h"
#include "boxes/FolderHistory.h"
#include "boxes/MenuBar.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"
#include "core/DeferredRefresh.h"
#include "core/FileExistence.h"
#include "core/IndexAllocation.h"
#include "core/NumberText.h"
#include "core/PathHelpers.h"
#include "core/RecordWidths.h"
#include "infobar/InfoBar.h"

#include "names/FileNames.h"

#include <QDir>

#include <optional>

namespace boxes {

namespace {

constexpr int kBusyPointer = 11;

bool IsActionRoot(const QString& root)
{
    return root == u"Stored Action" || root == u"Active Action" || root == u"COMPARTMENT ACTION" ||
           root == u"MPSTORED ACTION" || root == u"BOXXAREA ACTION";
}

bool HasWildcard(const QString& text) { return text.contains(u'*') || text.contains(u'?'); }

// Where the walk of a path ended.
struct Walk {
    QString folder;   // the deepest folder placed, with its trailing "/"; empty when none
    QString leftover; // the component at which the walk stopped
};

// Places one history entry for each folder of full, the root first, and
// stops at the first component that is not a folder.
Walk WalkPath(core::BaseForm& form, int lidx, const QString& full)
{
    platform::Files& files = *form.os().files;
    Walk walk;
    bool first = true;
    qsizetype end = 0;
    while (end < full.size()) {
        const qsizetype start = end;
        const qsizetype slash = full.indexOf(u'/', start);
        end = slash < 0 ? full.size() : slash + 1;
        const QString path = full.left(end);
        const QString component = core::StripTrailingSlash(full.mid(start, end - start));
        const platform::FileDetails details = files.details(path);
        if (!details.exists || !details.isFolder) {
            walk.leftover = component;
            break;
        }
        form.NewFidx = core::NextAvl(form.FoldHist_text);
        if (form.NewFidx == 0)
            break;
        FolderHistPlace(form, lidx, first && component.isEmpty() ? QStringLiteral("/") : component, first, path);
        first = false;
        walk.folder = path;
    }
    return walk;
}

// A box whose folder is gone keeps it as its root and says so, and its
// folder part as it was shown; it lists no files until the folder is back.
void KeepMissingRoot(core::BaseForm& form, int lidx, const QString& root, core::FolderPartLeft shown)
{
    KeepFolderPart(form, lidx, shown);
    if (forms::ListView* files = form.FileList.find(lidx))
        files->ListItems().Clear();
    form.BoxxTitleText[lidx].Tag = root;
    FitBoxxTitle(form, lidx);
}

} // namespace

bool BoxxKeepsFolder(core::BaseForm& form, const QString& folder)
{
    // A root is saved without its trailing "/" when only that is over.
    const QString root = core::StripTrailingSlash(folder);
    if (core::RecordWidth::Fits(root, core::RecordWidth::BoxRoot))
        return true;
    // One pass: a "%" in the name is no place marker.
    infobar::SetMainTitle(
        form,
        QStringLiteral("This box does not open \"%1\": its path is %2 bytes long, and a box keeps at most %3.")
            .arg(core::GetFileNameOnly(root), QString::number(names::encodeFileName(root).size()),
                 QString::number(core::RecordWidth::BoxRoot)),
        true);
    return false;
}

void ParsePath(core::BaseForm& form, const QString& root, int lidx, bool NoHeightChange)
{
    core::SetTimerBCOn(form);
    if (root == u"Fancy Buttons") {
        PopulateFancyList(form, form.FolderList[lidx], false);
        return;
    }
    if (root == u"Special Folders") {
        PopulateSpecialList(form, lidx);
        return;
    }
    if (root == u"Running Programs") {
        PopulateRunningList(form, lidx);
        return;
    }
    // Action boxes are filled by their own loaders.
    if (IsActionRoot(root) || !core::IsFolderBoxx(form, lidx) || !form.FolderList.exists(lidx) ||
        !form.FoldHistTray.exists(lidx))
        return;
    // A path from the clipboard may be deeper than a box keeps.
    if (!BoxxKeepsFolder(form, root))
        return;

    // A path that is not there is listed from its parent, else from its
    // drive's root; a folder that is gone stays the box's root until it is
    // back, and keeps its folder part as it was shown.
    const core::FolderPartLeft shown = FolderPartLeftOf(form, lidx);
    platform::Files& files = *form.os().files;
    QString path = root;
    const bool exists = core::DoesFileExist(files, path);
    if (!exists) {
        path = core::ParentDir(root);
        if (!core::DoesFileExist(files, path))
            path = core::GetDriveRoot(files, root);
    }
    // A name pattern names no item: its folder is listed as it is.
    const bool missing = !exists && !HasWildcard(core::GetFileNameOnly(root));
    core::SetPointer(form, kBusyPointer);
    Unload_FoldHist(form, QStringLiteral("0"), lidx);
    const Walk walk = QDir::isAbsolutePath(path) ? WalkPath(form, lidx, path) : Walk{};
    if (walk.folder.isEmpty()) {
        form.FolderList[lidx].ListItems().Clear();
        KeepMissingRoot(form, lidx, root, shown);
        core::SetPointer(form, 0);
        return;
    }
    // Only an existing file or a name pattern after the last folder narrows
    // the list; a folder that is gone keeps the root it was given.
    const QString leftoverPath = walk.folder + walk.leftover;
    const bool narrows = !walk.leftover.isEmpty() && exists &&
                         (HasWildcard(walk.leftover) || core::DoesFileReallyExist(files, leftoverPath));
    const bool gone = missing || (!walk.leftover.isEmpty() && !narrows);

    path = walk.folder;
    form.BoxxTitleText[lidx].Tag = path;
    SetFoldHistHeight(form, lidx, form.NewFidx);
    if (!NoHeightChange)
        form.FoldHistTray[lidx].setVisible(true);
    PopulateFolderList(form, path, lidx);
    if (!NoHeightChange) {
        PlaceFolderList(form, lidx);
        if (form.FolderList[lidx].ListItems().Count() > 0)
            SetFolderListVis(form, lidx);
        PlaceFilter(form, lidx);
    }
    SetBoxxSplitter(form, lidx);
    if (!NoHeightChange)
        PlaceFileList(form, lidx);
    if (gone) {
        KeepMissingRoot(form, lidx, root, shown);
    } else if (form.FileList.exists(lidx)) {
        PopulateFileList(form, lidx, false);
        if (narrows)
            form.Filter[lidx].setText(walk.leftover);
    }
    core::SetPointer(form, 0);
    core::SetTimerBCOn(form);
}

void RelistReturnedFolder(core::BaseForm& form, int index)
{
    const forms::Label* title = form.BoxxTitleText.find(index);
    const forms::PictureBox* tray = form.FoldHistTray.find(index);
    if (!title || !tray || !QDir::isAbsolutePath(title->Tag))
        return;
    // The box lists its root when its deepest history entry is that folder.
    const int last = tray->Tag.section(u',', -1).toInt();
    const forms::Label* deepest = form.FoldHist_text.find(last);
    if (deepest && QDir::cleanPath(deepest->Tag) == QDir::cleanPath(title->Tag))
        return;
    if (!core::DoesFolderExist(*form.os().files, title->Tag))
        return;
    // The folder part is laid out as it was left while the folder was away,
    // as a start lays it out, whether the folder is listed or still waits.
    const auto kept = form.FolderPartsKept.constFind(index);
    const std::optional<core::FolderPartLeft> left =
        kept != form.FolderPartsKept.cend() ? std::optional(*kept) : std::nullopt;
    ParsePath(form, title->Tag, index, false);
    if (left && IsPlainFolderBoxx(form, index))
        RestoreFolderPart(form, index, *left);
}

void RefreshCurrentFolderBoxx(core::BaseForm& form)
{
    const int lidx = core::ValInt16(form.NewBoxxBut.Tag);
    if (lidx < 1 || !form.Boxx.exists(lidx) || !core::IsFolderBoxx(form, lidx) || !form.Filter.exists(lidx) ||
        !form.FileList.exists(lidx))
        return;
    if (core::DoesFileReallyExist(*form.os().files, form.BoxxTitleText[lidx].Tag))
        PopulateFileList(form, lidx, true);
}

} // namespace boxes
