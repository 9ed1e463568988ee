#pragma once

#include "ColumnHeader.h"
#include "Control.h"
#include "ListItems.h"
#include "ListViewModel.h"

#include <deque>
#include <functional>
#include <memory>

namespace forms {

class ImageList;
class ListImage;
class ListViewWidget;

enum ListViewConstants {
    lvwReport = 3,
    lvwAscending = 0,
    lvwDescending = 1,
    lvwAutomatic = 0,
    lvwManual = 1,
};

// A list view in report view. The entries, columns, selection and scroll
// position are the control's own; the Qt view over them exists only once
// the list has been shown, so hit testing works without it.
class ListView : public Control {
public:
    static constexpr int RowPixels = 18;
    static constexpr int HeaderPixels = 18;
    static constexpr int BorderPixels = 2;

    ListView(Form& form, QString name, int index, ArrayBase* array);
    ~ListView() override;

    ListItemCollection& ListItems() { return items_; }
    const ListItemCollection& ListItems() const { return items_; }
    ColumnHeaderCollection& ColumnHeaders() { return columns_; }
    const ColumnHeaderCollection& ColumnHeaders() const { return columns_; }

    // Only the report view is drawn.
    int View = lvwReport;

    // A sorted list keeps its entries ordered by the text of column SortKey
    // + 1 (0: the entry text) as the user's locale sorts names
    // (names::collateNames), stable: entries it holds equal keep the order
    // they were added in.
    bool Sorted() const { return sorted_; }
    void setSorted(bool sorted);
    int SortKey() const { return sortKey_; }
    void setSortKey(int column);
    int SortOrder() const { return sortOrder_; }
    void setSortOrder(int order);

    bool MultiSelect() const { return multiSelect_; }
    void setMultiSelect(bool multi);
    bool HideSelection() const { return hideSelection_; }
    void setHideSelection(bool hide);
    // lvwAutomatic: a click on the selected entry or F2 edits its text;
    // lvwManual: only StartLabelEdit does.
    int LabelEdit() const { return labelEdit_; }
    void setLabelEdit(int mode);
    // Edits the selected entry's text (when the list is showing).
    void StartLabelEdit();
    // Whether an entry's text is being edited.
    bool LabelEditing() const;
    // Ends an open edit of an entry's text as a click elsewhere ends it: the
    // text typed is kept, and AfterLabelEdit has decided on it on return
    // rather than once the event loop runs again.
    void EndLabelEdit();
    // Runs job once the open editor of an entry's text has closed, after the
    // AfterLabelEdit that closing raises. One job waits at a time: a later
    // one takes the place of the one waiting.
    void whenLabelEditEnds(std::function<void()> job);

    // The entry whose edited text AfterLabelEdit is deciding on; null
    // outside that event. The selection may have moved on meanwhile.
    ListItem* EditedItem() const { return edited_; }

    // The current entry when it is selected, else the first selected one.
    ListItem* SelectedItem() const;
    void setSelectedItem(ListItem* item);
    ListItem* DropHighlight() const { return dropHighlight_; }
    void setDropHighlight(ListItem* item);
    // The entry under a point in this control's scale units; nullptr over
    // the header, the border, empty space or beyond the last column.
    ListItem* HitTest(double x, double y) const;

    // The width an entry takes in its column beside its text, in twips: its
    // small icon when the list has small icons, and the margins drawn.
    double EntryMargin() const;

    ImageList* SmallIcons() const;
    void setSmallIcons(ImageList* images);
    ImageList* Icons() const;
    void setIcons(ImageList* images);

    bool nativeInput() const override { return true; }
    void copyTemplate(const Control& source) override;

    ListViewModel& model() { return model_; }

protected:
    QWidget* createWidget(QWidget* parent) override;
    void syncWidget() override;
    void teardown() override;

private:
    friend class ListItem;
    friend class ListItemCollection;
    friend class ColumnHeader;
    friend class ColumnHeaderCollection;
    friend class ListViewModel;
    friend class ListViewWidget;

    // Notices from the entries and columns.
    void rowsAboutToInsert(int row);
    void rowsInserted();
    void rowsAboutToRemove(int row, ListItem& item);
    void rowsRemoved();
    void rowsAboutToReset();
    void rowsReset();
    void itemChanged(ListItem& item);
    void selectItem(ListItem& item, bool selected);
    void ensureVisible(ListItem& item);
    void columnsAboutToChange();
    void columnsChanged();
    void columnChanged(ColumnHeader& column);

    // From the Qt view.
    void selectionFromWidget();
    void currentFromWidget(int row);
    void itemPressed(int row);
    void columnClicked(int column);
    void columnResizedByUser(int column, int pixels);
    bool allowLabelEdit(int row);
    void commitLabelEdit(ListItem& item, const QString& text);
    void afterLabelEdit(quint64 serial, const QString& text);
    // Raises the AfterLabelEdit of the oldest commit waiting for it.
    void raiseAfterLabelEdit();
    void labelEditClosed();

    const ListImage* smallIconOf(const ListItem& item) const;
    void resort();
    void pushSelection();
    void pushColumns();
    void pushCurrent();
    int visibleRows() const;
    ListViewWidget* view() const;

    ListItemCollection items_{*this};
    ColumnHeaderCollection columns_{*this};
    ListViewModel model_{*this};
    bool sorted_ = false;
    int sortKey_ = 0;
    int sortOrder_ = lvwAscending;
    bool multiSelect_ = false;
    bool hideSelection_ = true;
    int labelEdit_ = lvwAutomatic;
    ListItem* current_ = nullptr;
    ListItem* dropHighlight_ = nullptr;
    ListItem* edited_ = nullptr;
    std::function<void()> whenEditEnds_;
    // The AfterLabelEdits committed edits wait to raise, oldest first.
    std::deque<std::function<void()>> afterEdits_;
    // The first visible row while there is no widget (the widget keeps its own).
    int topRow_ = 0;
    // Set while the list pushes its state into the view, or the model changes
    // shape: the view's echoes are ignored then.
    bool pushing_ = false;
    std::weak_ptr<ImageList*> smallIcons_;
    std::weak_ptr<ImageList*> icons_;
};

} // namespace forms
