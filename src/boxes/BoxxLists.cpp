#include "boxes/BoxxLists.h"

#include "boxes/BoxxContents.h"

#include "boxes/FolderBoxxLayout.h"
#include "core/BoxxModel.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace boxes {

namespace {

const QStringList kFancyKinds = {
    QStringLiteral("Button Strip"),   QStringLiteral("Command Runner"),
    QStringLiteral("Date & Time"),    QStringLiteral("Editable Group Title"),
    QStringLiteral("Separator Dots"), QStringLiteral("Separator Line"),
    QStringLiteral("Spacer"),         QStringLiteral("Text Block"),
};

struct NamedFolder {
    platform::SpecialFolder which;
    const char* name;
};

const NamedFolder kSpecialFolders[] = {
    {platform::SpecialFolder::Desktop, "Desktop"},     {platform::SpecialFolder::Documents, "Documents"},
    {platform::SpecialFolder::Downloads, "Downloads"}, {platform::SpecialFolder::Pictures, "Pictures"},
    {platform::SpecialFolder::Music, "Music"},         {platform::SpecialFolder::Videos, "Videos"},
    {platform::SpecialFolder::Templates, "Templates"}, {platform::SpecialFolder::Public, "Public"},
};

void ListFolder(core::BaseForm& form, int index, const QString& folder)
{
    QDir dir(folder);
    forms::ListView& folders = form.FolderList[index];
    folders.ListItems().Clear();
    const QFileInfoList subfolders =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : subfolders)
        folders.ListItems().Add({}, {}, info.fileName()).setSubItems(1, info.absoluteFilePath());

    PopulateFileList(form, index, true);
}

void ListEntries(core::BaseForm& form, int index, const QStringList& names)
{
    forms::ListView& folders = form.FolderList[index];
    folders.ListItems().Clear();
    for (const QString& name : names)
        folders.ListItems().Add({}, {}, name);
}

QStringList SpecialFolderNames(const core::BaseForm& form)
{
    QStringList names;
    if (!form.os().files)
        return names;
    for (const NamedFolder& folder : kSpecialFolders)
        if (!form.os().files->specialFolder(folder.which).isEmpty())
            names << QString::fromLatin1(folder.name);
    return names;
}

QStringList RunningCaptions(const core::BaseForm& form, const QString& filter)
{
    QStringList captions;
    if (!form.os().windows || !form.os().windows->isAvailable())
        return captions;
    for (const platform::DesktopWindow& window : form.os().windows->windows())
        if (filter == QLatin1String("Show All Programs") || window.caption.contains(filter, Qt::CaseInsensitive))
            captions << window.caption;
    return captions;
}

} // namespace

// A folder box lists only an absolute path to a folder that is there: a
// relative or foreign root is never read against the working folder.
bool IsListableFolder(const QString& root)
{
    const QFileInfo info(root);
    return info.isAbsolute() && info.isDir();
}

void PlaceFolderList(core::BaseForm& form, int index)
{
    forms::ListView& folders = form.FolderList[index];
    const forms::PictureBox& tray = form.BoxxTray[index];
    const double MB = form.BoxxMenuBar_base[index].Width();
    const auto fillDown = [&] {
        const double height = tray.Height() - folders.Top() - 2 * core::Px();
        if (height > 0)
            core::SetObjectHeight(folders, height);
    };
    const int kind = BoxxKindOf(form, index);
    if (kind == core::KindRunning) {
        if (folders.ColumnHeaders().Count() >= 1)
            folders.ColumnHeaders().item(1).setWidth(MB);
        core::SetObjectWidth(folders, MB);
        const forms::TextBox& filter = form.Filter[index];
        core::SetObjectTop(folders, filter.Top() + filter.Height() + 4 * core::Px());
        fillDown();
    } else if (kind == core::KindFolder && IsSpecialBoxx(form, index)) {
        core::SetObjectWidth(folders, MB);
        const forms::PictureBox& strip = form.BoxxMenuBar_tray[index];
        core::SetObjectTop(folders, strip.Top() + strip.Height() + 8 * core::Px());
        fillDown();
        FitFolderListColumns(form, index);
    } else if (kind == core::KindFolder) {
        core::SetObjectWidth(folders, MB);
        const forms::PictureBox& history = form.FoldHistTray[index];
        core::SetObjectTop(folders, history.Top() + history.Height() + 6 * core::Px());
        if (folders.Tag != QString::number(folders.ListItems().Count()))
            ExtendListToCount(form, index, folders);
    } else if (kind == core::KindActiveAction) {
        core::SetObjectWidth(folders, MB);
        if (form.h1[index].Tag != QString::number(form.Boxx[index].Width(), 'g', 12) &&
            folders.ColumnHeaders().Count() >= 1)
            folders.ColumnHeaders().item(1).setWidth(folders.Width() - 4 * core::Px());
        ExtendListToCount(form, index, folders);
        folders.setHeight(std::min(folders.Height(), 3000.0));
        const forms::PictureBox& strip = form.BoxxMenuBar_tray[index];
        folders.setTop(form.BoxxMenuBar_tray[0].Top());
        if (SizeChangedSinceDrawn(form, index))
            form.AABTray[index].setTop(strip.Top() + strip.Height() + 8 * core::Px());
    }
}

void ExtendListToCount(core::BaseForm& form, int index, forms::ListView& list)
{
    const int count = list.ListItems().Count();
    const double needed =
        (forms::ListView::HeaderPixels + forms::ListView::RowPixels * count + 2 * forms::ListView::BorderPixels) *
        core::Px();
    // CLIF's result box has no tray: its list takes what it needs and the
    // search bounds it.
    if (core::IsItemFindBoxx(form, index)) {
        core::SetObjectHeight(list, needed);
        list.Tag = QString::number(count);
        return;
    }
    const double room = form.BoxxTray[index].Height() - list.Top() - 2 * core::Px();
    core::SetObjectHeight(list, std::max(0.0, std::min(needed, room)));
    list.Tag = QString::number(count);
}

void SetFolderListVis(core::BaseForm& form, int index)
{
    forms::ListView& folders = form.FolderList[index];
    core::SetObjectVis(folders, folders.Height() >= 8 * core::Px() && folders.ListItems().Count() > 0);
}

void ParsePath(core::BaseForm& form, const QString& root, int index, bool)
{
    forms::Label& title = form.BoxxTitleText[index];
    if (root == QLatin1String("Running Programs")) {
        ListEntries(form, index, RunningCaptions(form, form.Filter[index].Text()));
        title.setCaption(root);
        PlaceFilter(form, index);
        PlaceFolderList(form, index);
        return;
    }
    if (root == QLatin1String("Special Folders") || root == QLatin1String("Fancy Buttons")) {
        ListEntries(form, index, root == QLatin1String("Fancy Buttons") ? kFancyKinds : SpecialFolderNames(form));
        title.setCaption(root);
        PlaceFolderList(form, index);
        return;
    }
    if (!IsFolderBoxx(form, index) || !form.FileList.exists(index))
        return;
    // A folder that is gone (an unplugged drive) keeps its place as the root:
    // the box lists nothing and says so until the folder is back.
    const bool available = IsListableFolder(root);
    title.Tag = root;
    title.setCaption(available ? root : root + QLatin1String(core::NotAvailableText));
    if (available) {
        ListFolder(form, index, root);
    } else {
        form.FolderList[index].ListItems().Clear();
        PopulateFileList(form, index, true);
    }
    form.FolderList[index].Tag.clear();
    PlaceFolderList(form, index);
    PlaceFilter(form, index);
    SetBoxxSplitter(form, index);
    PlaceFileList(form, index);
}

void RelistReturnedFolder(core::BaseForm& form, int index)
{
    const forms::Label* title = form.BoxxTitleText.find(index);
    if (title && title->Caption().endsWith(QLatin1String(core::NotAvailableText)) && IsListableFolder(title->Tag))
        ParsePath(form, title->Tag, index, false);
}

} // namespace boxes
