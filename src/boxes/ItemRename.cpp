#include "boxes/ItemOperations.h"

#include "actions/Actions.h"
#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"

#include "forms/App.h"
#include "forms/Environment.h"
#include "forms/ListView.h"

#include <QFileInfo>

namespace boxes {

namespace {

const QString RenameProblem = QStringLiteral("Problem renaming this item.");

// Renames the edited entry of list to NewString within its own folder, never
// over an existing name; the new path, or empty after telling the user why
// nothing changed. The entry is the one edited, not what is selected now: the
// click that ended the edit may have selected another.
QString RenameEditedEntry(core::BaseForm& form, forms::ListView& list, const QString& NewString)
{
    forms::ListItem* entry = list.EditedItem();
    if (!entry)
        return {};
    QString reason;
    const QString path = ItemFromKey(entry->Key(), core::BoxxKindOf(form, list.Index()));
    if (!QFileInfo(path).isAbsolute()) {
        reason = QStringLiteral("The item has no path.");
    } else {
        const platform::RenameResult result = form.os().files->rename(path, NewString);
        switch (result.status) {
        case platform::RenameStatus::Done:
            // Buttons of the old path stay where they were: they say at
            // once that their item is gone.
            buttons::MarkButtonsOfGoneItem(form, path);
            return result.newPath;
        case platform::RenameStatus::InvalidName:
            reason = QStringLiteral("A name cannot be empty, \".\" or \"..\", or hold a \"/\".");
            break;
        case platform::RenameStatus::TargetExists:
            reason = QStringLiteral("An item of that name is already there.");
            break;
        case platform::RenameStatus::SourceMissing:
            reason = QStringLiteral("The item is no longer there.");
            break;
        case platform::RenameStatus::Failed:
            reason = result.error;
            break;
        }
    }
    form.app().env().prompt->MsgBox(RenameProblem + u'\n' + reason, forms::vbOKOnly, QStringLiteral("Pendrowmack"));
    return {};
}

} // namespace

void FileList_AfterLabelEdit(core::BaseForm& form, int Index, int& Cancel, const QString& NewString)
{
    forms::ListView& list = form.FileList[Index];
    const QString renamed = RenameEditedEntry(form, list, NewString);
    if (renamed.isEmpty()) {
        Cancel = 1;
        return;
    }
    forms::ListItem* entry = list.EditedItem();
    if (!entry)
        return;
    if (core::BoxxKindOf(form, Index) != core::KindStoredAction) {
        entry->setKey(ItemKeyPrefix(entry->Index(), core::BoxxKindOf(form, Index)) + renamed);
        PopulateFileList(form, Index, false);
        return;
    }
    // A Stored Action box keeps its entries, the renamed one under its new
    // path; listing a folder would replace them.
    entry->setKey(entry->Key().left(ItemKeyPrefix(0, core::KindStoredAction).size()) + renamed);
    actions::SABItemRenamed(form, Index);
}

void FolderList_AfterLabelEdit(core::BaseForm& form, int Index, int& Cancel, const QString& NewString)
{
    forms::ListView& list = form.FolderList[Index];
    const QString renamed = RenameEditedEntry(form, list, NewString);
    if (renamed.isEmpty()) {
        Cancel = 1;
        return;
    }
    if (forms::ListItem* entry = list.EditedItem())
        entry->setKey(QStringLiteral("      ") + renamed);
}

} // namespace boxes
