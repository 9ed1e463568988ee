/*
 * Holds the rows, the selected row and the top row in its own fields and mirrors them into a
 * QListWidget while there is one. The program's changes go to the fields first and then to the
 * widget; the user's come back through two signals connected in createWidget. pushing_ is set
 * while the code writes to the widget, so that the signals this causes are not taken for the
 * user's. Without a widget the fields still work in full, and syncWidget fills a widget from them.
 */
#include "ListControl.h"

#include "NativePalette.h"
#include "RuntimeError.h"

#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

namespace forms {

ListControl::ListControl(Form& form, QString name, int index, ArrayBase* array)
    : Control(form, std::move(name), index, array)
{
    setBackColor(SystemColor(vbWindowBackground));
    setForeColor(SystemColor(vbWindowText));
}

QString ListControl::List(int index) const
{
    // Gives an empty text instead of an error, so asking for row -1 when nothing is selected is
    // fine.
    if (index < 0 || index >= ListCount())
        return {};
    return rows_[std::size_t(index)].text;
}

void ListControl::checkRow(int index) const
{
    if (index < 0 || index >= ListCount())
        throw RuntimeError::classic(errInvalidPropertyIndex);
}

void ListControl::setListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        throw RuntimeError::classic(errInvalidPropertyValue);
    if (index == listIndex_)
        return;
    // Stored and shown before Click is raised, so a handler reads the new row. Choosing the row
    // already selected raises nothing.
    listIndex_ = index;
    listIndexChanged();
    raise(&Handlers::Click);
}

bool ListControl::Selected(int index) const
{
    checkRow(index);
    return index == listIndex_;
}

void ListControl::setSelected(int index, bool selected)
{
    checkRow(index);
    if (selected)
        setListIndex(index);
    else if (index == listIndex_)
        setListIndex(-1);
}

void ListControl::setTopIndex(int index)
{
    // 0 is accepted for an empty list too, where it is the only valid value.
    if (index < 0 || (index >= ListCount() && index != 0))
        throw RuntimeError::classic(errInvalidPropertyValue);
    topIndex_ = index;
    topIndexChanged();
}

void ListControl::setSorted(bool sorted)
{
    sorted_ = sorted;
    if (!sorted_)
        return;
    // Whole rows move, so each keeps its data. Being stable, the sort leaves texts that differ
    // only in case in their previous order.
    std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
    });
    // The old positions no longer fit the sorted rows, so the selection is dropped, without a
    // Click.
    listIndex_ = -1;
    newIndex_ = -1;
    rowsReset();
}

int ListControl::sortedPosition(const QString& item) const
{
    // Finds the place after equal texts: adding "pear" to "apple", "Pear" gives 2. The search
    // relies on rows ordered by the same comparison as in setSorted.
    auto it = std::upper_bound(rows_.begin(), rows_.end(), item, [](const QString& text, const Row& row) {
        return QString::compare(text, row.text, Qt::CaseInsensitive) < 0;
    });
    return int(it - rows_.begin());
}

void ListControl::AddItem(const QString& item, std::optional<int> index)
{
    if (index && (*index < 0 || *index > ListCount()))
        throw RuntimeError::classic(errInvalidCall);
    // A given index wins over the sorted order. It may equal ListCount, which appends.
    const int at = index ? *index : sorted_ ? sortedPosition(item) : ListCount();
    rows_.insert(rows_.begin() + at, Row{item, 0});
    newIndex_ = at;
    // Keeps the same row selected: with row 2 selected, an insertion at 1 makes it 3. With no
    // selection, -1 is below any position and stays.
    if (listIndex_ >= at)
        ++listIndex_;
    rowInserted(at);
}

void ListControl::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount())
        throw RuntimeError::classic(errInvalidCall);
    rows_.erase(rows_.begin() + index);
    newIndex_ = -1;
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    // Removing the last of five rows while the top is 4 moves it to 3; an emptied list gets 0.
    topIndex_ = std::clamp(topIndex_, 0, std::max(0, ListCount() - 1));
    rowRemoved(index);
}

void ListControl::Clear()
{
    rows_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    topIndex_ = 0;
    rowsReset();
}

void ListControl::setList(int index, const QString& text)
{
    checkRow(index);
    rows_[std::size_t(index)].text = text;
    rowChanged(index);
}

int ListControl::ItemData(int index) const
{
    checkRow(index);
    return rows_[std::size_t(index)].data;
}

void ListControl::setItemData(int index, int value)
{
    checkRow(index);
    rows_[std::size_t(index)].data = value;
}

void ListControl::replaceRows(const QStringList& texts)
{
    rows_.clear();
    rows_.reserve(std::size_t(texts.size()));
    for (const QString& text : texts)
        rows_.push_back(Row{text, 0});
    listIndex_ = -1;
    newIndex_ = -1;
    topIndex_ = 0;
    rowsReset();
}

void ListControl::copyTemplate(const Control& source)
{
    Control::copyTemplate(source);
    // Only the sorted flag is copied, not the rows, and nothing is sorted here.
    if (const auto* list = dynamic_cast<const ListControl*>(&source))
        sorted_ = list->sorted_;
}

void ListControl::userPicked(int index)
{
    if (index == listIndex_)
        return;
    // The widget already shows this row, so only the field and the Click are left to do.
    listIndex_ = index;
    raise(&Handlers::Click);
}

// Neither checks the range nor raises Click, so the caller must pass -1 or an existing row.
void ListControl::storeListIndex(int index)
{
    listIndex_ = index;
    listIndexChanged();
}

QListWidget* ListControl::listWidget() const { return qobject_cast<QListWidget*>(widget_.data()); }

QWidget* ListControl::createWidget(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Scrolling by item makes the scroll bar's value a row number, which is why it can be
    // exchanged with topIndex_ directly.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(list, &QListWidget::currentRowChanged, list, [this](int row) {
        if (!pushing_)
            userPicked(row);
    });
    QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list, [this](int top) {
        if (!pushing_)
            topIndex_ = top;
    });
    return list;
}

void ListControl::syncWidget()
{
    QListWidget* list = listWidget();
    if (!list)
        return;
    applyNativeColors(*list, BackColor(), ForeColor());
    rowsReset();
}

void ListControl::rowInserted(int index)
{
    if (QListWidget* list = listWidget()) {
        pushing_ = true;
        list->insertItem(index, rows_[std::size_t(index)].text);
        pushing_ = false;
    }
}

void ListControl::rowRemoved(int index)
{
    if (QListWidget* list = listWidget()) {
        pushing_ = true;
        // takeItem hands the item over to the caller, who must delete it.
        delete list->takeItem(index);
        pushing_ = false;
        // Qt may have made a neighbouring row current while the signals were ignored, so the
        // stored selection is set again.
        listIndexChanged();
    }
}

void ListControl::rowChanged(int index)
{
    if (QListWidget* list = listWidget())
        list->item(index)->setText(rows_[std::size_t(index)].text);
}

void ListControl::rowsReset()
{
    QListWidget* list = listWidget();
    if (!list)
        return;
    pushing_ = true;
    list->clear();
    QStringList texts;
    texts.reserve(qsizetype(rows_.size()));
    for (const Row& row : rows_)
        texts << row.text;
    list->addItems(texts);
    pushing_ = false;
    // Refilling lost the widget's selection and scroll position, so both are restored from the
    // fields. The selection goes first, since making a row current can scroll the list. Both calls
    // clear pushing_ when they end, so they come after the refill.
    listIndexChanged();
    topIndexChanged();
}

void ListControl::listIndexChanged()
{
    QListWidget* list = listWidget();
    if (!list)
        return;
    pushing_ = true;
    if (listIndex_ < 0) {
        list->setCurrentRow(-1);
        list->clearSelection();
    } else {
        list->setCurrentRow(listIndex_);
    }
    pushing_ = false;
}

void ListControl::topIndexChanged()
{
    if (QListWidget* list = listWidget()) {
        pushing_ = true;
        // The scroll bar limits the value to its own range; topIndex_ keeps the requested row, as
        // the signal is ignored.
        list->verticalScrollBar()->setValue(topIndex_);
        pushing_ = false;
    }
}

} // namespace forms
