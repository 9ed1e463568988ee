/*
 * Checks how findTitle cuts the title out of HTML that may be incomplete, and how plainTitle turns
 * such raw bytes into one short line of text. Both are run over tables of input and exact result,
 * so a new case is a new row.
 */
#include "platform/TitleText.h"

#include <gtest/gtest.h>

namespace {

TEST(TitleTextTest, FindsTheTitleWithOrWithoutAttributes)
{
    // No value and an empty value differ: an empty title is found and gives an empty array, while
    // one not closed yet gives nullopt.
    const struct {
        QByteArray html;
        std::optional<QByteArray> expected;
    } cases[] = {
        {"<html><head><title>Plain</title>", QByteArray("Plain")},
        {"<HEAD><TITLE lang=\"en\">Upper</TITLE>", QByteArray("Upper")},
        {"<title\n  data-x='1'>Spread</title >", QByteArray("Spread")},
        {"<titlebar>x</titlebar><title>Real</title>", QByteArray("Real")},
        {"<title></title>", QByteArray()},
        {"<title>Not closed yet", std::nullopt},
        {"<title", std::nullopt},
        {"<p>no title at all</p>", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::findTitle(c.html), c.expected) << c.html.constData();
}

TEST(TitleTextTest, PlainTextWithOnlyWellFormedReferencesDecoded)
{
    // Decoding happens once, so "&amp;lt;" ends as "&lt;". An unknown name is dropped and leaves
    // the two spaces around it, but a number that is no valid character stays as written. Double
    // quotes become single ones, line breaks vanish, a tab becomes a space, and bytes that are not
    // UTF-8 are read as Latin-1.
    const struct {
        QByteArray raw;
        QString expected;
    } cases[] = {
        {"Tom &amp; Jerry", QStringLiteral("Tom & Jerry")},
        // A lone ampersand and what follows it up to a later ";" stay as written.
        {"Tom & Jerry; Home", QStringLiteral("Tom & Jerry; Home")},
        {"Tom &amp; Jerry; Home", QStringLiteral("Tom & Jerry; Home")},
        {"  Tom and Jerry &raquo; Home", QStringLiteral("Tom and Jerry \u00bb Home")},
        {"A &LAQUO;B&RAQUO; &AMP; &lt;C&gt;", QStringLiteral("A \u00abB\u00bb & <C>")},
        {"Say &quot;hi&quot; &#39;there&#39;", QStringLiteral("Say 'hi' 'there'")},
        {"Caf&eacute; &#233; &#xE9; &#x1F600;",
         QStringLiteral("Caf\u00e9 \u00e9 \u00e9 ") + QString::fromUcs4(U"\U0001F600", 1)},
        {"&amp;lt; stays once-decoded", QStringLiteral("&lt; stays once-decoded")},
        {"Unknown &bogus; entity", QStringLiteral("Unknown  entity")},
        {"Bad &#0; &#xD800; &#99999999; &; &#;", QStringLiteral("Bad &#0; &#xD800; &#99999999; &; &#;")},
        {"\n   Line\r\nBreaks\n", QStringLiteral("LineBreaks")},
        {"Tab\there", QStringLiteral("Tab here")},
        {"&nbsp;&nbsp;Lead", QStringLiteral("Lead")},
        {"Gr\xc3\xbc\xc3\x9f"
         "e",
         QStringLiteral("Gr\u00fc\u00dfe")},
        {"Latin1 \xe9t\xe9", QStringLiteral("Latin1 \u00e9t\u00e9")},
        {"<b>tags are text</b>", QStringLiteral("<b>tags are text</b>")},
        // Direction controls, raw and as references, could make "gpj.exe" show as "exe.jpg".
        {"Photo \xe2\x80\xaegpj.exe\xe2\x80\xac &#x202E;x&#8294;y\xe2\x81\xa9\xe2\x80\x8f",
         QStringLiteral("Photo gpj.exe xy")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::plainTitle(c.raw), c.expected) << c.raw.constData();
}

TEST(TitleTextTest, CutAt256CharactersWithoutSplittingACharacter)
{
    EXPECT_EQ(platform::plainTitle(QByteArray(1000, 'x')).size(), platform::MaxTitleLength);

    // 255 letters, then a character outside the basic plane that would straddle the cut.
    const QString title = platform::plainTitle(QByteArray(255, 'a') + "\xf0\x9f\x98\x80" + "tail");
    // The character after the 255 letters takes two UTF-16 units, 256 and 257, so a cut at 256
    // would keep half of it. It is dropped whole, and "tail" does not move up into its place.
    EXPECT_EQ(title, QString(255, QLatin1Char('a')));
}

} // namespace
