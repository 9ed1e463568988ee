/*
 * Fills a box's folder list with special folders, a name and an actual path in each row, and adds
 * a row for Fancy Buttons. PopulateSpecialList first unloads controls the box may still have from
 * another use, then sets up two columns and refills the list from the table. The columns are
 * fitted last, when the rows are in.
 */
#include "boxes/BoxxLists.h"

#include "boxes/BoxxCreation.h"
#include "boxes/FolderBoxxLayout.h"
#include "boxes/FolderHistory.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/FileExistence.h"

#include "platform/Files.h"

namespace boxes {

namespace {

// Pairs the folder asked of the platform with the name shown for it, which is read as UTF-8.
struct NamedFolder {
    platform::SpecialFolder which;
    const char* text;
};

// In the order the list is filled; the list sorts them by name. Folders with
// no counterpart here are left out, and the user folders this desktop adds
// follow the classic ones.
const NamedFolder kSpecialFolders[] = {
    {platform::SpecialFolder::Pictures, "My Pictures"},
    {platform::SpecialFolder::Documents, "My Documents"},
    {platform::SpecialFolder::ProgramFiles, "Program Files"},
    {platform::SpecialFolder::SystemFolder, "System Folder"},
    {platform::SpecialFolder::StartMenuUser, "Start Menu(This User)"},
    {platform::SpecialFolder::StartMenuAll, "Start Menu(All Users)"},
    {platform::SpecialFolder::Desktop, "Desktop"},
    {platform::SpecialFolder::ApplicationData, "Application Data"},
    {platform::SpecialFolder::Startup, "Startup"},
    {platform::SpecialFolder::Music, "Music"},
    {platform::SpecialFolder::Videos, "Videos"},
    {platform::SpecialFolder::Downloads, "Downloads"},
    {platform::SpecialFolder::Templates, "Templates"},
    {platform::SpecialFolder::Public, "Public"},
};

} // namespace

void PopulateSpecialList(core::BaseForm& form, int Index)
{
    form.FileList.unloadIfLoaded(Index);
    form.ShowFilesText.unloadIfLoaded(Index);
    form.ShowFiles.unloadIfLoaded(Index);
    // The history is unloaded while its tray still exists; the tray itself goes after it.
    if (form.FoldHistTray.exists(Index)) {
        Unload_FoldHist(form, QStringLiteral("0"), Index);
        form.FoldHistTray.unload(Index);
    }
    forms::ListView& list = form.FolderList[Index];
    list.setLabelEdit(forms::lvwManual);
    const forms::PictureBox& bar = form.BoxxMenuBar_base[Index];
    list.setTop(bar.Top() + bar.Height() + forms::Px(3));
    RemoveColumns(list);
    forms::ColumnHeaderCollection& columns = list.ColumnHeaders();
    // Only tops the columns up to two, so filling the same box again does not pile up more.
    while (columns.Count() < 2)
        columns.Add();
    columns.item(1).setText(QStringLiteral("Folder Name"));
    columns.item(2).setText(QStringLiteral("Actual Location"));
    form.BoxxTitleText[Index].setCaption(QStringLiteral("Special Folders"));

    forms::ListItemCollection& items = list.ListItems();
    items.Clear();
    list.setSorted(true);
    platform::Files& files = *form.os().files;
    for (const NamedFolder& folder : kSpecialFolders) {
        const QString path = core::GetSpecialFolderPath(files, folder.which);
        // An empty path means that there is no such folder to show, so its row is left out.
        if (!path.isEmpty())
            items.Add({}, {}, QString::fromUtf8(folder.text)).setSubItems(1, path);
    }
    const QString fancy = QStringLiteral("Fancy Buttons");
    // This row has its own name as key and as location, whereas the folder rows are added without
    // a key.
    items.Add({}, fancy, fancy).setSubItems(1, fancy);
    list.setVisible(true);
    FitFolderListColumns(form, Index);
}

} // namespace boxes
