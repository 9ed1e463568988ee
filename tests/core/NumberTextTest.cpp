/*
 * Covers two ways of turning text into numbers: a lenient one that falls back to 0 and a strict
 * one that throws. The strict cases check the error number carried by the exception, not just that
 * one was thrown.
 */
#include "core/NumberText.h"

#include "forms/RuntimeError.h"

#include <gtest/gtest.h>

TEST(NumberText, LenientConversionTakesTheNumberAtTheStart)
{
    const struct {
        const char* in;
        double out;
    } cases[] = {
        {"12", 12}, {"  -3.5x", -3.5}, {"7,8,", 7}, {"1e2", 100}, {"abc", 0},
        {"", 0},    {"a5", 0},         {".5", 0.5}, {"+4", 4},    {"1e999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::Val(QString(c.in)), c.out) << c.in;
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A number outside 16 bits
    // gives 0 here, where the strict conversion raises an error.
    EXPECT_EQ(core::ValInt16(u"2.5"), 2);
    EXPECT_EQ(core::ValInt16(u"3.5"), 4);
    EXPECT_EQ(core::ValInt16(u"99999"), 0);
}

TEST(NumberText, StrictConversionRaisesTypeMismatchAndOverflow)
{
    EXPECT_EQ(core::StrictInt16(u"12"), 12);
    EXPECT_EQ(core::StrictInt16(u" 12 "), 12);
    EXPECT_EQ(core::StrictInt16(u"-7"), -7);
    EXPECT_EQ(core::StrictInt16(u"4.5"), 4);
    // Text that is not wholly one number, the empty text included, raises 13; a number outside
    // -32768 to 32767 raises 6.
    const struct {
        const char* in;
        int error;
    } bad[] = {
        {"a", 13}, {"", 13}, {"12a", 13}, {"1 2", 13}, {"32768", 6}, {"-40000", 6},
    };
    for (const auto& c : bad) {
        try {
            core::StrictInt16(QString(c.in));
            // Reached when nothing was thrown; without it a conversion that wrongly succeeds would
            // pass unnoticed.
            ADD_FAILURE() << c.in << " converted";
        } catch (const forms::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << c.in;
        }
    }
}
