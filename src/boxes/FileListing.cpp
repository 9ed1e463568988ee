#include "boxes/Boxes.h"
#include "boxes/FolderBoxxLayout.h"
#include "boxes/ListIcons.h"
#include "boxes/ListingWait.h"

#include "boxes/BoxxContents.h"
#include "boxes/BoxxLists.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"
#include "core/NumberText.h"
#include "infobar/InfoBar.h"

#include "platform/FolderEntries.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QStringBuilder>

#include <optional>

namespace boxes {

namespace {

// Shell icons are fetched only for a few files: they are slow to come by.
constexpr int MaxIconListing = 10;
// The busy pointer while shell icons are fetched.
constexpr int BusyPointer = 11;
// CLIF's file search stops adding once its list holds more.
constexpr int MaxItemFindEntries = 20;

// The name patterns of a filter text: a few letters stand for the names that
// begin with them; a text ended by ";" is taken as typed. A pattern ending in
// "." and asterisks also takes names without a dot.
QStringList FilePatterns(const QString& text)
{
    const QString pattern = text.endsWith(u';') ? text + u'.' : text + u'*';
    QStringList patterns;
    for (const QString& part : pattern.split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        patterns << trimmed;
        static const QRegularExpression anyExtension(QStringLiteral("\\.\\*+$"));
        const QRegularExpressionMatch extension = anyExtension.match(trimmed);
        if (extension.hasMatch() && extension.capturedStart() > 0)
            patterns << trimmed.left(extension.capturedStart());
    }
    return patterns;
}

// The files of root that match the filter, hidden ones included; none for a
// root that is not an absolute folder here. A relative root is never read
// against the working folder.
QStringList FileNames(const QString& root, const QString& filter)
{
    if (!QDir::isAbsolutePath(root))
        return {};
    return platform::folderEntries(root, platform::EntryKind::NonFolders, FilePatterns(filter));
}

void PopulateFileListIcons(core::BaseForm& form, int lidx, const QString& root, const QStringList& names,
                           bool noPointer)
{
    if (!noPointer)
        core::SetPointer(form, BusyPointer);
    forms::ListView& list = form.FileList[lidx];
    forms::ImageList& images = form.FileImages[lidx];
    ResetListImages(list, images);
    form.ScratchK = 0;
    list.ColumnHeaders().item(1).setWidth(FullColumnWidth(list));
    for (const QString& name : names) {
        const QString path = QDir(root).filePath(name);
        images.ListImages().Add({}, ItemKeyPrefix(0, 0) + path, GetIconAndDrawToPix(form, path, 0));
        GetFileInfoAndAddToList(form, path, lidx, 0);
    }
    SizeListColumn(form, list);
    if (!noPointer)
        core::SetPointer(form, 0);
    if (form.ShowFiles.exists(lidx)) {
        PlaceShowFiles(form, lidx);
        if (form.ShowFiles[lidx].Visible() && form.FolderList[lidx].Visible())
            form.FolderList[lidx].SetFocus();
    }
}

void PopulateFileListPlain(core::BaseForm& form, int lidx, const QString& root, const QStringList& names)
{
    forms::ListView& list = form.FileList[lidx];
    forms::ImageList* images = form.FileImages.find(lidx);
    if (images) {
        ResetListImages(list, *images);
    } else {
        list.setSmallIcons(nullptr);
        list.ListItems().Clear();
    }
    RemoveColumns(list);
    list.ColumnHeaders().item(1).setWidth(FullColumnWidth(list));
    form.ScratchK = 0;
    const QDir folder(root);
    std::optional<FileTypeImages> types;
    if (images)
        types.emplace(form, *images);
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        GetFileInfoAndAddToListPlain(form, path, name, lidx, 0,
                                     types ? QVariant(types->imageOf(path, name)) : QVariant());
    }
    WidenScratchK(form, names);
    SizeListColumn(form, list);
}

// The files a folder box's list has picked. An entry's key tells its file
// whatever the listing that made it.
QSet<QString> PickedFiles(const core::BaseForm& form, const forms::ListView& list)
{
    const int kind = core::BoxxKindOf(form, list.Index());
    QSet<QString> files;
    for (const auto& item : list.ListItems())
        if (item->Selected())
            files.insert(ItemFromKey(item->Key(), kind));
    return files;
}

void PickAgain(const core::BaseForm& form, forms::ListView& list, const QSet<QString>& files)
{
    if (files.isEmpty())
        return;
    const int kind = core::BoxxKindOf(form, list.Index());
    for (const auto& item : list.ListItems())
        if (files.contains(ItemFromKey(item->Key(), kind)))
            item->setSelected(true);
}

} // namespace

void PopulateFileList(core::BaseForm& form, int lidx, bool noPointer)
{
    if (WaitsForItsPage(form, lidx, Listing::Files) || WaitsForTheRename(form, lidx, noPointer))
        return;
    const QString root = form.BoxxTitleText[lidx].Tag;
    if (form.os().files && form.os().files->isNotReady(root)) {
        StartNotReadyNotice(form, lidx);
        return;
    }
    // A folder box's files are renamed in place.
    form.FileList[lidx].setLabelEdit(forms::lvwAutomatic);
    const QStringList names = FileNames(root, form.Filter[lidx].Text());
    // The folder is listed again whenever it may have changed, also while
    // the user holds or drags its entries: the files still listed stay picked.
    const QSet<QString> picked = PickedFiles(form, form.FileList[lidx]);
    if (!names.isEmpty() && names.size() <= MaxIconListing && form.FileImages.exists(lidx))
        PopulateFileListIcons(form, lidx, root, names, noPointer);
    else
        PopulateFileListPlain(form, lidx, root, names);
    PickAgain(form, form.FileList[lidx], picked);
    form.FileList[lidx].Refresh();
    WatchListedFolders(form);
}

void GetFileInfoAndAddToList(core::BaseForm& form, const QString& fName, int lidx, int inItemOrBidx)
{
    const QString key = ItemKeyPrefix(inItemOrBidx, BoxxKindOf(form, lidx)) + fName;
    const QString text = form.os().files ? form.os().files->details(fName).displayName : QDir(fName).dirName();
    forms::ListItemCollection& items = form.FileList[lidx].ListItems();
    // The entry shows the image added for it last.
    const forms::ImageList* images = form.FileImages.find(lidx);
    const int count = images ? images->ListImages().Count() : 0;
    items.Add({}, key, text, {}, count > 0 ? QVariant(count) : QVariant());
    WidenScratchK(form, text);
}

// The listing widens ScratchK once for all the names it added: only the
// widest of them is measured.
void GetFileInfoAndAddToListPlain(core::BaseForm& form, const QString& fFname, const QString& fName, int lidx,
                                  int inBidx, const QVariant& smallIcon)
{
    if (inBidx == 0)
        inBidx = lidx;
    // Built at its size: a large folder's keys are most of its listing.
    const QString key = ItemKeyPrefix(inBidx, BoxxKindOf(form, lidx)) % fFname;
    form.FileList[lidx].ListItems().Add({}, key, fName, {}, smallIcon);
}

void PopulateItemLister(core::BaseForm& form, int lidx, bool)
{
    const QString root = form.BoxxTitleText[lidx].Tag;
    form.NewBoxxIdx = core::ValInt16(form.InfoTray.Tag);
    const int target = form.NewBoxxIdx;
    if (target < 1 || !form.FileList.exists(target))
        return;
    if (form.os().files && form.os().files->isNotReady(root))
        return;
    forms::ImageList* images = form.FileImages.find(target);
    for (const QString& name : FileNames(root, infobar::StripCLIFPrefix(form))) {
        const QString path = QDir(root).filePath(name);
        const int m = (images ? images->ListImages().Count() : 0) + 1;
        if (images)
            images->ListImages().Add({}, ItemKeyPrefix(m, 0) + path, GetIconAndDrawToPix(form, path, 0));
        GetFileInfoAndAddToList(form, path, target, m);
        if (form.FileList[target].ListItems().Count() > MaxItemFindEntries)
            return;
    }
}

} // namespace boxes
