/*
 * Supplies the small pictures for the box lists and the shell icons painted on controls. Icons
 * come from the form's icon service, and where a list needs an image but none is found, a blank
 * one takes its place, so that image numbers stay in step. ResetListImages prepares a list whose
 * first image is the blank one, and FileTypeImages::imageOf builds on that order when it adds file
 * icons.
 */
#include "boxes/ListIcons.h"

#include "boxes/Boxes.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/FileExistence.h"
#include "core/TextHelpers.h"

#include "forms/App.h"
#include "forms/Pictures.h"

namespace boxes {

namespace {

constexpr int SmallIconPixels = 16;
constexpr int LargeIconPixels = 32;

// The shell icon numbers of the folder pictures, and of the Command Runner.
constexpr int FolderIconNumbers[] = {3, 35, 4};
constexpr int CommandRunnerIconNumber = 24;

// Gives a null image without an icon service, for a number out of range or for a missing icon; the
// callers decide what to show instead.
QImage ShellIconPicture(const core::BaseForm& form, int which, int pixels)
{
    if (!form.os().icons || which < 0 || which > MaxShellIconNumber)
        return {};
    const QIcon icon = form.os().icons->shellIcon(which);
    return icon.isNull() ? QImage() : icon.pixmap(pixels).toImage();
}

} // namespace

QImage BlankListImage()
{
    QImage blank = forms::newPicture(QSize(SmallIconPixels, SmallIconPixels));
    blank.fill(Qt::transparent);
    return blank;
}

QImage ListImageOf(const QImage& picture)
{
    if (picture.isNull())
        return BlankListImage();
    return forms::sizedPicture(picture, QSize(SmallIconPixels, SmallIconPixels));
}

// Prefers the small icon, falls back on the big one scaled down, and ends with the blank image if
// both are null.
QImage WindowListIcon(const QImage& small, const QImage& big) { return ListImageOf(small.isNull() ? big : small); }

QImage SquareListImage(const QColor& color)
{
    QImage square = forms::newPicture(QSize(SmallIconPixels, SmallIconPixels));
    square.fill(color);
    return square;
}

void ResetListImages(forms::ListView& list, forms::ImageList& images)
{
    // Detached first: images cannot be changed while a list shows them.
    list.setSmallIcons(nullptr);
    list.ListItems().Clear();
    images.ListImages().Clear();
    // Must be added first, because imageOf uses number 1 for files without an icon.
    images.ListImages().Add({}, QStringLiteral("blank"), BlankListImage());
    list.setSmallIcons(&images);
}

// The folder images are found by position: 1 to 3 are the shell pictures, 4 and 5 those of BoxIcon
// 1 and 2. A missing shell picture is replaced by a blank one, or the later ones would move up.
void LoadBoxxImageLists(core::BaseForm& form)
{
    forms::ListImageCollection& folders = form.FolderImages.ListImages();
    folders.Clear();
    for (int number : FolderIconNumbers) {
        const QImage picture = ShellIconPicture(form, number, SmallIconPixels);
        folders.Add({}, {}, picture.isNull() ? BlankListImage() : picture);
    }
    for (int box : {1, 2})
        folders.Add({}, {}, form.BoxIcon[box].Picture());
    const QString runnerKey = buttons::FancyKindIconKey(QStringLiteral("Command Runner"));
    forms::ListImageCollection& kinds = form.FancyImages.ListImages();
    // Removed first, so that a repeated call replaces the image instead of adding its key twice.
    if (kinds.find(runnerKey))
        kinds.Remove(runnerKey);
    const QImage runner = ShellIconPicture(form, CommandRunnerIconNumber, SmallIconPixels);
    kinds.Add({}, runnerKey, runner.isNull() ? BlankListImage() : runner);
}

void GetShellDLLIcon(core::BaseForm& form, forms::Surface& where, int which)
{
    // The size depends on the control's name: the ones listed get 32 pixels, others 16. The old
    // picture is cleared before the lookup, so a missing icon leaves the surface empty.
    static const QStringList largeTargets = {QStringLiteral("RecyclePic"), QStringLiteral("Printer"),
                                             QStringLiteral("Picture1"), QStringLiteral("ButtIcon")};
    const int pixels = largeTargets.contains(where.Name()) ? LargeIconPixels : SmallIconPixels;
    where.setPicture({});
    where.AutoRedraw = true;
    const QImage icon = ShellIconPicture(form, which, pixels);
    // At 15 twips to the pixel a small icon is painted 240 units wide.
    const double px = form.app().env().screen->TwipsPerPixelX();
    if (!icon.isNull())
        where.PaintPicture(icon, 0, 0, pixels * px, pixels * px);
    where.Refresh();
}

// Tries in turn the icon of an existing file, then a Fancy kind's image. For a web address, fName
// is first replaced by what GetWebPageIcon returns; it is a copy, so the caller's text stays as it
// was.
QImage GetIconAndDrawToPix(core::BaseForm& form, QString fName, int Index)
{
    if (core::IsURL(fName))
        fName = buttons::GetWebPageIcon(form, fName, false, Index);
    if (form.os().files && form.os().icons && core::DoesFileReallyExist(*form.os().files, fName)) {
        const QIcon icon = form.os().icons->fileIcon(fName);
        if (!icon.isNull())
            return icon.pixmap(SmallIconPixels).toImage();
    }
    if (IsFancyName(fName))
        if (const forms::ListImage* kind = form.FancyImages.ListImages().find(buttons::FancyKindIconKey(fName)))
            return kind->Picture();
    // Anything else shows blank, never the icon drawn before it.
    return BlankListImage();
}

// Returns the image number for a file, adding its icon to the list at most once. The first file of
// an ending settles the image for all that follow, so the icon service is asked once per ending.
// The stored numbers hold only while images_ is not cleared.
int FileTypeImages::imageOf(const QString& path, const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // "Photo.JPG" gives ".jpg". A name without a dot, or with its only dot in front, has no ending
    // and is looked up anew each time.
    const QString ending = dot > 0 ? name.mid(dot).toCaseFolded() : QString();
    if (!ending.isEmpty())
        if (const auto known = byEnding_.constFind(ending); known != byEnding_.constEnd())
            return *known;
    const QIcon icon = form_.os().icons ? form_.os().icons->fileIcon(path) : QIcon();
    // The blank image, first of the list, stands in for a file with no icon.
    int& image = byIcon_[icon.isNull() ? 0 : icon.cacheKey()];
    // A new entry in the map starts at 0, which is no valid number as images count from 1. Endings
    // that share an icon meet here and share its image.
    if (image == 0) {
        image = 1;
        if (!icon.isNull()) {
            images_.ListImages().Add({}, {}, icon.pixmap(SmallIconPixels).toImage());
            image = images_.ListImages().Count();
        }
    }
    if (!ending.isEmpty())
        byEnding_.insert(ending, image);
    return image;
}

} // namespace boxes
