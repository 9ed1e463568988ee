/*
 * Checks the entries of a list view as a collection: keys, one-based indices, sorting, selection,
 * text search and what an array element copies from its template. No test here shows the form, so
 * all of it works on the control's own data. The error test keeps its calls in a table, and
 * errorOf turns each into a number so that failing and succeeding calls can share it. The sorting
 * test likewise runs a table of cases, reading the resulting order through texts().
 */
#include "FormsFixture.h"
#include "forms/ControlArray.h"
#include "forms/ListView.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

struct Items : FormsFixture, ::testing::Test {
    ListView& list = form.create<ListView>(QStringLiteral("List"), &form);

    // This single column holds the entry's own text, so sub-item 1 is out of range until a test
    // adds a second column.
    Items() { list.ColumnHeaders().Add({}, {}, QStringLiteral("Name"), 1500); }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& item : list.ListItems())
            out << item->Text();
        return out;
    }
};

// Runs f and returns the number of the RuntimeError it throws, or 0 if it returns normally. Any
// other exception type passes through and fails the test.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

TEST_F(Items, KeysAreUniqueAndLookupsRaiseTheirClassicErrors)
{
    auto& items = list.ListItems();
    items.Add({}, QStringLiteral("a"), QStringLiteral("A"));
    items.Add({}, QStringLiteral("b"), QStringLiteral("B"));
    items.Add({}, {}, QStringLiteral("no key"));
    items.Add({}, {}, QStringLiteral("no key either"));
    // The cases run in order on the same list, so they depend on each other. "keys keep case"
    // really adds a fifth entry, and the lambdas read Count() only when called: the index past the
    // end is then 6 and the refused insert position 7.
    const struct {
        const char* what;
        std::function<void()> call;
        int number;
    } cases[] = {
        {"duplicate key", [&] { items.Add({}, QStringLiteral("a"), QStringLiteral("again")); }, errKeyNotUnique},
        {"keys keep case", [&] { items.Add({}, QStringLiteral("A"), QStringLiteral("upper")); }, 0},
        {"rekey onto a taken key", [&] { items.item(2).setKey(QStringLiteral("a")); }, errKeyNotUnique},
        {"unknown key", [&] { (void)items.item(QStringLiteral("zz")); }, errElementNotFound},
        {"index 0", [&] { (void)items.item(0); }, errIndexOutOfBounds},
        {"index past the end", [&] { (void)items.item(items.Count() + 1); }, errIndexOutOfBounds},
        {"add past the end", [&] { items.Add(items.Count() + 2); }, errIndexOutOfBounds},
        {"remove unknown key", [&] { items.Remove(QStringLiteral("zz")); }, errElementNotFound},
        {"sub-item beyond the columns", [&] { items.item(1).setSubItems(1, QStringLiteral("x")); },
         errInvalidPropertyValue},
        {"sub-item 0", [&] { (void)items.item(1).SubItems(0); }, errInvalidPropertyValue},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.call), c.number) << c.what;
    // Four entries plus the one added under "A" make five, so the refused calls left nothing
    // behind.
    EXPECT_EQ(items.Count(), 5);
    EXPECT_EQ(items.item(QStringLiteral("a")).Text(), "A");
}

TEST_F(Items, IndicesStayOneBasedAndKeysFollowAfterRemoveInsertAndRekey)
{
    auto& items = list.ListItems();
    for (QString k : {"k1", "k2", "k3", "k4"})
        items.Add({}, k, k.toUpper());
    items.Remove(2);
    // Removal works by position or by key. After Remove(2) the entry "k4" has moved from 4 to 3,
    // and its key still finds it.
    items.Remove(QStringLiteral("k4"));
    EXPECT_EQ(texts(), (QStringList{"K1", "K3"}));
    EXPECT_EQ(items.item(QStringLiteral("k3")).Index(), 2);
    EXPECT_EQ(errorOf([&] { (void)items.item(QStringLiteral("k2")); }), errElementNotFound);

    ListItem& first = items.Add(1, QStringLiteral("k0"), QStringLiteral("K0"));
    EXPECT_EQ(first.Index(), 1);
    // The insert at position 1 pushed "k3" from 2 to 3, and the key lookup has to report the new
    // position.
    EXPECT_EQ(items.item(QStringLiteral("k3")).Index(), 3);

    // A removed key is free again; a new key replaces the old one.
    items.Add({}, QStringLiteral("k2"), QStringLiteral("again"));
    first.setKey(QStringLiteral("new"));
    // Comparing addresses shows that the rekeyed entry is the same object, and that the reference
    // outlived the Add in between.
    EXPECT_EQ(&items.item(QStringLiteral("new")), &first);
    // Unlike item, which throws for an unknown key, find returns null.
    EXPECT_EQ(items.find(QStringLiteral("k0")), nullptr);

    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    // "k1" was still in use before Clear, so adding it again works only if the keys are dropped
    // along with the entries.
    EXPECT_EQ(items.Add({}, QStringLiteral("k1")).Index(), 1);
}

TEST_F(Items, SortedListsOrderByTheKeyColumnIgnoringCaseInBothOrders)
{
    list.ColumnHeaders().Add({}, {}, QStringLiteral("Where"));
    // The two lists run in parallel: places[i] becomes sub-item 1 of names[i], so "beta" gets "3"
    // and "Alpha" gets "1".
    const QStringList names{"beta", "Alpha", "alpha", "-x", " y", "10", "Gamma"};
    const QStringList places{"3", "1", "7", "2", "6", "5", "4"};
    for (int i = 0; i < names.size(); ++i)
        list.ListItems().Add({}, {}, names[i]).setSubItems(1, places[i]);

    // Key 0 sorts by the entry's own text and key 1 by sub-item 1. Descending is not simply
    // ascending reversed, because "Alpha" and "alpha" are equal without case and stay in that
    // order both ways.
    const struct {
        int key;
        int order;
        QStringList expected;
    } cases[] = {
        // Equal keys keep the order they were added in.
        {0, lvwAscending, {" y", "-x", "10", "Alpha", "alpha", "beta", "Gamma"}},
        {0, lvwDescending, {"Gamma", "beta", "Alpha", "alpha", "10", "-x", " y"}},
        {1, lvwAscending, {"Alpha", "-x", "beta", "Gamma", "10", " y", "alpha"}},
        {1, lvwDescending, {"alpha", " y", "10", "Gamma", "beta", "-x", "Alpha"}},
    };
    for (const auto& c : cases) {
        // Sorting is switched off before the refill, since a sorted list would place each entry as
        // it is added. The entries then start in their original order, and the final setSorted
        // does the whole sort.
        list.setSorted(false);
        list.ListItems().Clear();
        for (int i = 0; i < names.size(); ++i)
            list.ListItems().Add({}, {}, names[i]).setSubItems(1, places[i]);
        list.setSortKey(c.key);
        list.setSortOrder(c.order);
        list.setSorted(true);
        EXPECT_EQ(texts(), c.expected) << "key " << c.key << " order " << c.order;
        for (int i = 1; i <= list.ListItems().Count(); ++i)
            EXPECT_EQ(list.ListItems().item(i).Index(), i);
    }

    // New entries of a sorted list go to their place, whatever index asked.
    list.ListItems().Add(1, {}, QStringLiteral("z")).setSubItems(1, QStringLiteral("0"));
    // The last case left the list descending by sub-item 1, so the place "0" comes after "1", at
    // the end.
    EXPECT_EQ(texts().last(), "z");
    list.setSortKey(0);
    list.setSortOrder(lvwAscending);
    list.ListItems().Add(1, {}, QStringLiteral("GAMMA"));
    // Changing the key and order of a sorted list sorts it again at once. Six entries, from " y"
    // to "beta", come first, so mid(6) starts at "Gamma", and the equal "GAMMA" lands behind it
    // despite the requested index 1.
    EXPECT_EQ(texts().mid(6), (QStringList{"Gamma", "GAMMA", "z"}));
    // A renamed entry stays where it is.
    list.ListItems().item(1).setText(QStringLiteral("zzz"));
    EXPECT_EQ(texts().first(), "zzz");
}

TEST_F(Items, SingleSelectionKeepsOneEntryAndMultiSelectionMany)
{
    auto& items = list.ListItems();
    for (QString t : {"a", "b", "c"})
        items.Add({}, {}, t);
    EXPECT_EQ(list.SelectedItem(), nullptr);
    items.item(1).setSelected(true);
    items.item(3).setSelected(true);
    EXPECT_FALSE(items.item(1).Selected());
    EXPECT_EQ(list.SelectedItem(), &items.item(3));

    list.setMultiSelect(true);
    items.item(1).setSelected(true);
    EXPECT_TRUE(items.item(3).Selected());
    // With several entries selected, SelectedItem reports the one selected last, not the first in
    // the list.
    EXPECT_EQ(list.SelectedItem(), &items.item(1));
    list.setSelectedItem(&items.item(2));
    EXPECT_EQ(list.SelectedItem(), &items.item(2));
    items.Remove(2);
    // Removing the reported entry makes SelectedItem fall back to entry 1, which was selected
    // earlier, so it does not keep pointing at the removed one.
    EXPECT_EQ(list.SelectedItem(), &items.item(1));
    list.setSelectedItem(nullptr);
    EXPECT_EQ(list.SelectedItem(), nullptr);
}

TEST_F(Items, FindItemMatchesWholeOrLeadingTextIgnoringCase)
{
    for (QString t : {"Annual Report.doc", "report.txt", "Report"})
        list.ListItems().Add({}, {}, t);
    // Only the whole text counts here, so "report.txt" at 2 is passed over and "Report" at 3 is
    // found.
    EXPECT_EQ(list.ListItems().FindItem(QStringLiteral("REPORT"))->Index(), 3);
    // With true, the start of the text is enough. "Annual Report.doc" has the letters only further
    // in, so the first match is entry 2.
    EXPECT_EQ(list.ListItems().FindItem(QStringLiteral("rep"), true)->Index(), 2);
    EXPECT_EQ(list.ListItems().FindItem(QStringLiteral("report."), false), nullptr);
}

TEST_F(Items, ArrayElementsCopyTheTemplatesColumnsButNotItsEntries)
{
    ControlArray<ListView> lists{form, QStringLiteral("Lists")};
    ListView& tmpl = lists.define(0, &form);
    tmpl.ColumnHeaders().Add({}, QStringLiteral("name"), QStringLiteral("FileName"), 2000);
    tmpl.setSorted(true);
    tmpl.setMultiSelect(true);
    tmpl.setLabelEdit(lvwManual);
    // The template gets its entry before the load, so a copy that took entries along would show a
    // count of 1 below.
    tmpl.ListItems().Add({}, {}, QStringLiteral("entry"));
    ListView& copy = lists.load(1);
    EXPECT_EQ(copy.ColumnHeaders().Count(), 1);
    // Looking the column up by its key shows that the key was copied along with the text and
    // width.
    EXPECT_EQ(copy.ColumnHeaders().item(QStringLiteral("name")).Text(), "FileName");
    EXPECT_EQ(copy.ColumnHeaders().item(1).Width(), 2000);
    EXPECT_TRUE(copy.Sorted());
    EXPECT_TRUE(copy.MultiSelect());
    EXPECT_EQ(copy.LabelEdit(), lvwManual);
    EXPECT_EQ(copy.ListItems().Count(), 0);
}

} // namespace
