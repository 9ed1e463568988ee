#pragma once

#include <QAbstractItemModel>

namespace forms {

class ListView;

// The Qt item model over a list view's own entries and columns: a flat
// table, column 0 the entry text with its small icon, the others the
// sub-items. The list view reports its changes through the notices below.
class ListViewModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit ListViewModel(ListView& view) : view_(view) {}

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A committed label edit: AfterLabelEdit decides on the text later.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void beginInsert(int row) { beginInsertRows({}, row, row); }
    void endInsert() { endInsertRows(); }
    void beginRemove(int row) { beginRemoveRows({}, row, row); }
    void endRemove() { endRemoveRows(); }
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void rowChanged(int row);
    void headerChanged(int column) { emit headerDataChanged(Qt::Horizontal, column, column); }

private:
    ListView& view_;
};

} // namespace forms
