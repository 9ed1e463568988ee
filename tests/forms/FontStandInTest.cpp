// Run where fontconfig hides Liberation (no_liberation_fonts.conf): the
// classic faces then get the desktop's stand-in, no taller and no wider than
// the face the layouts were made for, so a Text Block's lines still hold
// their words.
#include "forms/Units.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(FontStandIn, AStandInTakesNoMoreRoomThanLiberationWould)
{
    // Liberation's line height, and its width of the sentence, in ems.
    struct Case {
        const char* face;
        double size;
        double ems;
        double sentenceEms;
    };
    const QString sentence = QStringLiteral("The quick brown fox jumps over the lazy dog");
    for (const Case c :
         {Case{"Arial", 8.25, 1.117, 19.787}, Case{"Arial", 9, 1.117, 19.787}, Case{"MS Sans Serif", 12, 1.117, 19.787},
          Case{"Times New Roman", 10, 1.107, 18.273}, Case{"Courier New", 9, 1.133, 25.804}}) {
        SCOPED_TRACE(c.face);
        const QFont font = forms::Font{QString::fromLatin1(c.face), c.size}.qfont();
        ASSERT_FALSE(QFontInfo(font).family().startsWith(QLatin1String("Liberation")))
            << "Liberation is not hidden from this test";
        const double pixels = std::lround(c.size * 96.0 / 72.0);
        EXPECT_LE(QFontMetricsF(font).height(), c.ems * pixels + 1);
        EXPECT_GE(font.pixelSize(), pixels - 2) << "shrunk no more than it must";
        const double width = QFontMetricsF(font).horizontalAdvance(sentence);
        EXPECT_LE(width, c.sentenceEms * pixels + 1);
        EXPECT_GE(width, 0.9 * c.sentenceEms * pixels) << "narrowed no more than it must";
    }
}

} // namespace
