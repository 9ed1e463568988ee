/*
 * Holds one entry's own state and passes what concerns the whole list, such as selection, keys and
 * scrolling, to the view. Setters that alter the shown row store the value first and then call
 * changed(), so that the view reads the new one.
 */
#include "ListItem.h"

#include "ListView.h"

namespace forms {

ListItem::ListItem(ListView& view, QString key, QString text, QVariant icon, QVariant smallIcon)
    : view_(view), key_(std::move(key)), text_(std::move(text)), smallIcon_(std::move(smallIcon))
{
    if (icon.isValid())
        rare().icon = std::move(icon);
}

ListItem::Rare& ListItem::rare()
{
    if (!rare_)
        rare_ = std::make_unique<Rare>();
    return *rare_;
}

void ListItem::setText(const QString& text)
{
    text_ = text;
    changed();
}

void ListItem::setKey(const QString& key) { view_.ListItems().rekey(*this, key); }

QString ListItem::SubItems(int i) const
{
    // Column 0 shows Text, so with three columns i may be 1 or 2.
    if (i < 1 || i >= view_.ColumnHeaders().Count())
        throw RuntimeError::classic(errInvalidPropertyValue);
    // A sub-item that was never set reads as empty and allocates nothing.
    return rare_ && i <= rare_->subItems.size() ? rare_->subItems[i - 1] : QString();
}

void ListItem::setSubItems(int i, const QString& text)
{
    if (i < 1 || i >= view_.ColumnHeaders().Count())
        throw RuntimeError::classic(errInvalidPropertyValue);
    QStringList& subItems = rare().subItems;
    // Fills the gap: setting sub-item 3 first leaves empty strings for 1 and 2.
    while (subItems.size() < i)
        subItems.append(QString());
    subItems[i - 1] = text;
    changed();
}

void ListItem::setSelected(bool selected) { view_.selectItem(*this, selected); }

const QVariant& ListItem::Icon() const
{
    static const QVariant none;
    return rare_ ? rare_->icon : none;
}

void ListItem::setIcon(const QVariant& image) { rare().icon = image; }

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
