#pragma once

#include <QBasicTimer>
#include <QTreeView>

namespace forms {

class ListView;

// The Qt widget of a list view: a report view with 18-pixel rows and header.
// Qt handles clicks, selection, scrolling and editing; the widget reports
// them to its list view.
class ListViewWidget : public QTreeView {
    Q_OBJECT
public:
    ListViewWidget(ListView& view, QWidget* parent);
    ListView* control() const { return view_; }
    // The list view is gone; the widget only waits for its deletion.
    void detach() { view_ = nullptr; }
    // With hideSelection, the selection shows only while the list has the
    // focus (or edits a label).
    bool hideSelection = true;
    bool showsSelection() const { return !hideSelection || hasFocus() || state() == EditingState; }

    bool editing() const { return state() == EditingState; }

    // Opens the editor on an entry's text, after BeforeLabelEdit.
    void startLabelEdit(const QModelIndex& index) { edit(index, AllEditTriggers, nullptr); }

    // Ends an open editor as a click elsewhere does: its text is committed.
    // An edit a selected click has armed opens no more.
    void endLabelEdit();

    // The editor of the entry's text: the one open, or the one a selected
    // click has armed, opened now. Null when there is neither.
    QWidget* labelEditor();

protected:
    // Raises BeforeLabelEdit before an editor opens; a Cancel keeps it shut.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    ListView* view_;
    Qt::MouseButton pressing_ = Qt::NoButton;
    // A selected click opens the editor only once the double-click time has
    // passed; until then a key opens it at once.
    QBasicTimer armed_;
    EditTrigger lastTrigger_ = NoEditTriggers;
    // The entry whose editor was opened last.
    QPersistentModelIndex edited_;
};

} // namespace forms
