#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace forms {

class ListView;
template <class T>
class KeyedList;

// An entry of a list view. Icon and SmallIcon name an image of the bound
// image list by 1-based index or by key.
class ListItem {
public:
    ListItem(ListView& view, QString key, QString text, QVariant icon, QVariant smallIcon);

    ListView& listView() const { return view_; }
    // 1-based position in display order.
    int Index() const { return index_; }

    const QString& Text() const { return text_; }
    void setText(const QString& text);
    const QString& Key() const { return key_; }
    // Error 35602 when another entry has the key.
    void setKey(const QString& key);
    QString Tag;

    // The text of column i + 1; i runs from 1 to the column count less one
    // (error 380 outside).
    QString SubItems(int i) const;
    void setSubItems(int i, const QString& text);

    bool Selected() const { return selected_; }
    // In a single-selection list, selecting an entry deselects the others.
    void setSelected(bool selected);

    const QVariant& Icon() const;
    void setIcon(const QVariant& image);
    const QVariant& SmallIcon() const { return smallIcon_; }
    void setSmallIcon(const QVariant& image);

    bool Ghosted() const { return ghosted_; }
    void setGhosted(bool ghosted);

    // Scrolls the list so that the entry shows.
    void EnsureVisible();

private:
    template <class T>
    friend class KeyedList;
    friend class ListView;
    friend class ListItemCollection;

    void changed();

    // What entries of a folder listing never have: held apart, made on first
    // use.
    struct Rare {
        QStringList subItems;
        QVariant icon;
    };
    Rare& rare();

    // Ordered so that a list of a hundred thousand entries wastes no padding.
    ListView& view_;
    QString key_;
    QString text_;
    std::unique_ptr<Rare> rare_;
    QVariant smallIcon_;
    quint64 serial_ = 0; // never reused, unlike addresses
    int index_ = 0;
    bool selected_ = false;
    bool ghosted_ = false;
};

} // namespace forms
