#pragma once

#include "KeyedList.h"

namespace forms {

class ListView;

// A column of a report view; Width in twips.
class ColumnHeader {
public:
    ColumnHeader(ListView& view, QString key, QString text, double width);

    int Index() const { return index_; }
    const QString& Key() const { return key_; }
    QString Tag;
    const QString& Text() const { return text_; }
    void setText(const QString& text);
    double Width() const { return width_; }
    // Negative widths show as 0.
    void setWidth(double twips);

private:
    template <class T>
    friend class KeyedList;
    friend class ListView;

    ListView& view_;
    QString key_;
    int index_ = 0;
    QString text_;
    double width_;
};

// ColumnHeaders: 1-based, keyed.
class ColumnHeaderCollection : public KeyedList<ColumnHeader> {
public:
    explicit ColumnHeaderCollection(ListView& view) : view_(view) {}

    // Without a width the column is 1440 twips wide.
    ColumnHeader& Add(std::optional<int> index = {}, const QString& key = {}, const QString& text = {},
                      std::optional<double> width = {});
    void Remove(int index);
    void Remove(const QString& key);
    void Clear();

private:
    ListView& view_;
};

} // namespace forms
