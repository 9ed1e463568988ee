#pragma once

#include "Control.h"

#include <QStringList>
#include <optional>
#include <vector>

class QListWidget;

namespace forms {

// What list boxes, combo boxes and file list boxes share: rows with their
// ItemData, the selected row and the top row. The model is authoritative; a
// shown list mirrors it in a Qt list widget (combo boxes in their own), and a
// hidden list costs no widget at all.
class ListControl : public Control {
public:
    ListControl(Form& form, QString name, int index, ArrayBase* array);

    // The row's text; empty outside the list.
    QString List(int index) const;
    int ListCount() const { return int(rows_.size()); }
    // -1 when no row is selected. Setting it raises Click when it changes;
    // error 380 outside -1 to ListCount - 1.
    int ListIndex() const { return listIndex_; }
    void setListIndex(int index);
    // Single selection: selecting a row makes it the ListIndex. Error 381
    // outside the list.
    bool Selected(int index) const;
    void setSelected(int index, bool selected);
    // The first row in view; error 380 outside the list.
    int TopIndex() const { return topIndex_; }
    void setTopIndex(int index);

    bool nativeInput() const override { return true; }
    void copyTemplate(const Control& source) override;

protected:
    // The editing operations; list boxes and combo boxes make them public.
    //
    // Sorted lists keep their rows in case-insensitive ordinal order, never
    // locale collation: sort keys rely on blank < "-" < digit. An equal row
    // goes after the ones already there.
    bool Sorted() const { return sorted_; }
    void setSorted(bool sorted);
    // At index (0 to ListCount), or where the order puts it; error 5 for an
    // index outside.
    void AddItem(const QString& item, std::optional<int> index = {});
    // Error 5 outside the list.
    void RemoveItem(int index);
    void Clear();
    // Error 381 outside the list.
    void setList(int index, const QString& text);
    // The row most recently added; -1 after Clear or RemoveItem.
    int NewIndex() const { return newIndex_; }
    int ItemData(int index) const;
    void setItemData(int index, int value);

    // Replaces every row (file lists), keeping nothing selected.
    void replaceRows(const QStringList& texts);

    // The widget mirror. The defaults drive a QListWidget.
    QWidget* createWidget(QWidget* parent) override;
    void syncWidget() override;
    virtual void rowInserted(int index);
    virtual void rowRemoved(int index);
    virtual void rowChanged(int index);
    virtual void rowsReset();
    virtual void listIndexChanged();
    virtual void topIndexChanged();

    // The user picked a row in the widget (-1 for none): the model follows
    // and Click is raised.
    void userPicked(int index);
    // Moves the selection without Click (a combo box's text edited away
    // from its row, or a row chosen by prefix).
    void storeListIndex(int index);
    // Set while the model is pushed into the widget, so that the widget's
    // own signals are not taken for user input.
    bool pushing_ = false;

private:
    struct Row {
        QString text;
        int data = 0;
    };
    QListWidget* listWidget() const;
    void checkRow(int index) const;
    int sortedPosition(const QString& item) const;

    std::vector<Row> rows_;
    bool sorted_ = false;
    int listIndex_ = -1;
    int newIndex_ = -1;
    int topIndex_ = 0;
};

} // namespace forms
