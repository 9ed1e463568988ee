/*
 * Keeps image lists in a map by index, which owns them, so indices may have gaps. Element 0 is
 * made at construction and cannot be unloaded, so load has a source to copy from. A reference or
 * pointer handed out stays valid while other elements come and go, and ends with its own element
 * or the array.
 */
#pragma once

#include "forms/ControlArray.h"
#include "forms/ImageList.h"
#include "forms/RuntimeError.h"

#include <map>
#include <memory>

namespace core {

// A control array of image lists: load(i) copies element 0's image size and
// mask, without its pictures. Image lists have no container, so they cannot
// live in a forms::ControlArray.
class ImageListArray {
public:
    ImageListArray(forms::Form& form, QString name) : form_(form), name_(std::move(name))
    {
        items_[0] = std::make_unique<forms::ImageList>(form_, name_, 0);
    }

    forms::ImageList& load(int index)
    {
        if (index <= 0 || index > forms::MaxArrayIndex)
            throw forms::RuntimeError::classic(forms::errNoSuchElement, QString::number(index));
        if (exists(index))
            throw forms::RuntimeError::classic(forms::errAlreadyLoaded);
        const forms::ImageList& source = *items_[0];
        auto element = std::make_unique<forms::ImageList>(form_, name_, index);
        // A source size of 0 is not passed on; the new element then keeps the size it was
        // constructed with.
        if (source.ImageWidth() > 0)
            element->setImageWidth(source.ImageWidth());
        if (source.ImageHeight() > 0)
            element->setImageHeight(source.ImageHeight());
        element->MaskColor = source.MaskColor;
        element->UseMaskColor = source.UseMaskColor;
        // Taken before the move, which leaves element null; the list itself does not change its
        // address.
        forms::ImageList& out = *element;
        items_[index] = std::move(element);
        return out;
    }

    void unload(int index)
    {
        if (index == 0 || !exists(index))
            throw forms::RuntimeError::classic(forms::errNoSuchElement, QString::number(index));
        items_.erase(index);
    }

    bool exists(int index) const { return items_.count(index) != 0; }
    forms::ImageList* find(int index) const
    {
        auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second.get();
    }
    // Raises for an absent index where find returns null; unlike std::map's own operator, it
    // creates nothing.
    forms::ImageList& operator[](int index) const
    {
        forms::ImageList* element = find(index);
        if (!element)
            throw forms::RuntimeError::classic(forms::errNoSuchElement, QString::number(index));
        return *element;
    }

private:
    forms::Form& form_;
    QString name_;
    std::map<int, std::unique_ptr<forms::ImageList>> items_;
};

} // namespace core
