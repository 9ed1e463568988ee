/*
 * Tests lists of button numbers kept as comma-delimited text such as ",3,a5,7,", where an "a" may
 * stand before a number. Readers walk the elements and drop the "a"; writers keep it and leave the
 * text with a comma at both ends. Removal gives no value when the number is not held, so moving an
 * element to the end means removing it, then appending to the result.
 */
#include "core/TagChain.h"

#include <gtest/gtest.h>

using namespace core;

TEST(TagChain, ReadersTable)
{
    // Button 3 is the page marker in the second reading of FirstBidxInTag.
    const struct {
        // An element needs its closing comma to be walked: ",3,5" yields just "3". The search past
        // a marker still finds the unclosed 5. Text that is no number counts as 0, and in ",x,4,"
        // it ends the search for the first number.
        const char* chain;
        QStringList walk;
        int last;
        int first;
        int firstPastMarker3;
    } cases[] = {
        {"", {}, 0, 0, 0},
        {",", {}, 0, 0, 0},
        {",3,a5,7,", {"3", "5", "7"}, 7, 3, 5},
        {",a12,", {"12"}, 12, 12, 12},
        {",3,5", {"3"}, 3, 3, 5},
        {",3,", {"3"}, 3, 3, 0},
        {",x,4,", {"x", "4"}, 4, 0, 0},
        {",a,", {""}, 0, 0, 0},
        {",12345,32766,", {"12345", "32766"}, 32766, 12345, 12345},
    };
    // The predicate names the numbers to skip, so ",3,a5,7," gives 5 instead of 3, and ",3," has
    // nothing left and gives 0.
    const auto marker3 = [](int i) { return i == 3; };
    const auto none = [](int) { return false; };
    for (const auto& c : cases) {
        EXPECT_EQ(core::ChainItems(c.chain), c.walk) << c.chain;
        EXPECT_EQ(core::LastTagIndex(c.chain), c.last) << c.chain;
        EXPECT_EQ(core::FirstBidxInTag(c.chain, none), c.first) << c.chain;
        EXPECT_EQ(core::FirstBidxInTag(c.chain, marker3), c.firstPastMarker3) << c.chain;
    }
}

TEST(TagChain, CommaAndCutPositionsAreOneBased)
{
    const QString chain = ",3,a5,7,";
    // The search starts after the given position: position 8 is itself the last comma, yet the
    // result is 0 for none.
    EXPECT_EQ(core::NextChainComma(2, chain), 3);
    EXPECT_EQ(core::NextChainComma(4, chain), 6);
    EXPECT_EQ(core::NextChainComma(8, chain), 0);
    // Takes the comma's position first, then the element's start: positions 4 and 5 hold "a5", and
    // the "a" is dropped.
    EXPECT_EQ(core::GetTagItem(6, 4, chain), "5");
}

TEST(TagChain, RemoveTable)
{
    const struct {
        const char* chain;
        int index;
        std::optional<QString> out;
    } cases[] = {
        {",15,5,", 5, ",15,"},      {",3,a5,7,", 5, ",3,7,"}, {",a5,", 5, ","},
        {",3,5,", 9, std::nullopt}, {",a5,5,", 5, ",a5,"}, // the plain element goes first
        {",5,3,5,", 5, ",3,5,"},                           // only the first
        {"", 5, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::ChainWithout(c.chain, c.index), c.out) << c.chain << " - " << c.index;
}

TEST(TagChain, WritersAppendInTheChainFormat)
{
    QString chain;
    chain = core::ChainWith(chain, 4, false);
    EXPECT_EQ(chain, ",4,");
    // Appending does not look for duplicates; a caller wanting a number once must remove it first.
    chain = core::ChainWith(chain, 4, false);
    EXPECT_EQ(chain, ",4,4,");
    // A lone comma counts as an empty chain and is not doubled.
    EXPECT_EQ(core::ChainWith(",", 12, true), ",a12,");
    // A box already chained moves to the end, once.
    EXPECT_EQ(core::ChainWith(*core::ChainWithout(",2,a5,7,", 5), 5, true), ",2,7,a5,");
}
