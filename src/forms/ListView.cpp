/*
 * Keeps entries, columns, selection, current entry and scroll position itself and mirrors them
 * into a Qt widget when there is one. Changes made by code reach the widget through the model
 * notices and the push functions; the user's come back through selectionFromWidget,
 * currentFromWidget and columnResizedByUser. While pushing_ is set, those three ignore the widget,
 * so the list's own changes are not taken for input. A label edit ends in two steps:
 * commitLabelEdit queues the new text, and the event raised later decides whether the entry takes
 * it.
 */
#include "ListView.h"

#include "App.h"
#include "ImageList.h"
#include "ListViewWidget.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <cmath>
#include <utility>

namespace forms {

ListView::ListView(Form& form, QString name, int index, ArrayBase* array) : Control(form, std::move(name), index, array)
{
    setBackColor(SystemColor(vbWindowBackground));
    setForeColor(SystemColor(vbWindowText));
}

ListView::~ListView()
{
    // The model goes before the widget: cut the widget loose first.
    if (ListViewWidget* w = view())
        w->detach();
}

// Null while there is no widget; callers then work on the stored state alone.
ListViewWidget* ListView::view() const { return qobject_cast<ListViewWidget*>(widget_.data()); }

void ListView::teardown()
{
    if (ListViewWidget* w = view()) {
        // An editor gone with its widget has ended all the same.
        if (w->editing())
            labelEditClosed();
        w->detach();
    }
    Control::teardown();
}

QWidget* ListView::createWidget(QWidget* parent)
{
    auto* w = new ListViewWidget(*this, parent);
    // Stored before the columns are pushed, because pushColumns finds the widget through view()
    // and would otherwise do nothing.
    widget_ = w;
    pushColumns();
    // Carries over the scroll position kept while there was no widget. Row 0 needs no scrolling.
    if (topRow_ > 0 && topRow_ < items_.Count())
        w->scrollTo(model_.index(topRow_, 0), QAbstractItemView::PositionAtTop);
    return w;
}

void ListView::syncWidget()
{
    ListViewWidget* w = view();
    if (!w)
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, toQColor(BackColor()));
    pal.setColor(QPalette::Text, toQColor(ForeColor()));
    w->setPalette(pal);
    w->hideSelection = hideSelection_;
    w->viewport()->update();
    w->setSelectionMode(multiSelect_ ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // Manual mode turns off the gestures that open an editor; StartLabelEdit does not depend on
    // them.
    w->setEditTriggers(labelEdit_ == lvwAutomatic
                           ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                           : QAbstractItemView::NoEditTriggers);
    pushSelection();
    pushCurrent();
}

void ListView::copyTemplate(const Control& source)
{
    Control::copyTemplate(source);
    // A source of another kind gives only what the base class copies. From a list view come
    // settings and columns, but no entries.
    const auto* t = dynamic_cast<const ListView*>(&source);
    if (!t)
        return;
    View = t->View;
    sorted_ = t->sorted_;
    sortKey_ = t->sortKey_;
    sortOrder_ = t->sortOrder_;
    multiSelect_ = t->multiSelect_;
    hideSelection_ = t->hideSelection_;
    labelEdit_ = t->labelEdit_;
    smallIcons_ = t->smallIcons_;
    icons_ = t->icons_;
    for (const auto& c : t->columns_)
        columns_.Add({}, c->Key(), c->Text(), c->Width()).Tag = c->Tag;
}

void ListView::setSorted(bool sorted)
{
    sorted_ = sorted;
    resort();
}

void ListView::setSortKey(int column)
{
    // There is no upper limit. Key 0 sorts by Text and 1 by the first sub-item; a key past the
    // last column makes all entries equal and so leaves their order alone.
    if (column < 0)
        throw RuntimeError::classic(errInvalidPropertyValue);
    sortKey_ = column;
    resort();
}

void ListView::setSortOrder(int order)
{
    if (order != lvwAscending && order != lvwDescending)
        throw RuntimeError::classic(errInvalidPropertyValue);
    sortOrder_ = order;
    resort();
}

void ListView::resort()
{
    // A key or order set on an unsorted list is only remembered. Turning sorting off leaves the
    // rows where the last sort put them.
    if (!sorted_)
        return;
    rowsAboutToReset();
    items_.sort();
    rowsReset();
}

void ListView::setMultiSelect(bool multi)
{
    multiSelect_ = multi;
    syncWidget();
}

void ListView::setHideSelection(bool hide)
{
    hideSelection_ = hide;
    syncWidget();
}

void ListView::setLabelEdit(int mode)
{
    if (mode != lvwAutomatic && mode != lvwManual)
        throw RuntimeError::classic(errInvalidPropertyValue);
    labelEdit_ = mode;
    syncWidget();
}

bool ListView::LabelEditing() const
{
    const ListViewWidget* w = view();
    return w && w->editing();
}

// Holds a single job: a second call replaces one that has not been queued yet.
void ListView::whenLabelEditEnds(std::function<void()> job) { whenEditEnds_ = std::move(job); }

void ListView::labelEditClosed()
{
    if (!whenEditEnds_)
        return;
    // Queued behind the AfterLabelEdit the closing has queued.
    QMetaObject::invokeMethod(
        &model_, [this, job = std::exchange(whenEditEnds_, {})] { app().handle(job); }, Qt::QueuedConnection);
}

void ListView::StartLabelEdit()
{
    ListItem* item = SelectedItem();
    ListViewWidget* w = view();
    if (!item || !w || !isShowing())
        return;
    w->startLabelEdit(model_.index(item->Index() - 1, 0));
}

// Asks the style for the width of an entry showing one letter and takes the letter's width away,
// which leaves padding and any icon. An entry 30 pixels wide around a letter of 10.4 gives 30 - 11
// = 19 pixels, returned in twips. Without a widget the application's style answers.
double ListView::EntryMargin() const
{
    // What the style needs for an entry, less its text.
    const QFont qfont = font().qfont();
    QStyleOptionViewItem option;
    option.font = qfont;
    option.fontMetrics = QFontMetrics(qfont);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("W");
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationPosition = QStyleOptionViewItem::Left;
    const ListViewWidget* w = view();
    const QStyle* style = w ? w->style() : QApplication::style();
    if (SmallIcons()) {
        const int icon = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, w);
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = QSize(icon, icon);
    }
    const int entry = style->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), w).width();
    return pixelsToTwips(entry - std::ceil(QFontMetricsF(qfont).horizontalAdvance(option.text)));
}

ListItem* ListView::SelectedItem() const
{
    // With several entries selected, the current one wins; failing that, the first in display
    // order.
    if (current_ && current_->Selected())
        return current_;
    for (const auto& item : items_)
        if (item->Selected())
            return item.get();
    return nullptr;
}

void ListView::setSelectedItem(ListItem* item)
{
    if (!item) {
        for (const auto& each : items_)
            each->selected_ = false;
        current_ = nullptr;
        pushSelection();
        return;
    }
    if (!items_.contains(item))
        throw RuntimeError::classic(errInvalidPropertyValue);
    // In a multiple-selection list this adds to the selection, since selectItem clears the others
    // only in single selection.
    current_ = item;
    selectItem(*item, true);
    pushCurrent();
}

void ListView::selectItem(ListItem& item, bool selected)
{
    const bool exclusive = selected && !multiSelect_;
    if (exclusive)
        for (const auto& each : items_)
            each->selected_ = false;
    // The flag is set even without a widget; syncWidget pushes it once there is one.
    item.selected_ = selected;
    ListViewWidget* w = view();
    if (!w || columns_.Count() == 0)
        return;
    // Only this row changes in the view, so selecting every entry in turn
    // stays linear.
    const int row = item.Index() - 1;
    const QItemSelection rowRange(model_.index(row, 0), model_.index(row, columns_.Count() - 1));
    // The former value is put back afterwards instead of false, so a push made inside another does
    // not end the outer one's protection.
    const bool was = std::exchange(pushing_, true);
    w->selectionModel()->select(rowRange, exclusive  ? QItemSelectionModel::ClearAndSelect
                                          : selected ? QItemSelectionModel::Select
                                                     : QItemSelectionModel::Deselect);
    pushing_ = was;
}

void ListView::setDropHighlight(ListItem* item)
{
    if (item && !items_.contains(item))
        throw RuntimeError::classic(errInvalidPropertyValue);
    ListItem* old = dropHighlight_;
    // Changed before either row is announced, so that the old row is redrawn without the
    // highlight.
    dropHighlight_ = item;
    if (old)
        model_.rowChanged(old->Index() - 1);
    if (item)
        model_.rowChanged(item->Index() - 1);
}

int ListView::visibleRows() const
{
    const int client = twipsToPixels(Height()) - 2 * BorderPixels - HeaderPixels;
    // Counts whole rows only. The minimum of 1 keeps ensureVisible from setting topRow_ beyond the
    // row it wants to show.
    return std::max(1, client / RowPixels);
}

void ListView::ensureVisible(ListItem& item)
{
    const int row = item.Index() - 1;
    if (ListViewWidget* w = view()) {
        w->scrollTo(model_.index(row, 0), QAbstractItemView::EnsureVisible);
        return;
    }
    // Moves as little as needed: with 5 visible rows and topRow_ 0, row 7 gives 7 - 5 + 1 = 3, so
    // rows 3 to 7 show.
    if (row < topRow_)
        topRow_ = row;
    else if (row >= topRow_ + visibleRows())
        topRow_ = row - visibleRows() + 1;
}

ListItem* ListView::HitTest(double x, double y) const
{
    const QPointF px = QPointF(x, y) / toScale(QPointF(1, 1)).x();
    // Without a widget the client area is derived from the control's size and the fixed border and
    // header heights.
    QRect client(BorderPixels, BorderPixels + HeaderPixels, twipsToPixels(Width()) - 2 * BorderPixels,
                 twipsToPixels(Height()) - 2 * BorderPixels - HeaderPixels);
    int scrollX = 0;
    int top = topRow_;
    if (ListViewWidget* w = view()) {
        // The scroll bar's value serves as a row number, which holds only while the view scrolls
        // by whole rows.
        top = w->verticalScrollBar()->value();
        client = w->viewport()->geometry();
        scrollX = w->horizontalScrollBar()->value();
    }
    // Floor takes -0.5 to -1, where a plain conversion would give 0.
    const QPoint p(int(std::floor(px.x())), int(std::floor(px.y())));
    if (!client.contains(p))
        return nullptr;
    // With top at 10, a point two and a half rows down falls in row 12, which is entry 13.
    const int row = top + (p.y() - client.top()) / RowPixels;
    int columnsWidth = 0;
    for (const auto& c : columns_)
        columnsWidth += std::max(0, twipsToPixels(c->Width()));
    // The space below the last entry or right of the last column belongs to no entry.
    if (row >= items_.Count() || p.x() - client.left() + scrollX >= columnsWidth)
        return nullptr;
    return &items_.item(row + 1);
}

ImageList* ListView::SmallIcons() const
{
    // The handle is held weakly, so an image list that has gone reads as none.
    const auto images = smallIcons_.lock();
    return images ? *images : nullptr;
}

void ListView::setSmallIcons(ImageList* images)
{
    smallIcons_ = images ? images->handle() : std::weak_ptr<ImageList*>();
    if (ListViewWidget* w = view())
        w->viewport()->update();
}

ImageList* ListView::Icons() const
{
    const auto images = icons_.lock();
    return images ? *images : nullptr;
}

void ListView::setIcons(ImageList* images) { icons_ = images ? images->handle() : std::weak_ptr<ImageList*>(); }

const ListImage* ListView::smallIconOf(const ListItem& item) const
{
    ImageList* images = SmallIcons();
    const QVariant& ref = item.SmallIcon();
    if (!images || !ref.isValid())
        return nullptr;
    // The type decides: the string "2" is looked up as a key, while the number 2 is a position. A
    // value that does not convert becomes 0 and finds nothing.
    if (ref.typeId() == QMetaType::QString)
        return images->ListImages().find(ref.toString());
    const int index = ref.toInt();
    if (index < 1 || index > images->ListImages().Count())
        return nullptr;
    return &images->ListImages().item(index);
}

// While the model changes shape, the view's echoes of its own selection
// and current index are not the list's.
void ListView::rowsAboutToInsert(int row)
{
    // Set outright and cleared by rowsInserted, so these pairs must not be nested: the inner end
    // would clear the flag too early.
    pushing_ = true;
    model_.beginInsert(row);
}

void ListView::rowsInserted()
{
    model_.endInsert();
    pushing_ = false;
}

void ListView::rowsAboutToRemove(int row, ListItem& item)
{
    // Pointers to the entry are dropped while it still exists, so none is left dangling.
    if (current_ == &item)
        current_ = nullptr;
    if (dropHighlight_ == &item)
        dropHighlight_ = nullptr;
    if (edited_ == &item)
        edited_ = nullptr;
    pushing_ = true;
    model_.beginRemove(row);
}

void ListView::rowsRemoved()
{
    model_.endRemove();
    pushing_ = false;
    // Removing the last of ten rows with topRow_ at 9 brings it to 8. The inner maximum keeps the
    // range valid for an empty list.
    topRow_ = std::clamp(topRow_, 0, std::max(0, items_.Count() - 1));
}

void ListView::rowsAboutToReset()
{
    pushing_ = true;
    model_.beginReset();
}

void ListView::rowsReset()
{
    model_.endReset();
    pushing_ = false;
    // Sorting moves the owning pointers and not the entries, so these stay valid unless the list
    // was emptied.
    if (items_.Count() == 0) {
        current_ = nullptr;
        dropHighlight_ = nullptr;
        edited_ = nullptr;
        topRow_ = 0;
    }
    // A model reset clears the view's selection and current index, so both are pushed again from
    // the stored state.
    syncWidget();
}

void ListView::itemChanged(ListItem& item) { model_.rowChanged(item.Index() - 1); }

// A change of columns alters the shape of every row, so it is handled as a full reset.
void ListView::columnsAboutToChange() { rowsAboutToReset(); }

void ListView::columnsChanged()
{
    rowsReset();
    pushColumns();
}

void ListView::columnChanged(ColumnHeader& column)
{
    model_.headerChanged(column.Index() - 1);
    pushColumns();
}

void ListView::pushColumns()
{
    ListViewWidget* w = view();
    if (!w)
        return;
    // Without the flag, columnResizedByUser would take these sizes for the user's and replace the
    // stored twips with values rounded to pixels.
    const bool was = std::exchange(pushing_, true);
    for (const auto& c : columns_)
        w->header()->resizeSection(c->Index() - 1, std::max(0, twipsToPixels(c->Width())));
    pushing_ = was;
}

void ListView::pushSelection()
{
    ListViewWidget* w = view();
    if (!w || columns_.Count() == 0)
        return;
    QItemSelection selection;
    for (const auto& item : items_)
        if (item->Selected())
            selection.select(model_.index(item->Index() - 1, 0), model_.index(item->Index() - 1, columns_.Count() - 1));
    const bool was = std::exchange(pushing_, true);
    // One call replaces the whole selection, so rows no longer flagged are deselected as well.
    w->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    pushing_ = was;
}

void ListView::pushCurrent()
{
    ListViewWidget* w = view();
    if (!w || !current_)
        return;
    const bool was = std::exchange(pushing_, true);
    // NoUpdate moves the current index without touching the selection.
    w->selectionModel()->setCurrentIndex(model_.index(current_->Index() - 1, 0), QItemSelectionModel::NoUpdate);
    pushing_ = was;
}

void ListView::selectionFromWidget()
{
    ListViewWidget* w = view();
    if (pushing_ || !w)
        return;
    // Copies every flag, since one gesture may select or deselect many rows.
    for (const auto& item : items_)
        item->selected_ = w->selectionModel()->isRowSelected(item->Index() - 1);
}

void ListView::currentFromWidget(int row)
{
    if (pushing_)
        return;
    current_ = row >= 0 && row < items_.Count() ? &items_.item(row + 1) : nullptr;
}

void ListView::itemPressed(int row)
{
    if (row < 0 || row >= items_.Count())
        return;
    ListItem& item = items_.item(row + 1);
    // Keeps the handlers alive during the call, as the handler may unload the list.
    auto keep = sharedHandlers();
    if (const auto& handler = keep->ItemClick)
        app().handle([&] { handler(*this, item); });
}

void ListView::columnClicked(int column)
{
    if (column < 0 || column >= columns_.Count())
        return;
    ColumnHeader& header = columns_.item(column + 1);
    auto keep = sharedHandlers();
    if (const auto& handler = keep->ColumnClick)
        app().handle([&] { handler(*this, header); });
}

void ListView::columnResizedByUser(int column, int pixels)
{
    if (pushing_ || column < 0 || column >= columns_.Count())
        return;
    // Written straight to the field: the header already has this width, so nothing needs pushing
    // back.
    columns_.item(column + 1).width_ = pixelsToTwips(pixels);
}

bool ListView::allowLabelEdit(int row)
{
    if (row < 0 || row >= items_.Count())
        return false;
    // Without a handler cancel stays 0 and the edit is allowed; any other value refuses it.
    int cancel = 0;
    auto keep = sharedHandlers();
    if (const auto& handler = keep->BeforeLabelEdit)
        app().handle([&] { handler(*this, cancel); });
    return cancel == 0;
}

void ListView::commitLabelEdit(ListItem& item, const QString& text)
{
    // An edit that leaves the text as it was changes nothing to report.
    if (text == item.Text())
        return;
    // Raised once the editor has closed: the handler may re-list the entries,
    // which must not happen under the view's commit. It is raised for the
    // entry edited, whatever is selected by then; a list listed anew
    // meanwhile holds that entry under its key, and an entry gone is renamed
    // to nothing.
    const auto raise = [this, serial = item.serial_, key = item.Key(), text] {
        // If the entry with key "a" was listed anew, its serial differs but the key still finds
        // it, and the new serial is passed on. Entries without a key match by serial alone, or
        // they would all match one another.
        const auto same = std::find_if(items_.begin(), items_.end(), [&](const auto& e) {
            return e->serial_ == serial || (!key.isEmpty() && e->Key() == key);
        });
        if (same != items_.end())
            afterLabelEdit((*same)->serial_, text);
    };
    // Each queued call raises one edit from the front, so events keep the order of the edits. If
    // EndLabelEdit has emptied the queue by then, the call does nothing.
    afterEdits_.push_back(raise);
    QMetaObject::invokeMethod(
        &model_, [this] { raiseAfterLabelEdit(); }, Qt::QueuedConnection);
}

void ListView::raiseAfterLabelEdit()
{
    if (afterEdits_.empty())
        return;
    // Taken off the queue before it runs, so a handler that calls EndLabelEdit cannot raise the
    // same edit twice.
    const std::function<void()> raise = std::move(afterEdits_.front());
    afterEdits_.pop_front();
    raise();
}

void ListView::EndLabelEdit()
{
    if (ListViewWidget* w = view())
        w->endLabelEdit();
    // The handler may unload the list.
    const ControlRef self(this);
    // Raises waiting edits before returning instead of leaving them to the event loop. self is
    // tested first, because afterEdits_ goes with the list.
    while (self && !afterEdits_.empty())
        raiseAfterLabelEdit();
}

void ListView::afterLabelEdit(quint64 serial, const QString& text)
{
    // The serial must belong to a listed entry, since the result is used unchecked; the queued job
    // has just found it.
    const auto same = std::find_if(items_.begin(), items_.end(), [&](const auto& e) { return e->serial_ == serial; });
    int cancel = 0;
    QString newString = text;
    const ControlRef self(this);
    auto keep = sharedHandlers();
    // Marks the entry being edited while the handler runs; removing the entry or emptying the list
    // clears it.
    edited_ = same->get();
    if (const auto& handler = keep->AfterLabelEdit)
        app().handle([&] { handler(*this, cancel, newString); });
    // The handler may have unloaded the list or re-listed its entries: only
    // the same entry, if it is still there, takes the text.
    if (!self)
        return;
    edited_ = nullptr;
    // Searched again because the handler may have invalidated the first iterator. The serial is
    // compared since a new entry could occupy the old address.
    const auto still = std::find_if(items_.begin(), items_.end(), [&](const auto& e) { return e->serial_ == serial; });
    // The text stored is the one committed, not the handler's newString.
    if (!cancel && still != items_.end())
        (*still)->setText(text);
}

} // namespace forms
