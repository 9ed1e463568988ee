/*
 * Answers Qt's questions about rows, cells and headers straight from the list view, keeping no
 * copy of the data. Since the counts are read live, an entry or column may change only between the
 * matching begin and end notices, or Qt's indexes go out of step. Qt counts from 0 and the
 * collections from 1, hence the + 1 on lookups. Edited text goes the other way, through setData to
 * the list view's commitLabelEdit.
 */
#include "ListViewModel.h"

#include "ImageList.h"
#include "ListView.h"

#include "names/FileNames.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace forms {

namespace {

QPixmap faded(const QImage& icon)
{
    // Premultiplied ARGB suits QPainter, and the copied device pixel ratio makes the icon cover
    // the whole image at its own resolution.
    QImage out(icon.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(icon.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setOpacity(0.5);
    p.drawImage(0, 0, icon);
    p.end();
    return QPixmap::fromImage(out);
}

} // namespace

QModelIndex ListViewModel::index(int row, int column, const QModelIndex& parent) const
{
    // Entries have no children, so a valid parent yields no index, just as rowCount and
    // columnCount yield 0 for one.
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

int ListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : view_.ListItems().Count();
}

int ListViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : view_.ColumnHeaders().Count();
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const ListItem& item = view_.ListItems().item(index.row() + 1);
    switch (role) {
    case Qt::DisplayRole:
        // Only the displayed text is made readable; EditRole hands the editor the text as stored,
        // so committing an untouched edit does not write back the display form.
        return names::readableFileName(index.column() == 0 ? item.Text() : item.SubItems(index.column()));
    case Qt::EditRole:
        return index.column() == 0 ? item.Text() : item.SubItems(index.column());
    case Qt::DecorationRole: {
        if (index.column() != 0)
            return {};
        const ListImage* image = view_.smallIconOf(item);
        if (!image)
            return {};
        return item.Ghosted() ? faded(image->ExtractIcon()) : QPixmap::fromImage(image->ExtractIcon());
    }
    case Qt::BackgroundRole:
        // The Active group is named outright so the drop target looks the same when the window
        // lacks the focus.
        if (view_.DropHighlight() == &item)
            return QPalette().brush(QPalette::Active, QPalette::Highlight);
        return {};
    case Qt::ForegroundRole:
        if (view_.DropHighlight() == &item)
            return QPalette().brush(QPalette::Active, QPalette::HighlightedText);
        return {};
    default:
        return {};
    }
}

bool ListViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::EditRole)
        return false;
    // True means only that the edit was handed over: nothing is stored here and no dataChanged is
    // emitted.
    view_.commitLabelEdit(view_.ListItems().item(index.row() + 1), value.toString());
    return true;
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return view_.ColumnHeaders().item(section + 1).Text();
}

void ListViewModel::rowChanged(int row)
{
    // Without columns index() would give invalid indexes, and there is no cell to repaint.
    if (columnCount() == 0)
        return;
    emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
}

} // namespace forms
