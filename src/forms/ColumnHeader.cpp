/*
 * Keeps the columns of a list view and tells the view of every change made here: a new text or
 * width through columnChanged, and an added, removed or cleared column between
 * columnsAboutToChange and columnsChanged.
 */
#include "ColumnHeader.h"

#include "ListView.h"

namespace forms {

ColumnHeader::ColumnHeader(ListView& view, QString key, QString text, double width)
    : view_(view), key_(std::move(key)), text_(std::move(text)), width_(width)
{}

void ColumnHeader::setText(const QString& text)
{
    text_ = text;
    view_.columnChanged(*this);
}

void ColumnHeader::setWidth(double twips)
{
    width_ = twips;
    view_.columnChanged(*this);
}

ColumnHeader& ColumnHeaderCollection::Add(std::optional<int> index, const QString& key, const QString& text,
                                          std::optional<double> width)
{
    // The place is settled before the view hears of a change, so a failure here leaves no
    // announcement without its end.
    const std::size_t at = placeFor(index, key);
    view_.columnsAboutToChange();
    ColumnHeader& column = insertAt(at, std::make_unique<ColumnHeader>(view_, key, text, width.value_or(1440)));
    view_.columnsChanged();
    return column;
}

void ColumnHeaderCollection::Remove(int index)
{
    const std::size_t at = position(index);
    view_.columnsAboutToChange();
    takeAt(at);
    view_.columnsChanged();
}

// The key is turned into its index, and the other overload does the removal.
void ColumnHeaderCollection::Remove(const QString& key) { Remove(item(key).Index()); }

void ColumnHeaderCollection::Clear()
{
    view_.columnsAboutToChange();
    clearAll();
    view_.columnsChanged();
}

} // namespace forms
