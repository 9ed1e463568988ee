/*
 * Drives a list view through Qt events and checks what its handlers are told and what its entries
 * hold afterwards. The fixture fills three entries and shows the form before each test, because
 * the tests look up the QTreeView behind the list and the QLineEdit it opens. Keys and clicks are
 * built by hand and sent straight to a widget, then the event loop is run where an edit has to
 * finish. Several tests replace the logging handlers with ones that cancel, refill the list or
 * unload the control while it is still raising the event.
 */
#include "FormsFixture.h"
#include "forms/ControlArray.h"
#include "forms/ListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace forms;

namespace {

constexpr double px = TwipsPerPixel;

struct Events : FormsFixture, ::testing::Test {
    ListView& list = form.create<ListView>(QStringLiteral("List"), &form);
    QStringList log;

    Events()
    {
        list.Move(10 * px, 20 * px, 200 * px, 100 * px);
        list.ColumnHeaders().Add({}, {}, QStringLiteral("Name"), 100 * px);
        // The two empty arguments are index and key, so each entry is appended without a key:
        // "one" becomes entry 1 and "three" entry 3.
        for (QString t : {"one", "two", "three"})
            list.ListItems().Add({}, {}, t);
        // Both handlers leave the cancel argument alone, so edits go through. A test that assigns
        // its own handler replaces the logging one, and that event then no longer appears in log.
        list.on().BeforeLabelEdit = [this](Control&, int&) { log << QStringLiteral("before"); };
        list.on().AfterLabelEdit = [this](Control&, int&, QString& text) { log << QStringLiteral("after ") + text; };
        form.Show();
        QCoreApplication::processEvents();
    }
    QTreeView* view() const { return qobject_cast<QTreeView*>(list.widget()); }
    // The search covers nested children, so it also finds an editor inside the viewport. Null
    // means that no label edit is open.
    QLineEdit* editor() const { return view()->findChild<QLineEdit*>(); }
    // Starts editing entry 2 and types text into the editor.
    QLineEdit* editSecond(const QString& text)
    {
        // StartLabelEdit takes no entry, so the selection has to be set first to decide which one
        // is edited.
        list.setSelectedItem(&list.ListItems().item(2));
        list.StartLabelEdit();
        QLineEdit* e = editor();
        // The null is passed on to the caller, because one test expects no editor at all.
        if (e)
            e->setText(text);
        return e;
    }
    static void key(QWidget* target, int code)
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        // The commit and then AfterLabelEdit come through the event loop.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    static void click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
        // The buttons argument lists what is still held after the event, so a release carries
        // NoButton where the press carries the button itself.
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
};

TEST_F(Events, EnterCommitsTheEditAndRaisesAfterLabelEdit)
{
    QLineEdit* e = editSecond(QStringLiteral("renamed"));
    ASSERT_NE(e, nullptr);
    key(e, Qt::Key_Return);
    EXPECT_EQ(log, (QStringList{"before", "after renamed"}));
    EXPECT_EQ(list.ListItems().item(2).Text(), "renamed");
}

// The list's own key handlers, which swallow Enter, never see the keys
// typed into its editor.
TEST_F(Events, TheEditorTakesItsOwnKeys)
{
    int listKeys = 0;
    list.on().KeyDown = [&](Control&, int&, int) { ++listKeys; };
    list.on().KeyPress = [&](Control&, int& ascii) {
        ++listKeys;
        ascii = 0;
    };
    key(editSecond(QStringLiteral("renamed")), Qt::Key_Return);
    EXPECT_EQ(log, (QStringList{"before", "after renamed"}));
    EXPECT_EQ(listKeys, 0);
}

TEST_F(Events, EscapeCancelsWithoutAnyAfterLabelEdit)
{
    QLineEdit* e = editSecond(QStringLiteral("renamed"));
    ASSERT_NE(e, nullptr);
    key(e, Qt::Key_Escape);
    // The log holds one entry only: the edit was announced, but leaving it by Escape raises no
    // second event.
    EXPECT_EQ(log, QStringList{"before"});
    EXPECT_EQ(list.ListItems().item(2).Text(), "two");
}

TEST_F(Events, CancelInAfterLabelEditKeepsTheOldText)
{
    list.on().AfterLabelEdit = [](Control&, int& cancel, QString&) { cancel = 1; };
    key(editSecond(QStringLiteral("renamed")), Qt::Key_Return);
    EXPECT_EQ(list.ListItems().item(2).Text(), "two");
}

TEST_F(Events, AHandlerThatRelistsTheEntriesLeavesThemAlone)
{
    // The handler destroys the entry being edited while its commit is under way. The text
    // "renamed" must then be dropped, not written to the deleted entry or to "fresh".
    list.on().AfterLabelEdit = [this](Control&, int&, QString&) {
        list.ListItems().Clear();
        list.ListItems().Add({}, {}, QStringLiteral("fresh"));
    };
    key(editSecond(QStringLiteral("renamed")), Qt::Key_Return);
    ASSERT_EQ(list.ListItems().Count(), 1);
    EXPECT_EQ(list.ListItems().item(1).Text(), "fresh");
}

TEST_F(Events, AListUnloadedByItsOwnEditHandlersIsLeftAlone)
{
    ControlArray<ListView> lists{form, QStringLiteral("Lists")};
    ListView& tmpl = lists.define(0, &form);
    tmpl.ColumnHeaders().Add({}, {}, QStringLiteral("Name"));
    ListView& loaded = lists.load(1);
    // A loaded element takes over the template's columns but not its entries, so it needs an entry
    // of its own to edit.
    loaded.ListItems().Add({}, {}, QStringLiteral("entry")).setSelected(true);
    loaded.setVisible(true);
    QCoreApplication::processEvents();
    int edits = 0;
    // Handlers set on the array serve every element, and c tells which one raised the event.
    // Unloading it here ends the control in the middle of its own event, so the test goes on
    // through lists and no longer uses loaded or e.
    lists.on().AfterLabelEdit = [&](Control& c, int&, QString&) {
        ++edits;
        lists.unload(c.Index());
    };
    loaded.StartLabelEdit();
    QLineEdit* e = qobject_cast<QTreeView*>(loaded.widget())->findChild<QLineEdit*>();
    ASSERT_NE(e, nullptr);
    e->setText(QStringLiteral("renamed"));
    key(e, Qt::Key_Return);
    EXPECT_EQ(edits, 1);
    EXPECT_FALSE(lists.exists(1));

    lists.load(2).setVisible(true);
    lists[2].ListItems().Add({}, {}, QStringLiteral("entry")).setSelected(true);
    QCoreApplication::processEvents();
    // This time the element goes while its own StartLabelEdit call is still running, so that call
    // must return without touching the control again.
    lists.on().BeforeLabelEdit = [&](Control& c, int&) { lists.unload(c.Index()); };
    lists[2].StartLabelEdit();
    EXPECT_FALSE(lists.exists(2));
}

TEST_F(Events, HideSelectionShowsTheSelectionOnlyWhileTheListHasTheFocus)
{
    ListView& other = form.create<ListView>(QStringLiteral("Other"), &form);
    other.Move(10 * px, 130 * px, 100 * px, 50 * px);
    QCoreApplication::processEvents();
    list.ListItems().item(1).setSelected(true);
    const QColor base = view()->palette().color(QPalette::Base);
    // The sampled pixel is in the first row: 2 pixels of border and 18 of header put the top of
    // the row at 20, and 9 more reach its middle. An x of 60 is inside the 100-pixel column.
    auto firstRow = [&] { return list.widget()->grab().toImage().pixelColor(60, 20 + 9); };
    // The last two cases both focus the other list and differ only in HideSelection, so a change
    // in colour between them comes from that property alone.
    const struct {
        bool hide;
        Control* focus;
        bool shows;
    } cases[] = {
        {true, &list, true},
        {true, &other, false},
        {false, &other, true},
    };
    for (const auto& c : cases) {
        list.setHideSelection(c.hide);
        c.focus->SetFocus();
        EXPECT_EQ(firstRow() != base, c.shows) << c.hide << " " << c.focus->Name().toStdString();
    }
}

TEST_F(Events, CancelInBeforeLabelEditOpensNoEditor)
{
    list.on().BeforeLabelEdit = [](Control&, int& cancel) { cancel = 1; };
    // The null from editSecond is the expected result: the cancelled edit never created a
    // QLineEdit.
    EXPECT_EQ(editSecond(QStringLiteral("x")), nullptr);
}

TEST_F(Events, ClicksSelectEntriesAndRaiseItemClickAndColumnClick)
{
    QStringList clicks;
    list.on().ItemClick = [&](Control&, ListItem& item) { clicks << QStringLiteral("item ") + item.Text(); };
    list.on().ColumnClick = [&](Control&, ColumnHeader& c) { clicks << QStringLiteral("column ") + c.Text(); };
    // Viewport coordinates start below the header, so with rows of 18 pixels a y of 18 + 9 = 27 is
    // the middle of entry 2.
    click(view()->viewport(), QPoint(20, 18 + 9));
    click(view()->viewport(), QPoint(20, 18 + 9), Qt::RightButton);
    // The header has a viewport of its own, where y 9 is the middle of its 18 pixels.
    click(view()->header()->viewport(), QPoint(20, 9));
    // "item two" appears once although the entry was clicked twice, because the right button
    // raises no ItemClick.
    EXPECT_EQ(clicks, (QStringList{"item two", "column Name"}));
    EXPECT_TRUE(list.ListItems().item(2).Selected());
    EXPECT_EQ(list.SelectedItem(), &list.ListItems().item(2));
    // Code and the view stay in step the other way too.
    list.ListItems().item(3).setSelected(true);
    EXPECT_FALSE(list.ListItems().item(2).Selected());
    // Qt rows count from 0 and entries from 1, so row 2 is entry 3 and row 1 is entry 2.
    EXPECT_TRUE(view()->selectionModel()->isRowSelected(2, {}));
    EXPECT_FALSE(view()->selectionModel()->isRowSelected(1, {}));

    list.setMultiSelect(true);
    for (const auto& item : list.ListItems())
        item->setSelected(true);
    EXPECT_EQ(view()->selectionModel()->selectedRows().size(), 3);
    // A plain click on one of several selected entries selects just that one
    // (and starts no label edit).
    click(view()->viewport(), QPoint(20, 9));
    EXPECT_EQ(std::vector<bool>({list.ListItems().item(1).Selected(), list.ListItems().item(2).Selected(),
                                 list.ListItems().item(3).Selected()}),
              std::vector<bool>({true, false, false}));
}

} // namespace
