#pragma once

#include "KeyedList.h"
#include "ListImage.h"
#include "Object.h"
#include "Units.h"

#include <memory>

namespace forms {

class ImageList;

// ListImages: 1-based and keyed.
class ListImageCollection : public KeyedList<ListImage> {
public:
    explicit ListImageCollection(ImageList& owner) : owner_(owner) {}

    // The first picture fixes the list's image size when none is set; later
    // pictures are scaled to it.
    ListImage& Add(std::optional<int> index, const QString& key, const QImage& picture);
    void Remove(int index);
    void Remove(const QString& key);
    void Clear() { clearAll(); }

private:
    ImageList& owner_;
};

// An image list (not a control: it has no window). Drawing masks MaskColor
// out when UseMaskColor is set.
class ImageList : public Object {
public:
    ImageList(Form& form, QString name, int index = -1, ArrayBase* array = nullptr);
    ~ImageList() override;

    ListImageCollection& ListImages() { return images_; }
    const ListImageCollection& ListImages() const { return images_; }

    // 0 until set or until the first image is added; error 380 while the
    // list holds images.
    int ImageWidth() const { return imageWidth_; }
    int ImageHeight() const { return imageHeight_; }
    void setImageWidth(int pixels);
    void setImageHeight(int pixels);

    OleColor MaskColor = RGB(0xC0, 0xC0, 0xC0);
    bool UseMaskColor = true;

    // A weak handle for the lists that show this image list.
    std::weak_ptr<ImageList*> handle() const { return self_; }

private:
    friend class ListImageCollection;

    ListImageCollection images_{*this};
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    std::shared_ptr<ImageList*> self_;
};

} // namespace forms
