/*
 * Checks the text form of window ids and the fingerprint of a window list as plain function calls,
 * with no display. Hand-built DesktopWindow values differ in one known way per check, so a failure
 * names the detail the fingerprint missed.
 */
#include "platform/DesktopWindows.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(WindowId, TextRoundTripKeepsEveryBit)
{
    // The values sit at the edges where a signed or floating-point conversion would lose bits:
    // 0x7fffffff is the largest signed 32-bit number, 0xffffffff the largest unsigned one.
    for (const WindowId id :
         {WindowId(1), WindowId(0x01000001), WindowId(0x7fffffff), WindowId(0xfffffffe), WindowId(0xffffffff)}) {
        EXPECT_EQ(windowIdFromText(windowIdText(id)), id) << id;
    }
    EXPECT_EQ(windowIdText(0xffffffff), "4294967295");
}

TEST(WindowId, RejectsTextThatIsNoWindowId)
{
    // 4294967296 is 2^32, one past the largest id, and must be refused, not wrapped round to 0.
    for (const char* text : {"", "0", "-1", "4294967296", "12abc", "1.5e7", " ", "0x10"})
        EXPECT_FALSE(windowIdFromText(QString::fromLatin1(text))) << text;
}

TEST(WindowFingerprint, TellsApartListsThatFloatOrDigitSumsWouldConfuse)
{
    // Two ids 1 apart above 2^24 are the same 32-bit float.
    const DesktopWindow a{0x02000001, "A", false, false, {0, 0, 10, 10}};
    const DesktopWindow b{0x02000002, "A", false, false, {0, 0, 10, 10}};
    EXPECT_NE(fingerprintOf({a}), fingerprintOf({b}));
    // Same sum, different sets.
    const DesktopWindow c{0x02000000, "A", false, false, {0, 0, 10, 10}};
    const DesktopWindow d{0x02000003, "A", false, false, {0, 0, 10, 10}};
    // Both pairs add up to 0x04000003: 0x02000001 + 0x02000002 and 0x02000000 + 0x02000003.
    EXPECT_NE(fingerprintOf({a, b}), fingerprintOf({c, d}));
    // Order is part of it: activating another window reorders the list.
    EXPECT_NE(fingerprintOf({a, b}), fingerprintOf({b, a}));
    EXPECT_EQ(fingerprintOf({a, b}), fingerprintOf({a, b}));
}

TEST(WindowFingerprint, ChangesWithCaptionFrameOrState)
{
    const DesktopWindow base{7, "Notes", false, false, {10, 20, 300, 200}};
    // Edits a fresh copy, so the changes do not pile up and each line below tests its own field
    // alone.
    auto changed = [&](auto edit) {
        DesktopWindow w = base;
        edit(w);
        return fingerprintOf({w}) != fingerprintOf({base});
    };
    EXPECT_TRUE(changed([](DesktopWindow& w) { w.caption = "Notes*"; }));
    EXPECT_TRUE(changed([](DesktopWindow& w) { w.frame.moveLeft(11); }));
    EXPECT_TRUE(changed([](DesktopWindow& w) { w.frame.setHeight(201); }));
    EXPECT_TRUE(changed([](DesktopWindow& w) { w.minimised = true; }));
    EXPECT_TRUE(changed([](DesktopWindow& w) { w.maximised = true; }));
    // Caption bytes and numbers cannot run into each other.
    const DesktopWindow x{7, "ab", false, false, {0, 0, 1, 1}};
    const DesktopWindow y{7, "a", false, false, {0, 0, 1, 1}};
    EXPECT_NE(fingerprintOf({x, y}), fingerprintOf({y, x}));
}
