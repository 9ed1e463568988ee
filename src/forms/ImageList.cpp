/*
 * Keeps pictures at one common size, which is either set beforehand or taken from the first
 * picture added. The size setters refuse changes once images exist, so stored pictures never
 * disagree with it.
 */
#include "ImageList.h"

#include "Pictures.h"

namespace forms {

ListImage& ListImageCollection::Add(std::optional<int> index, const QString& key, const QImage& picture)
{
    if (picture.isNull())
        throw RuntimeError::classic(errInvalidCall, QStringLiteral("no picture"));
    // Found before the size is fixed, so a throw here leaves the size untouched.
    const std::size_t at = placeFor(index, key);
    // Sizes are logical pixels; a picture keeps its device pixel ratio.
    if (owner_.imageWidth_ == 0 || owner_.imageHeight_ == 0) {
        // One missing side replaces both: width 32 with height 0 becomes 16 by 16 after a 16 by 16
        // picture.
        owner_.imageWidth_ = pictureSize(picture).width();
        owner_.imageHeight_ = pictureSize(picture).height();
    }
    QImage sized = sizedPicture(picture, QSize(owner_.imageWidth_, owner_.imageHeight_));
    return insertAt(at, std::make_unique<ListImage>(owner_, key, std::move(sized)));
}

void ListImageCollection::Remove(int index) { takeAt(position(index)); }

// Index() counts from 1, takeAt from 0.
void ListImageCollection::Remove(const QString& key) { takeAt(std::size_t(item(key).Index() - 1)); }

// self_ owns only a pointer to the list, so weak handles expire with it.
ImageList::ImageList(Form& form, QString name, int index, ArrayBase* array)
    : Object(&form, std::move(name), index, array), self_(std::make_shared<ImageList*>(this))
{}

ImageList::~ImageList() = default;

void ImageList::setImageWidth(int pixels)
{
    if (images_.Count() > 0 || pixels < 0)
        throw RuntimeError::classic(errInvalidPropertyValue);
    imageWidth_ = pixels;
}

void ImageList::setImageHeight(int pixels)
{
    if (images_.Count() > 0 || pixels < 0)
        throw RuntimeError::classic(errInvalidPropertyValue);
    imageHeight_ = pixels;
}

} // namespace forms
