/*
 * Keeps the platform's folder watch in step with the absolute folders that boxes list, and fills
 * the file lists again when one of those folders is reported as changed. Both directions compare
 * cleaned paths, so a folder shown in several boxes is watched once yet refreshes each of them.
 * During a hold the watch stays as it was, and the end of the outermost hold rebuilds it.
 */
#include "boxes/BoxxLists.h"

#include "boxes/Boxes.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "forms/App.h"

#include <QDir>
#include <QSet>

namespace boxes {

namespace {

// The folder a folder box lists, clean; empty for other boxes.
QString ListedFolder(const core::BaseForm& form, int lidx)
{
    if (lidx < 1 || core::BoxxKindOf(form, lidx) != 0 || !form.FileList.exists(lidx) || !form.Filter.exists(lidx))
        return {};
    const forms::Label* title = form.BoxxTitleText.find(lidx);
    // Tags end in "/", so "/a/b/" becomes "/a/b" and can match a reported path; a root that is no
    // absolute path gives empty.
    return title && QDir::isAbsolutePath(title->Tag) ? QDir::cleanPath(title->Tag) : QString();
}

void RelistChangedFolder(core::BaseForm& form, const QString& folder)
{
    const QString changed = QDir::cleanPath(folder);
    for (const int lidx : form.FileList.indices())
        if (ListedFolder(form, lidx) == changed)
            PopulateFileList(form, lidx, true);
}

} // namespace

void WatchListedFolders(core::BaseForm& form)
{
    platform::FolderWatch* watch = form.os().folders;
    if (!watch || form.FolderWatchHeld)
        return;
    QStringList folders;
    QSet<QString> seen;
    for (const int lidx : form.FileList.indices())
        if (QString folder = ListedFolder(form, lidx); !folder.isEmpty() && !seen.contains(folder)) {
            seen.insert(folder);
            folders << std::move(folder);
        }
    watch->watch(folders);
}

// Holds nest: only the one that finds the flag clear becomes outer, so an inner hold's end leaves
// the flag set.
HeldFolderWatch::HeldFolderWatch(core::BaseForm& form) : form_(form), outer_(!form.FolderWatchHeld)
{
    form.FolderWatchHeld = true;
}

HeldFolderWatch::~HeldFolderWatch()
{
    if (!outer_)
        return;
    // Cleared first, because WatchListedFolders returns at once while the flag is set.
    form_.FolderWatchHeld = false;
    WatchListedFolders(form_);
}

void ConnectFolderWatch(core::BaseForm& form)
{
    if (platform::FolderWatch* watch = form.os().folders)
        watch->changed = [&form](const QString& folder) {
            form.app().handle([&form, folder] { RelistChangedFolder(form, folder); });
        };
}

} // namespace boxes
