/*
 * Finds an entry by part of its text, trying the folder's own file names before the list's rows
 * when a cover hides the files.
 */
#include "infobar/TextTargets.h"

#include "core/BaseForm.h"

#include "forms/ListView.h"
#include "platform/FolderEntries.h"

namespace infobar {

namespace {

// The folder's file names as its box lists them.
QStringList FolderFileNames(const QString& folder)
{
    return platform::folderEntries(folder, platform::EntryKind::NonFolders);
}

} // namespace

QString FindListItemText(core::BaseForm& form, const forms::ListView& list, const QString& text)
{
    const int lidx = list.Index();
    const forms::PictureBox* cover = form.ShowFiles.find(lidx);
    // A box's FolderList shares the index of its FileList, so the cover alone does not tell which
    // list was passed.
    if (list.Name() == u"FileList" && cover && cover->Visible()) {
        for (const QString& name : FolderFileNames(form.BoxxTitleText[lidx].Tag))
            if (name.contains(text, Qt::CaseInsensitive))
                return name;
    }
    const forms::ListItemCollection& items = list.ListItems();
    // Items count from 1. Empty text is contained in every entry, so it yields the first.
    for (int i = 1; i <= items.Count(); ++i)
        if (items.item(i).Text().contains(text, Qt::CaseInsensitive))
            return items.item(i).Text();
    return {};
}

} // namespace infobar
