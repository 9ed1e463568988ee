/*
 * Pins down the text keys that list rows carry: a prefix shaped by the list mode, then the item's
 * name or path. The table tests build prefixes from numbers and read items and button indices back
 * out of whole keys, so together they hold the format fixed in both directions. The last test
 * fills a real list and compares the numbers in its keys with the count taken for the next row.
 */
#include "BoxxFixture.h"

#include "boxes/Boxes.h"
#include "boxes/ButtonEntries.h"
#include "core/BoxxModel.h"

using namespace boxes;

namespace {

QString Text(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST(ItemKeys, PrefixesByListMode)
{
    // A prefix is six characters wide with the number at its right end; -32768 fills it exactly.
    // Mode 3 spends the first character on an "h", so -9 becomes "h   -9" there and "    -9" in
    // mode 7. Modes 1, 4, 5 and 6 have no prefix.
    const struct {
        int n, mode;
        const char* prefix;
    } cases[] = {
        {0, 0, "     0"}, {5, 2, "     5"},  {-9, 7, "    -9"},   {12345, 0, " 12345"}, {-32768, 2, "-32768"},
        {5, 3, "h    5"}, {-9, 3, "h   -9"}, {9999, 3, "h 9999"}, {5, 1, ""},           {5, 4, ""},
        {5, 5, ""},       {5, 6, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemKeyPrefix(c.n, c.mode), Text(c.prefix)) << c.n << " in mode " << c.mode;
}

TEST(ItemKeys, ItemsAndButtonIndicesReadBack)
{
    // In mode 3, "h    51234" splits after six characters into index 5 and item "1234". Mode 0
    // drops the prefix too but reports index 0 even for "    12", and mode 5 returns the key
    // whole.
    const struct {
        const char* key;
        int mode;
        const char* item;
        int bidx;
    } cases[] = {
        {"hwnd:1234", 1, "1234", 0},
        {" hwnd:1234", 3, "1234", 0},
        {"    -9(Add a New Page)", 7, "(Add a New Page)", -9},
        {"h    51234", 3, "1234", 5},
        {"   104/data/a.txt", 2, "/data/a.txt", 104},
        {"     0/data/a.txt", 0, "/data/a.txt", 0},
        {"    12/data/a.txt", 0, "/data/a.txt", 0},
        {"    12/data/a.txt", 5, "    12/data/a.txt", 0},
        {"", 2, "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemFromKey(Text(c.key), c.mode), Text(c.item)) << c.key;
        EXPECT_EQ(ButtIndexFromKey(Text(c.key), c.mode), c.bidx) << c.key;
    }
}

TEST(ItemKeys, WordTestsAreExact)
{
    const struct {
        const char* text;
        bool fancy, boxxButton, cloneButton, newPage;
    } cases[] = {
        {"Spacer", true, false, false, false},           {"spacer", false, false, false, false},
        {"Date & Time", true, false, false, false},      {"Command Runner", true, false, false, false},
        {"ClipBoard Cubby", false, false, false, false}, {"Editable Group Title(Grouper)", false, false, false, false},
        {"BoxxButton", false, true, false, false},       {"BoxxCloneButton", false, false, true, false},
        {"boxxbutton", false, false, false, false},      {"New Page", false, false, false, true},
        {"New Page ", false, false, false, false},
    };
    for (const auto& c : cases) {
        const QString text = Text(c.text);
        EXPECT_EQ(IsFancyName(text), c.fancy) << c.text;
        EXPECT_EQ(IsBoxxButtonName(text), c.boxxButton) << c.text;
        EXPECT_EQ(IsBoxxCloneButtonName(text), c.cloneButton) << c.text;
        EXPECT_EQ(IsNewPageName(text), c.newPage) << c.text;
    }
}

using PositionKeys = BoxxFixture;

// The position form counts the rows already in the list it will add to.
TEST_F(PositionKeys, NumberTheRowsOfTheFancyButtonsList)
{
    double l = 0, t = 0, w = 4000, h = 3600;
    CreateBoxx(form, l, t, w, h, core::KindFolder, QStringLiteral("Fancy Buttons"), true);
    const int lidx = form.NewBoxxIdx;
    PopulateFancyList(form, form.FolderList[lidx], false);
    QStringList keys;
    const forms::ListItemCollection& items = form.FolderList[lidx].ListItems();
    for (int i = 1; i <= items.Count(); ++i)
        keys << items.item(i).Key();
    EXPECT_EQ(keys, (QStringList{"     1Button Strip", "     2Command Runner", "     2Date & Time",
                                 "     3Editable Group Title", "     4Separator Dots", "     5Separator Line",
                                 "     6Spacer", "     7Text Block"}));
    // Eight rows give 8 although the last key says 7, because two rows share the 2. In mode 2 the
    // 3 is the number to print, not the index of a list to count.
    EXPECT_EQ(ItemKeyPrefix(form, lidx, ListPositionMode), QStringLiteral("     8"));
    EXPECT_EQ(ItemKeyPrefix(form, 3, 2), QStringLiteral("     3"));
}
