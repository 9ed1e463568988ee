/*
 * Adds, removes, finds and sorts a list view's entries. Each change of shape runs between a pair
 * of view calls, one before items_ changes and one after, so that the Qt model stays in step.
 * sort() has no such pair of its own: its caller must supply it.
 */
#include "ListItems.h"

#include "ListView.h"

#include "names/NameOrder.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace forms {

ListItem& ListItemCollection::Add(std::optional<int> index, const QString& key, const QString& text,
                                  const QVariant& icon, const QVariant& smallIcon)
{
    std::size_t at = placeFor(index, key);
    auto item = std::make_unique<ListItem>(view_, key, text, icon, smallIcon);
    item->serial_ = ++serials_;
    // A sorted list overrides the place worked out from index.
    if (view_.Sorted())
        at = sortedPlace(*item);
    view_.rowsAboutToInsert(int(at));
    ListItem& added = insertAt(at, std::move(item));
    view_.rowsInserted();
    return added;
}

void ListItemCollection::Remove(int index) { removeAt(position(index)); }

void ListItemCollection::Remove(const QString& key) { removeAt(std::size_t(item(key).Index() - 1)); }

void ListItemCollection::removeAt(std::size_t at)
{
    view_.rowsAboutToRemove(int(at), *items_[at]);
    // The entry lives on in gone until the view has finished the removal.
    auto gone = takeAt(at);
    view_.rowsRemoved();
}

void ListItemCollection::Clear()
{
    view_.rowsAboutToReset();
    clearAll();
    view_.rowsReset();
}

ListItem* ListItemCollection::FindItem(const QString& text, bool partial) const
{
    for (const auto& item : items_) {
        const bool match = partial ? item->Text().startsWith(text, Qt::CaseInsensitive)
                                   : item->Text().compare(text, Qt::CaseInsensitive) == 0;
        if (match)
            return item.get();
    }
    return nullptr;
}

namespace {

QString sortText(const ListItem& item, int column)
{
    if (column <= 0)
        return item.Text();
    // A sort key past the last column counts as empty text, where SubItems would throw.
    return column <= item.listView().ColumnHeaders().Count() - 1 ? item.SubItems(column) : QString();
}

} // namespace

bool ListItemCollection::before(const ListItem& a, const ListItem& b) const
{
    const int c = names::collateNames(sortText(a, view_.SortKey()), sortText(b, view_.SortKey()));
    // Equal entries are before each other in neither direction, as the binary search requires.
    return view_.SortOrder() == lvwDescending ? c > 0 : c < 0;
}

std::size_t ListItemCollection::sortedPlace(const ListItem& item) const
{
    // The upper bound puts a new entry after its equals.
    const auto it = std::upper_bound(items_.begin(), items_.end(), &item,
                                     [this](const ListItem* x, const auto& y) { return before(*x, *y); });
    return std::size_t(it - items_.begin());
}

void ListItemCollection::sort()
{
    // Each entry's place is worked out once, not at each of its comparisons.
    std::vector<std::pair<names::NameKey, std::unique_ptr<ListItem>>> keyed;
    keyed.reserve(items_.size());
    // This leaves null pointers in items_ until the last loop refills it, so nothing may read the
    // entries in between.
    for (auto& item : items_)
        keyed.emplace_back(names::NameKey(sortText(*item, view_.SortKey())), std::move(item));
    const bool descending = view_.SortOrder() == lvwDescending;
    // Descending swaps the operands instead of reversing the result, so equal entries keep their
    // earlier order both ways.
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
        return (descending ? b.first.collate(a.first) : a.first.collate(b.first)) < 0;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        items_[i] = std::move(keyed[i].second);
    renumber();
}

} // namespace forms
