#include "boxes/Boxes.h"
#include "boxes/BoxxTitle.h"

#include "boxes/BoxxLists.h"
#include "boxes/FolderBoxxLayout.h"
#include "core/BaseForm.h"
#include "core/DeferredRefresh.h"
#include "core/FileExistence.h"
#include "window/Window.h"

#include "forms/KeyCodes.h"
#include "platform/FolderEntries.h"

#include <QDir>

#include <algorithm>

namespace boxes {

namespace {

// A subfolder's key: six blanks, then the folder's path and the entry text,
// so the key read from its seventh character is the subfolder's path.
QString FolderKey(const QString& folder, const QString& text) { return QStringLiteral("      ") + folder + text; }

// The picture of a folder in the shared folder images.
constexpr int FolderPicture = 1;

} // namespace

void PopulateFolderList(core::BaseForm& form, QString& path, int index)
{
    forms::ListView& list = form.FolderList[index];
    const core::FolderPartLeft shown = FolderPartLeftOf(form, index);
    RemoveColumns(list);
    forms::ColumnHeaderCollection& columns = list.ColumnHeaders();
    if (columns.Count() < 1)
        columns.Add();
    columns.item(1).setText(QStringLiteral("Folder Name"));
    list.setLabelEdit(forms::lvwAutomatic);
    forms::ListItemCollection& items = list.ListItems();
    const bool listedFolders = items.Count() > 0;
    list.setSmallIcons(nullptr);
    items.Clear();
    list.setSmallIcons(&form.FolderImages);
    if (!path.endsWith(u'/'))
        path += u'/';
    form.BoxxTitleText[index].Tag = path;
    FitBoxxTitle(form, index);
    list.setSorted(true);

    platform::Files& files = *form.os().files;
    if (files.isNotReady(path)) {
        KeepFolderPart(form, index, shown);
        ShowFiles_MouseDown(form, index, forms::vbLeftButton, 0, 0, 0);
        return;
    }
    window::CopyFontToWidthBuddy(form, list);
    double widest = 0;
    // Hidden folders are listed too; "." and ".." are not.
    const QStringList names = platform::folderEntries(path, platform::EntryKind::Folders);
    for (const QString& name : names) {
        const QString text = core::GetShellDisplayName(files, path + name);
        const QString key = FolderKey(path, text);
        if (text.isEmpty() || items.find(key))
            continue;
        items.Add({}, key, text, {}, FolderPicture);
        widest = std::max(widest, window::GetTextWidth(form, text));
    }
    columns.item(1).setWidth(widest + window::GetTextWidth(form, QStringLiteral("WWWW")));
    list.Refresh();
    // A folder without sub-folders keeps the part as it was set: its empty
    // list lays out an open part as a hidden list.
    if (items.Count() > 0)
        form.FolderPartsKept.remove(index);
    else if (listedFolders)
        KeepFolderPart(form, index, shown);
    if (items.Count() == 0) {
        list.setVisible(false);
        SetSplitterVis(form, index, false);
    }
    core::SetTimerBCOn(form);
}

} // namespace boxes
