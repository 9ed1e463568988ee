/*
 * Prepares the drag of a list's selected entries, inside the program and out of it. SetDragIcons
 * paints up to three entry icons into one picture, hands it to the list, reports the count and
 * starts the drag. ListDragOut supplies the handler that fills the data object with paths when the
 * drag is offered to other programs.
 */
#include "boxes/ListEntryDrag.h"

#include "boxes/Boxes.h"
#include "boxes/ItemOperations.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/FileExistence.h"
#include "infobar/InfoBar.h"

#include "forms/DataObject.h"
#include "forms/ImageList.h"
#include "forms/InputRouter.h"
#include "forms/ListView.h"
#include "forms/Pictures.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <vector>

namespace boxes {

namespace {

constexpr int PicturePixels = 32;
constexpr int IconPixels = 16;

// The picture of one selected entry: a folder box's entries (and Fancy kinds
// found by CLIF) show their item's own icon, others the image stored under
// the entry's key.
QImage EntryIcon(core::BaseForm& form, const forms::ListView& list, const forms::ImageList& images,
                 const forms::ListItem& entry)
{
    // The first case reads the item out of the entry's key and fetches its icon; the second treats
    // the key as the name of a stored image and gives a null image if there is none.
    const int lidx = list.Index();
    const int kind = core::BoxxKindOf(form, lidx);
    if (core::IsFolderBoxx(form, lidx) || (core::IsItemFindBoxx(form, lidx) && infobar::IsCLIFFancyMode(form)))
        return GetIconAndDrawToPix(form, ItemFromKey(entry.Key(), kind), 0);
    const forms::ListImage* image = images.ListImages().find(entry.Key());
    return image ? image->ExtractIcon() : QImage();
}

void DrawIcon(QPainter& painter, const QImage& icon, int x, int y)
{
    if (!icon.isNull())
        painter.drawImage(QRect(x, y, IconPixels, IconPixels), icon);
}

} // namespace

// The unit brings its own leading space: 1 with " file" gives "1 file", 2 gives "2 files", and 0
// also takes the "s".
QString PluralizeCount(double n, const QString& unit)
{
    return QString::number(n) + unit + (n == 1 ? QString() : QStringLiteral("s"));
}

void SetDragIcons(core::BaseForm& form, forms::ListView& itemList, const forms::ImageList& imageList)
{
    std::vector<const forms::ListItem*> selected;
    for (const auto& entry : itemList.ListItems())
        if (entry->Selected())
            selected.push_back(entry.get());
    const int n = int(selected.size());
    // Compares addresses, so only the form's own FolderImages counts as the folder list, not a
    // copy with the same images.
    const bool folders = &imageList == &form.FolderImages;

    QImage picture = forms::newPicture(QSize(PicturePixels, PicturePixels));
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is passed on.
        QPainter painter(&picture);
        const auto draw = [&](int line, int x, int y) {
            if (folders) {
                if (imageList.ListImages().Count() > 0)
                    DrawIcon(painter, imageList.ListImages().item(1).ExtractIcon(), x, y);
            } else if (line < n) {
                DrawIcon(painter, EntryIcon(form, itemList, imageList, *selected[std::size_t(line)]), x, y);
            }
        };
        // Two entries lie one above the other. Of five, entries 0 and 4 do, and entry 2 lies half
        // over both, 4 pixels to the left.
        draw(0, 4, 0);
        if (n == 2)
            draw(1, 4, 16);
        if (n > 2) {
            draw(n - 1, 4, 16);
            // Drawn last, so that it lies on top of the other two.
            draw(n / 2, 0, 8);
        }
    }
    itemList.setDragIcon(picture);
    infobar::SetMainTitle(form, QStringLiteral("Dragging %1 %2.").arg(n).arg(n == 1 ? "item" : "items"));
    itemList.Drag();
}

// The handler keeps a reference to the form, so the form must outlive it.
forms::Handlers::StartDrag ListDragOut(core::BaseForm& form)
{
    return [&form](forms::Control& list, forms::DataObject& Data, int& AllowedEffects) {
        const int lidx = list.Index();
        // Stays empty for lists that have no files to offer, and the drag then carries none.
        QString paths;
        if (list.Name() == u"FileList")
            paths = SelectedFiles(form, lidx);
        else if (core::IsFolderBoxx(form, lidx) && !core::IsSpecialBoxx(form, lidx))
            paths = SelectedFolders(form, lidx);
        // The paths come as one text parted by null characters. Entries that are not absolute
        // paths of existing files are dropped, which keeps out web addresses.
        for (const QString& path : paths.split(QChar(0), Qt::SkipEmptyParts))
            if (QFileInfo(path).isAbsolute() && core::DoesFileReallyExist(*form.os().files, path))
                Data.AddFile(path);
        AllowedEffects = forms::vbDropEffectCopy | forms::vbDropEffectLink;
    };
}

} // namespace boxes
