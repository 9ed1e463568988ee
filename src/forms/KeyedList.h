#pragma once

#include "RuntimeError.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace forms {

// The classic 1-based collection with optional unique keys, shared by the
// list items, column headers and list images. T keeps its own position
// (index_) and key (key_); an empty key means none.
template <class T>
class KeyedList {
public:
    int Count() const { return int(items_.size()); }
    // Error 35600 outside 1 to Count.
    T& item(int index) const { return *items_[std::size_t(position(index))]; }
    // Error 35601 for an unknown key.
    T& item(const QString& key) const
    {
        T* found = find(key);
        if (!found)
            throw RuntimeError::classic(errElementNotFound, key);
        return *found;
    }
    T* find(const QString& key) const { return keys_.value(key, nullptr); }
    bool contains(const T* element) const
    {
        return std::any_of(items_.begin(), items_.end(), [element](const auto& e) { return e.get() == element; });
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

protected:
    KeyedList() = default;
    KeyedList(const KeyedList&) = delete;
    KeyedList& operator=(const KeyedList&) = delete;

    // The 0-based place of a new element at 1-based index (appended when
    // absent); error 35600 outside 1 to Count + 1, 35602 for a taken key.
    std::size_t placeFor(std::optional<int> index, const QString& key) const
    {
        if (!key.isEmpty() && keys_.contains(key))
            throw RuntimeError::classic(errKeyNotUnique, key);
        if (!index)
            return items_.size();
        if (*index < 1 || *index > Count() + 1)
            throw RuntimeError::classic(errIndexOutOfBounds);
        return std::size_t(*index - 1);
    }
    std::size_t position(int index) const
    {
        if (index < 1 || index > Count())
            throw RuntimeError::classic(errIndexOutOfBounds);
        return std::size_t(index - 1);
    }
    T& insertAt(std::size_t at, std::unique_ptr<T> element)
    {
        T& e = *element;
        if (!e.key_.isEmpty())
            keys_.insert(e.key_, &e);
        items_.insert(items_.begin() + std::ptrdiff_t(at), std::move(element));
        renumber(at);
        return e;
    }
    std::unique_ptr<T> takeAt(std::size_t at)
    {
        std::unique_ptr<T> element = std::move(items_[at]);
        items_.erase(items_.begin() + std::ptrdiff_t(at));
        if (!element->key_.isEmpty())
            keys_.remove(element->key_);
        renumber(at);
        return element;
    }
    // Error 35602 when another element has the key.
    void changeKey(T& element, const QString& key)
    {
        if (key == element.key_)
            return;
        if (!key.isEmpty() && keys_.contains(key))
            throw RuntimeError::classic(errKeyNotUnique, key);
        if (!element.key_.isEmpty())
            keys_.remove(element.key_);
        element.key_ = key;
        if (!key.isEmpty())
            keys_.insert(key, &element);
    }
    void clearAll()
    {
        keys_.clear();
        items_.clear();
    }
    void renumber(std::size_t from = 0)
    {
        for (std::size_t i = from; i < items_.size(); ++i)
            items_[i]->index_ = int(i + 1);
    }

    std::vector<std::unique_ptr<T>> items_;
    QHash<QString, T*> keys_;
};

} // namespace forms
