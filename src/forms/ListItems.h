#pragma once

#include "KeyedList.h"
#include "ListItem.h"

namespace forms {

class ListView;

// ListItems of a list view: 1-based in display order, unique keys. A sorted
// list places each new entry by its sort key; otherwise it goes to index (or
// the end). A reference to an entry is valid until the entry is removed.
class ListItemCollection : public KeyedList<ListItem> {
public:
    explicit ListItemCollection(ListView& view) : view_(view) {}

    ListItem& Add(std::optional<int> index = {}, const QString& key = {}, const QString& text = {},
                  const QVariant& icon = {}, const QVariant& smallIcon = {});
    void Remove(int index);
    void Remove(const QString& key);
    void Clear();

    // The first entry whose text equals text, or with partial begins with it,
    // ignoring case.
    ListItem* FindItem(const QString& text, bool partial = false) const;

private:
    friend class ListItem;
    friend class ListView;

    void rekey(ListItem& item, const QString& key) { changeKey(item, key); }
    void removeAt(std::size_t at);
    // Orders the entries by the list's sort key and order (stable).
    void sort();
    std::size_t sortedPlace(const ListItem& item) const;
    bool before(const ListItem& a, const ListItem& b) const;

    ListView& view_;
    quint64 serials_ = 0;
};

} // namespace forms
