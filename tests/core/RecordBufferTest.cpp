#include "core/RecordBuffer.h"

#include "names/FileNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using core::RecordBuffer;
using core::Trim;

TEST(RecordBuffer, FieldsArePackedLittleEndianAtAnyOffset)
{
    // 1 filler byte, Integer -2 at 1, Single 1.5 at 3, a 6-byte text "ab" at 7,
    // Integer 300 at 13; byte 15 never written.
    RecordBuffer rec(16);
    rec.setInt16(1, -2);
    rec.setSingle(3, 1.5f);
    rec.setText(7, 6, u"ab");
    rec.setInt16(13, 300);
    EXPECT_EQ(rec.bytes().toHex(), QByteArray("00"
                                              "feff"
                                              "0000c03f"
                                              "616220202020"
                                              "2c01"
                                              "00"));

    const RecordBuffer back(rec.bytes(), 16);
    EXPECT_EQ(back.int16At(1), -2);
    EXPECT_EQ(back.singleAt(3), 1.5f);
    EXPECT_EQ(back.textAt(7, 6, Trim::Right), "ab");
    EXPECT_EQ(back.int16At(13), 300);
}

TEST(RecordBuffer, IntegerFieldsRoundHalfToEvenAndClamp)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double in;
        qint16 out;
    } cases[] = {
        {2.5, 2},  {3.5, 4},         {-2.5, -2},     {0.5, 0},         {1.5, 2},       {1234.49, 1234},
        {-0.4, 0}, {32767.4, 32767}, {40000, 32767}, {-40000, -32768}, {1e300, 32767}, {nan, 0},
    };
    for (const auto& c : cases) {
        RecordBuffer rec(2);
        rec.setInt16(0, c.in);
        EXPECT_EQ(rec.int16At(0), c.out) << c.in;
    }
}

TEST(RecordBuffer, TextIsPaddedCutOnCharactersAndTrimmedOnReading)
{
    RecordBuffer rec(8);
    rec.setText(0, 4, u"abcdef");
    EXPECT_EQ(rec.bytes().left(4), "abcd");
    rec.setText(0, 4, u"abcdé");
    EXPECT_EQ(rec.bytes().left(4), "abcd");

    // "é" is two bytes: a cut inside it drops the whole character.
    rec.setText(0, 4, u"aéé");
    EXPECT_EQ(rec.bytes().left(4), QByteArray("a\xc3\xa9 "));
    EXPECT_EQ(rec.textAt(0, 4, Trim::Right), u"aé");

    rec.setText(0, 8, u"  x  ");
    EXPECT_EQ(rec.textAt(0, 8, Trim::Right), "  x");
    EXPECT_EQ(rec.textAt(0, 8, Trim::Both), "x");
}

TEST(RecordBuffer, DamagedTextNeverFails)
{
    // A never-written field reads empty; bytes that are not UTF-8 (a path's,
    // or damage) are kept as a file name's are, and written back the same.
    EXPECT_EQ(RecordBuffer(6).textAt(0, 6, Trim::Both), "");
    const RecordBuffer garbage(QByteArray("\xff\xfe"
                                          "ab\0z",
                                          6),
                               6);
    const QString text = garbage.textAt(0, 6, Trim::Right);
    EXPECT_EQ(text, names::decodeFileName("\xff\xfe"
                                          "ab"));
    RecordBuffer again(6);
    again.setText(0, 6, text);
    EXPECT_EQ(again.bytes(), QByteArray("\xff\xfe"
                                        "ab  "));
}

TEST(RecordBuffer, ShortInputReadsAsZeros)
{
    const RecordBuffer rec(QByteArray("\x05", 1), 4);
    EXPECT_EQ(rec.int16At(0), 5);
    EXPECT_EQ(rec.int16At(2), 0);
    EXPECT_THROW(rec.int16At(3), std::out_of_range);
}

// A record read in place, as the loaders read a file's records: the same
// fields, its own bytes once written to, zeros past a short end.
TEST(RecordBuffer, ARecordReadInPlaceLeavesItsSourceAlone)
{
    const QByteArray file = QByteArray::fromHex("0100"
                                                "6162"
                                                "0200"
                                                "6364");
    const RecordBuffer second = RecordBuffer::over(QByteArrayView(file).sliced(4), 4);
    EXPECT_EQ(second.int16At(0), 2);
    EXPECT_EQ(second.textAt(2, 2, Trim::Right), u"cd");

    RecordBuffer changed = RecordBuffer::over(file, 4);
    changed.setInt16(0, 9);
    EXPECT_EQ(changed.int16At(0), 9);
    EXPECT_EQ(file.toHex(), QByteArray("0100616202006364"));

    const RecordBuffer cut = RecordBuffer::over(QByteArrayView(file).sliced(6), 4);
    EXPECT_EQ(cut.textAt(0, 2, Trim::Right), u"cd");
    EXPECT_EQ(cut.int16At(2), 0);
}
