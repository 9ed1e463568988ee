#include "ListItem.h"

#include "ListView.h"

namespace forms {

ListItem::ListItem(ListView& view, QString key, QString text, QVariant icon, QVariant smallIcon)
    : view_(view), key_(std::move(key)), text_(std::move(text)), icon_(std::move(icon)),
      smallIcon_(std::move(smallIcon))
{}

void ListItem::setText(const QString& text)
{
    text_ = text;
    changed();
}

void ListItem::setKey(const QString& key) { view_.ListItems().rekey(*this, key); }

QString ListItem::SubItems(int i) const
{
    if (i < 1 || i >= view_.ColumnHeaders().Count())
        throw RuntimeError::classic(errInvalidPropertyValue);
    return i <= subItems_.size() ? subItems_[i - 1] : QString();
}

void ListItem::setSubItems(int i, const QString& text)
{
    if (i < 1 || i >= view_.ColumnHeaders().Count())
        throw RuntimeError::classic(errInvalidPropertyValue);
    while (subItems_.size() < i)
        subItems_.append(QString());
    subItems_[i - 1] = text;
    changed();
}

void ListItem::setSelected(bool selected) { view_.selectItem(*this, selected); }

void ListItem::setIcon(const QVariant& image) { icon_ = image; }

void ListItem::setSmallIcon(const QVariant& image)
{
    smallIcon_ = image;
    changed();
}

void ListItem::setGhosted(bool ghosted)
{
    ghosted_ = ghosted;
    changed();
}

void ListItem::EnsureVisible() { view_.ensureVisible(*this); }

void ListItem::changed() { view_.itemChanged(*this); }

} // namespace forms
