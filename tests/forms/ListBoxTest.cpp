/*
 * Tests list boxes and an editable combo box, both as models that work without a widget and as
 * mirrors of the Qt widget once shown. Rows, selection and text are changed through the control or
 * through its widget, and the tests check that the other side follows and that Click and Change
 * are raised when they should be. Handlers in the fixtures count or record these events. The combo
 * box tests end with the limits on its edit text and the flag for a text that was cut short.
 */
#include "forms/ListBox.h"
#include "FormsFixture.h"
#include "forms/ComboBox.h"
#include "forms/InputSim.h"
#include "forms/KeyCodes.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// Returns the number of the RuntimeError raised by the call, or 0 if it went through.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// Reads the rows through the control, not its widget, so it also works for the hidden list that
// has none.
QStringList rows(const ListControl& list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

struct Lists : FormsFixture, ::testing::Test {
    ListBox& sorted = form.create<ListBox>(QStringLiteral("cat_list"), &form);
    ListBox& plain = form.create<ListBox>(QStringLiteral("ListCR"), &form);
    int clicks = 0;

    Lists()
    {
        sorted.setSorted(true);
        // Being hidden, this list gets no widget when the form is shown, which one of the tests
        // relies on.
        sorted.setVisible(false);
        plain.Move(0, 0, 1500, 1500);
        plain.on().Click = [this](Control&) { ++clicks; };
    }
};

TEST_F(Lists, SortedOrderIsCaseInsensitiveOrdinal)
{
    // Characters compare by their code: blank is 32, the dash 45 and the digits start at 48, so "
    // 7" comes before "-3" and "-3" before "0". Letter case does not count, and a text that is the
    // beginning of another comes first, as "Alpha" before "alpha1". Numbers sort as text, which is
    // why the sort keys are padded to one width.
    const struct {
        const char* what;
        QStringList added;
        QStringList expected;
    } cases[] = {
        {"blank before dash before digit", {"5", "-3", " 7", "0"}, {" 7", "-3", "0", "5"}},
        {"letter case ignored", {"beta", "Alpha", "ALPHA2", "alpha1"}, {"Alpha", "alpha1", "ALPHA2", "beta"}},
        {"fixed-width sort keys", {"0000012 4", "0000003 9", "-000002 1"}, {"-000002 1", "0000003 9", "0000012 4"}},
        {"digits before letters", {"b", "1", "A"}, {"1", "A", "b"}},
    };
    for (const auto& c : cases) {
        sorted.Clear();
        for (const QString& item : c.added)
            sorted.AddItem(item);
        EXPECT_EQ(rows(sorted), c.expected) << c.what;
    }
}

TEST_F(Lists, EqualItemsKeepTheOrderTheyCameIn)
{
    sorted.AddItem(QStringLiteral("same"));
    // The data is a mark that travels with its row, which tells equal texts apart.
    sorted.setItemData(0, 1);
    sorted.AddItem(QStringLiteral("SAME"));
    // A sorted list picks the row itself, so NewIndex is the way to learn where the item went. An
    // equal item goes behind those already there.
    sorted.setItemData(sorted.NewIndex(), 2);
    sorted.AddItem(QStringLiteral("Same"));
    sorted.setItemData(sorted.NewIndex(), 3);
    EXPECT_EQ(sorted.NewIndex(), 2);
    EXPECT_EQ(rows(sorted), (QStringList{"same", "SAME", "Same"}));
    EXPECT_EQ(sorted.ItemData(0), 1);
    EXPECT_EQ(sorted.ItemData(2), 3);
}

TEST_F(Lists, AddRemoveAndSelectionFollowTheRows)
{
    for (const char* item : {"a", "b", "c"})
        plain.AddItem(QString::fromLatin1(item));
    // Goes in front of the three rows, so "b" moves from 1 to 2.
    plain.AddItem(QStringLiteral("first"), 0);
    EXPECT_EQ(plain.NewIndex(), 0);
    EXPECT_EQ(rows(plain), (QStringList{"first", "a", "b", "c"}));

    plain.setListIndex(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(plain.Text(), "b");
    plain.setListIndex(2);
    EXPECT_EQ(clicks, 1) << "no Click without a change";
    // Taking out a row above the selection moves the index from 2 to 1, still on "b". Removing "b"
    // itself then leaves nothing selected, and NewIndex is -1 as well, because no row is the
    // newest after a removal.
    plain.RemoveItem(0);
    EXPECT_EQ(plain.ListIndex(), 1) << "the selection stays on its row";
    EXPECT_TRUE(plain.Selected(1));
    plain.RemoveItem(1);
    EXPECT_EQ(plain.ListIndex(), -1);
    EXPECT_EQ(plain.NewIndex(), -1);
    EXPECT_EQ(plain.List(5), "") << "reading past the end gives an empty text";
    EXPECT_EQ(plain.List(-1), "");
    plain.Clear();
    EXPECT_EQ(plain.ListCount(), 0);
}

TEST_F(Lists, BadIndicesRaiseTheirClassicErrors)
{
    plain.AddItem(QStringLiteral("only"));
    // The list has one row, so 1 is already past the end, while AddItem is tried with 2. An index
    // of -1 is the state without a selection, which makes -2 the first bad value below. Writing a
    // row past the end is an error, although reading one gives an empty text.
    const struct {
        const char* what;
        std::function<void()> call;
        int number;
    } cases[] = {
        {"AddItem past the end", [&] { plain.AddItem(QStringLiteral("x"), 2); }, errInvalidCall},
        {"AddItem below 0", [&] { plain.AddItem(QStringLiteral("x"), -1); }, errInvalidCall},
        {"RemoveItem past the end", [&] { plain.RemoveItem(1); }, errInvalidCall},
        {"ListIndex past the end", [&] { plain.setListIndex(1); }, errInvalidPropertyValue},
        {"ListIndex below -1", [&] { plain.setListIndex(-2); }, errInvalidPropertyValue},
        {"ItemData past the end", [&] { plain.setItemData(1, 0); }, errInvalidPropertyIndex},
        {"List past the end", [&] { plain.setList(1, QString()); }, errInvalidPropertyIndex},
        {"Selected past the end", [&] { (void)plain.Selected(1); }, errInvalidPropertyIndex},
        {"TopIndex past the end", [&] { plain.setTopIndex(1); }, errInvalidPropertyValue},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.call), c.number) << c.what;
    // None of the refused calls may have changed the rows.
    EXPECT_EQ(rows(plain), QStringList{"only"});
}

TEST_F(Lists, HiddenListsCostNoWidgetAndShownOnesMirrorTheModel)
{
    for (int i = 0; i < 50; ++i)
        sorted.AddItem(QString::number(i));
    form.Show();
    EXPECT_EQ(sorted.widget(), nullptr);

    // The first two rows are added before the widget is fetched and the next after it, so the view
    // must both hold the existing rows and follow later ones.
    plain.AddItem(QStringLiteral("one"));
    plain.AddItem(QStringLiteral("two"));
    auto* view = qobject_cast<QListWidget*>(plain.widget());
    ASSERT_NE(view, nullptr);
    plain.AddItem(QStringLiteral("zero"), 0);
    // Raises the first Click. The view is moved along with the model, and that must not come back
    // as a second one: the count is 2 after the user's pick below.
    plain.setListIndex(1);
    ASSERT_EQ(view->count(), 3);
    EXPECT_EQ(view->item(0)->text(), "zero");
    EXPECT_EQ(view->currentRow(), 1);

    // A pick by the user moves the model and raises Click.
    view->setCurrentRow(2);
    EXPECT_EQ(plain.ListIndex(), 2);
    EXPECT_EQ(clicks, 2);
    plain.RemoveItem(2);
    EXPECT_EQ(view->count(), 2);
    EXPECT_EQ(plain.ListIndex(), -1);
    // The view has to lose its current row together with the model, though a Qt list would by
    // itself move on to a neighbouring row.
    EXPECT_EQ(view->currentRow(), -1);
}

struct Combo : FormsFixture, ::testing::Test {
    ComboBox& combo = form.create<ComboBox>(QStringLiteral("CommandRunner"), &form);
    QStringList events;

    Combo()
    {
        combo.Move(0, 0, 2070, 315);
        combo.on().Change = [this](Control&) { events << QStringLiteral("Change"); };
        combo.on().Click = [this](Control&) { events << QStringLiteral("Click"); };
        // Fills the list anew each time it opens, as a program would that looks up its rows late.
        // The handler receives a plain Control, and the cast is sound because it is attached to a
        // combo box.
        combo.on().DropDown = [this](Control& c) {
            events << QStringLiteral("DropDown");
            auto& box = static_cast<ComboBox&>(c);
            box.Clear();
            for (const char* row : {"notepad", "Nautilus", "xterm"})
                box.AddItem(QString::fromLatin1(row));
        };
    }
};

TEST_F(Combo, TextSelectionAndPrefixSearch)
{
    // Setting the text raises Change and leaves the caret at the start.
    combo.setText(QStringLiteral("na"));
    EXPECT_EQ(combo.SelStart(), 0);
    combo.setSelStart(2);
    combo.ShowDropDown();
    EXPECT_EQ(events, (QStringList{"Change", "DropDown"}));
    EXPECT_EQ(combo.Text(), "na") << "refilling the list keeps the text";

    // "notepad" begins with "no", so the first match is row 1. The text takes the spelling of the
    // row, not that of the search.
    EXPECT_EQ(combo.SelectString(QStringLiteral("NA")), 1) << "first row beginning so, any case";
    EXPECT_EQ(combo.Text(), "Nautilus");
    EXPECT_EQ(combo.ListIndex(), 1);
    combo.setSelStart(2);
    // The length is cut to what is left: from 2 on, "Nautilus" has six characters.
    combo.setSelLength(100);
    EXPECT_EQ(combo.SelText(), "utilus");
    // Without a match the text and the selection of before stay.
    EXPECT_EQ(combo.SelectString(QStringLiteral("q")), -1);
    EXPECT_EQ(combo.Text(), "Nautilus");
    EXPECT_EQ(events.size(), 2) << "SelectString raises nothing";

    combo.setListIndex(2);
    EXPECT_EQ(combo.Text(), "xterm");
    EXPECT_EQ(events.last(), "Click");
    // The text begins like row 2 but is not equal to it, so no row is selected any more.
    combo.setText(QStringLiteral("xterm -e top"));
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(events.last(), "Change");
}

TEST_F(Combo, TheShownComboBoxFollowsTheModelAndReportsEdits)
{
    combo.AddItem(QStringLiteral("one"));
    combo.setText(QStringLiteral("typed"));
    form.Show();
    auto* box = qobject_cast<QComboBox*>(combo.widget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), "typed");
    EXPECT_EQ(box->count(), 1);

    // Setting the text above has already raised a Change, which must not be mixed with that of the
    // edit.
    events.clear();
    box->lineEdit()->selectAll();
    // Inserting over the whole selection counts as one edit and raises one Change. The caret ends
    // behind the four letters, which the model must report too.
    box->lineEdit()->insert(QStringLiteral("user"));
    EXPECT_EQ(combo.Text(), "user");
    EXPECT_EQ(combo.SelStart(), 4);
    EXPECT_EQ(events, QStringList{"Change"});
}

// The edit text holds what its native field holds, and no more.
TEST_F(Combo, TheEditTextHoldsWhatItsFieldHolds)
{
    form.Show();
    auto* box = qobject_cast<QComboBox*>(combo.widget());
    ASSERT_NE(box, nullptr);
    // Ten characters too many: the surplus is dropped, and model and field must agree on what is
    // left.
    combo.setText(QString(ComboBox::MaxTextLength + 10, u'a'));
    EXPECT_EQ(combo.Text().size(), ComboBox::MaxTextLength);
    EXPECT_EQ(box->lineEdit()->text(), combo.Text());
}

// A text the field stopped is not what was entered: it stays so while keys
// that still fit are typed after it, and no longer once the user takes some
// of it out, or a text is set or picked whole.
TEST_F(Combo, ATextItStoppedStaysSoUntilSomeOfItIsTakenOutOrAWholeTextComes)
{
    // The limit counts bytes, not characters: "abcdefg" takes seven of the eight, and a euro sign,
    // three bytes in UTF-8, does not fit in the one left.
    combo.setMaxBytes(8);
    form.Show();
    InputSim sim(app);
    auto* box = qobject_cast<QComboBox*>(combo.widget());
    ASSERT_NE(box, nullptr);
    const QString euro = QString::fromUtf8("€");
    // The steps build on each other and must run in this order. After the text is set the caret is
    // at the start, so x goes in front and Backspace takes it out again. Of the six pasted
    // characters five fit behind "row", which fills the limit. The flag rises when something is
    // cut, survives a fitting insertion, and falls when the user deletes or a whole text replaces
    // the old one.
    const struct {
        const char* what;
        std::function<void()> act;
        QString text;
        bool stopped;
    } steps[] = {
        {"set too long", [&] { combo.setText(QStringLiteral("abcdefg") + euro); }, "abcdefg", true},
        {"a key that fits after the stop", [&] { sim.typeText(combo, QStringLiteral("x")); }, "xabcdefg", true},
        {"Backspace", [&] { sim.key(combo, vbKeyBack); }, "abcdefg", false},
        {"a key that does not fit", [&] { sim.typeText(combo, euro); }, "abcdefg", true},
        {"inserted by code, fitting", [&] { combo.setSelText(QStringLiteral("y")); }, "yabcdefg", true},
        {"picked from the list",
         [&] {
             combo.AddItem(QStringLiteral("row"));
             emit box->activated(0);
         },
         "row", false},
        {"pasted too long",
         [&] {
             combo.setSelStart(3);
             QGuiApplication::clipboard()->setText(QStringLiteral("123456"));
             sim.key(combo, 'V', vbCtrlMask);
         },
         "row12345", true},
        {"all replaced by code",
         [&] {
             combo.setSelStart(0);
             combo.setSelLength(8);
             combo.setSelText(QStringLiteral("z"));
         },
         "z", false},
        {"set too long again", [&] { combo.setText(QString(9, u'a')); }, "aaaaaaaa", true},
        {"set whole", [&] { combo.setText(QStringLiteral("abc")); }, "abc", false},
    };
    for (const auto& step : steps) {
        // The text is checked together with the flag because the flag alone changes in some steps:
        // typing a euro sign leaves "abcdefg" as it was but marks it as stopped.
        step.act();
        EXPECT_EQ(combo.Text(), step.text) << step.what;
        EXPECT_EQ(combo.Stopped(), step.stopped) << step.what;
    }
    // The clipboard is shared by the whole process, so the pasted text is not left there for other
    // tests.
    QGuiApplication::clipboard()->clear();
}

} // namespace
