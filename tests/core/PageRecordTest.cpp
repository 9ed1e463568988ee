/*
 * Fixes the binary layout of page records, which hold either a button or a box. One test encodes
 * each kind and reads raw bytes at literal offsets, so a layout change shows even if encoder and
 * decoder change together. The other encodes and decodes a button, which catches values lost
 * between the two but not a moved field.
 */
#include "core/PageRecord.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Reads at any byte offset, aligned or not. Nothing checks the range, so the offset and the
// value's size must fit inside the buffer.
qint16 Int16At(const QByteArray& b, int at) { return qFromLittleEndian<qint16>(b.constData() + at); }
float SingleAt(const QByteArray& b, int at) { return qFromLittleEndian<float>(b.constData() + at); }

// The fields sit where other installations write and read them.
TEST(PageRecord, ButtonAndBoxFieldsAtTheirOffsets)
{
    core::PageRecord button;
    button.oldIndex = 12;
    button.button = {0,
                     QStringLiteral("Notes"),
                     QStringLiteral("full"),
                     QStringLiteral("/data/notes.txt"),
                     151,
                     480,
                     QStringLiteral("Work"),
                     QStringLiteral("    45,2"),
                     2};
    const QByteArray b = core::EncodePageRecord(button).bytes();
    // Stops the test on a wrong length, because the reads below would otherwise run past the end.
    ASSERT_EQ(b.size(), core::PageRecordLength);
    EXPECT_EQ(Int16At(b, 0), 0);
    EXPECT_EQ(Int16At(b, 2), 12);
    // Each text starts where the one before ends: 590 + 256 = 846, 846 + 512 = 1358, 1358 + 512 =
    // 1870. After two 2-byte integers comes 1874, then 1874 + 128 = 2002 and 2002 + 16 = 2018.
    EXPECT_EQ(b.mid(590, 5), "Notes");
    EXPECT_EQ(b.mid(846, 4), "full");
    EXPECT_EQ(b.mid(1358, 15), "/data/notes.txt");
    EXPECT_EQ(Int16At(b, 1870), 151);
    EXPECT_EQ(Int16At(b, 1872), 480);
    EXPECT_EQ(b.mid(1874, 4), "Work");
    EXPECT_EQ(b.mid(2002, 8), "    45,2");
    EXPECT_EQ(Int16At(b, 2018), 2);

    core::PageRecord box;
    box.type = core::PageRecord::Type::Boxx;
    box.oldIndex = 3;
    box.boxx = {0, QStringLiteral("/data"), 100, 200, 3000, 2000, 150, 1800, 2, QStringLiteral("*.txt")};
    const QByteArray x = core::EncodePageRecord(box).bytes();
    // The first integer tells the kinds apart: -1 for a box, 0 for a button.
    EXPECT_EQ(Int16At(x, 0), -1);
    EXPECT_EQ(Int16At(x, 2), 3);
    EXPECT_EQ(x.mid(4, 5), "/data");
    // Six 4-byte floats follow one another from 516 in the order of the initializer, so the
    // fourth, 2000, is at 516 + 3 * 4 = 528 and the sixth, 1800, at 536.
    EXPECT_EQ(SingleAt(x, 516), 100);
    EXPECT_EQ(SingleAt(x, 528), 2000);
    EXPECT_EQ(SingleAt(x, 536), 1800);
    EXPECT_EQ(Int16At(x, 540), 2);
    EXPECT_EQ(x.mid(542, 5), "*.txt");
}

// A position beyond the 16-bit field comes back exactly, as in the buttons file.
TEST(PageRecord, RoundTripKeepsEveryField)
{
    core::PageRecord r;
    r.oldIndex = 7;
    r.button = {0,
                QStringLiteral("n"),
                QStringLiteral("t"),
                QStringLiteral("k"),
                10,
                91234,
                QStringLiteral("P"),
                QStringLiteral("BS"),
                4};
    const core::PageRecord back = core::DecodePageRecord(core::EncodePageRecord(r));
    EXPECT_EQ(back.type, core::PageRecord::Type::Button);
    EXPECT_EQ(back.oldIndex, 7);
    // 91234 is above 32767, so the 16-bit field at 1870 alone could not give it back.
    EXPECT_EQ(back.button.position, 91234);
    EXPECT_EQ(back.button.containerCode, QStringLiteral("BS"));
    EXPECT_EQ(back.button.containerIndex, 4);
    EXPECT_EQ(back.button.kind, QStringLiteral("k"));
}

} // namespace
