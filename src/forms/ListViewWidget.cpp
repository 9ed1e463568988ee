#include "ListViewWidget.h"

#include "ListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTimerEvent>

namespace forms {

namespace {

class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(ListViewWidget& view) : QStyledItemDelegate(&view), view_(view) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), ListView::RowPixels);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shown(option);
        if (!view_.showsSelection())
            shown.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, shown, index);
    }

private:
    ListViewWidget& view_;
};

} // namespace

ListViewWidget::ListViewWidget(ListView& view, QWidget* parent) : QTreeView(parent), view_(&view)
{
    // The list's font before its header has sections: a font set later
    // measures the header all over again.
    setFont(view.font().qfont());
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(ListView::BorderPixels);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setIndentation(0);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new RowDelegate(*this));
    header()->setFixedHeight(ListView::HeaderPixels);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setMinimumSectionSize(0);
    setModel(&view.model());

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (view_)
            view_->selectionFromWidget();
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (view_)
            view_->currentFromWidget(current.row());
    });
    // ItemClick comes with the primary button's press.
    connect(this, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
        if (view_ && pressing_ == Qt::LeftButton)
            view_->itemPressed(index.row());
    });
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (view_)
            view_->columnClicked(column);
    });
    connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (view_)
            view_->columnResizedByUser(column, size);
    });
}

void ListViewWidget::mousePressEvent(QMouseEvent* event)
{
    armed_.stop();
    pressing_ = event->button();
    QTreeView::mousePressEvent(event);
    pressing_ = Qt::NoButton;
}

bool ListViewWidget::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const EditTrigger last = lastTrigger_;
    lastTrigger_ = trigger;
    if (trigger == SelectedClicked) {
        // A click on one of several selected entries selects it alone, and
        // the release that ends a double click edits nothing.
        if (!(editTriggers() & SelectedClicked) || !index.isValid() || state() == EditingState || armed_.isActive() ||
            last == DoubleClicked || selectionModel()->selectedRows().size() > 1)
            return false;
        // Armed here rather than by Qt, whose delayed edit nothing can open
        // sooner: a double click may still come.
        armed_.start(QApplication::doubleClickInterval(), this);
        return true;
    }
    if (trigger == DoubleClicked || trigger == CurrentChanged)
        armed_.stop();
    const bool opens = index.isValid() && index.column() == 0 && state() != EditingState &&
                       (trigger == AllEditTriggers || (editTriggers() & trigger));
    // The handler may unload the list, which detaches this widget.
    if (opens && view_ && (!view_->allowLabelEdit(index.row()) || !view_))
        return false;
    const bool opened = QTreeView::edit(index, trigger, event);
    if (opened && editing())
        edited_ = index;
    return opened;
}

void ListViewWidget::endLabelEdit()
{
    armed_.stop();
    QWidget* editor = editing() ? indexWidget(edited_) : nullptr;
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ListViewWidget::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab and Shift+Tab end the one edit as a click elsewhere does: the
    // toolkit would open the next entry's editor or the one before's, and the
    // keys typed next would rename an entry nobody chose.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
        hint = QAbstractItemDelegate::NoHint;
    QTreeView::closeEditor(editor, hint);
    if (view_ && !editing())
        view_->labelEditClosed();
}

void ListViewWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != armed_.timerId()) {
        QTreeView::timerEvent(event);
        return;
    }
    armed_.stop();
    edit(currentIndex(), AllEditTriggers, nullptr);
}

QWidget* ListViewWidget::labelEditor()
{
    if (armed_.isActive()) {
        armed_.stop();
        edit(currentIndex(), AllEditTriggers, nullptr);
    }
    QWidget* editor = focusWidget();
    return editing() && editor && isAncestorOf(editor) ? editor : nullptr;
}

} // namespace forms
