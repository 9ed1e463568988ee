/*
 * Pins down a lossless mapping between the bytes of a file name and a QString. Valid UTF-8 decodes
 * to its usual text; a byte that cannot be decoded becomes a lone code unit, U+DC00 plus the byte,
 * which encodeFileName turns back into that byte. The tests go round in both directions, then
 * check what rests on the mapping: the readable form, file addresses and cutting a name to a
 * number of bytes.
 */
#include "names/FileNames.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using names::decodeFileName;
using names::encodeFileName;

TEST(FileNames, ValidNamesReadAsQtReadsThem)
{
    // The bytes f4 8f bf bf are U+10FFFF, the last code point, just below the f4 90 80 80 kept
    // byte by byte in the invalid cases.
    for (const QByteArray& name :
         {QByteArray("report.txt"), QByteArray("Ελληνικά"), QByteArray("emoji 😀🏳️‍🌈"),
          QByteArray("\xf4\x8f\xbf\xbf"), QByteArray()}) {
        SCOPED_TRACE(name.toHex().toStdString());
        EXPECT_EQ(decodeFileName(name), QFile::decodeName(name));
        EXPECT_EQ(encodeFileName(QFile::decodeName(name)), name);
        EXPECT_FALSE(names::hasUndecodableBytes(decodeFileName(name)));
    }
}

TEST(FileNames, AByteOrderMarkIsPartOfTheName)
{
    // In the second name the mark follows a kept byte: a decoder started afresh there could take
    // it for a header and drop it. The literals are split because the b of "bom" is a hex digit
    // and would extend the \xbf escape.
    for (const QByteArray& name : {QByteArray("\xef\xbb\xbf"
                                              "bom"),
                                   QByteArray("\xe9\xef\xbb\xbf"
                                              "bom")}) {
        EXPECT_TRUE(decodeFileName(name).contains(QChar(0xfeff)));
        EXPECT_EQ(encodeFileName(decodeFileName(name)), name);
    }
}

TEST(FileNames, EveryByteOfAnInvalidSequenceIsKept)
{
    // In 78 c3 28 79 the c3 wants a continuation byte and 28 is none, so c3 alone is kept, as
    // U+DCC3, and the "(" still reads as itself.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"caf\xe9", u"caf\xdce9"_qs},
        {"\xff\xfe", u"\xdcff\xdcfe"_qs},
        {"x\xc3(y", u"x\xdcc3(y"_qs},
        {"\xc3", u"\xdcc3"_qs},                               // cut at the end
        {"\xc0\xaf", u"\xdcc0\xdcaf"_qs},                     // overlong "/"
        {"\xe0\x80\xaf", u"\xdce0\xdc80\xdcaf"_qs},           // overlong "/" in three bytes
        {"\xf0\x80\x80\xaf", u"\xdcf0\xdc80\xdc80\xdcaf"_qs}, // and in four
        {"\xed\xb3\xa9", u"\xdced\xdcb3\xdca9"_qs},           // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\xdcf4\xdc90\xdc80\xdc80"_qs}, // above U+10FFFF
        {"\xe2\x82\xac\xe2\x82", u"\x20ac\xdce2\xdc82"_qs},   // a whole character, then a cut one
        {"\xf0\x9f\x98\x80\xa9", u"\xd83d\xde00\xdca9"_qs},   // a stray continuation after a pair
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(decodeFileName(c.bytes), c.text);
        EXPECT_EQ(encodeFileName(c.text), c.bytes);
        EXPECT_TRUE(names::hasUndecodableBytes(c.text));
        EXPECT_FALSE(names::hasUndecodableBytes(names::readableFileName(c.text)));
    }
    // The lone U+DCE9 turns into U+FFFD, but U+DCA9 stays, because the high surrogate before it
    // makes the two one character.
    EXPECT_EQ(names::readableFileName(u"caf\xdce9 \xd83d\xdca9"_qs), u"caf\xfffd \xd83d\xdca9"_qs);
}

TEST(FileNames, AnyBytesComeBackWhole)
{
    // Every byte value, alone, after a lead byte and between characters.
    for (int b = 1; b < 256; ++b) {
        const char byte = char(b);
        // The byte may complete the lead before it, as a9 after c3 gives é, or leave it cut short.
        for (const QByteArray& bytes : {QByteArray(1, byte), QByteArray("\xc3") + byte, QByteArray("\xe2\x82") + byte,
                                        QByteArray("a") + byte + "\xf0\x9f\x98" + byte + "\xc3\xa9"}) {
            ASSERT_EQ(encodeFileName(decodeFileName(bytes)), bytes) << bytes.toHex().toStdString();
        }
    }
    // A pair whose low half lies in the kept range is a character, not a byte.
    EXPECT_FALSE(names::hasUndecodableBytes(QString::fromUtf8("\xf0\x9f\x92\xa9")));
}

TEST(FileNames, AFileAddressEscapesEachByte)
{
    for (const QByteArray& path : {QByteArray("/tmp/caf\xe9 #1"), QByteArray("/tmp/\xc3\xa9%41?"), QByteArray("/")}) {
        // Strict parsing yields an invalid address if a space or a bare percent sign was left
        // unescaped. An unescaped %41 would come back as "A".
        const QUrl url = QUrl::fromEncoded(names::fileUri(decodeFileName(path)), QUrl::StrictMode);
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(encodeFileName(names::pathOfFileUri(url)), path);
        EXPECT_EQ(encodeFileName(names::pathOfFileUri(QUrl::fromEncoded(url.toEncoded()))), path);
    }
    EXPECT_EQ(names::pathOfFileUri(QUrl(u"file:///tmp/%C3%A9"_qs)), u"/tmp/é"_qs);
    // The host of an address becomes the start of a path with two slashes.
    EXPECT_EQ(names::pathOfFileUri(QUrl(u"file://server/share/a"_qs)), u"//server/share/a"_qs);
    EXPECT_EQ(names::fileUri(decodeFileName("/tmp/caf\xe9 #1")), "file:///tmp/caf%E9%20%231");
    EXPECT_EQ(names::fileUri(QStringLiteral("/tmp/é")), "file:///tmp/%C3%A9");
}

} // namespace

// The head that fits a number of bytes is the longest whole-character head
// whose bytes are at most that many, counting a kept byte as one.
TEST(FileNames, AHeadWithinBytesEndsBetweenCharacters)
{
    const QString texts[] = {
        QStringLiteral("plain"),
        QString::fromUtf8("aé€😀b"),
        QString::fromUtf8("😀😀"),
        decodeFileName(QByteArray("caf\xe9\x80 \xff", 7)),
    };
    for (const QString& text : texts) {
        const qsizetype total = encodeFileName(text).size();
        // One past the total also covers a limit with room to spare.
        for (qsizetype max = 0; max <= total + 1; ++max) {
            SCOPED_TRACE(text.toStdString() + " in " + std::to_string(max));
            const QString head = names::headWithinBytes(text, max);
            ASSERT_TRUE(text.startsWith(head));
            EXPECT_LE(encodeFileName(head).size(), max);
            // startsWith() compares code units, so it would accept a head ending inside a pair.
            EXPECT_FALSE(!head.isEmpty() && head.back().isHighSurrogate()) << "half a pair";
            if (head.size() < text.size()) {
                // For "aé€😀b" and 5 bytes the head is "aé", 3 bytes; adding € would make 6.
                const qsizetype next = text[head.size()].isHighSurrogate() ? 2 : 1;
                EXPECT_GT(encodeFileName(text.first(head.size() + next)).size(), max) << "one more would fit";
            }
        }
    }
}
