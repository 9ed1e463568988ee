#include "core/TextHelpers.h"

#include <gtest/gtest.h>

using core::ReturnString;

TEST(TextHelpers, ReturnStringTable)
{
    const struct {
        const char* text;
        const char* start;
        int depth;
        const char* stop;
        const char* out;
    } cases[] = {
        {"12,6", "", 1, ",", "12"},
        {"12,6", ",", 0, ",", "6"},
        {"12,6", ",", 1, ",", "6"},
        {"12", "", 1, ",", "0"}, // no stop: the number 0
        {",5,8,", ",", 2, ",", "8"},
        {"abc", "x", 1, "c", "ab"},              // one-character start not found: cut from the start
        {"abcdef", "xy", 1, "f", "bcde"},        // longer start not found: cut from its length
        {"a,,b,c", ",", 2, ",", "c"},            // an occurrence right after the last is not counted
        {"Key=Value;", "KEY=", 1, ";", "Value"}, // searches ignore case
        {"a,b", ",", 1, "", ""},                 // an empty stop is found at once
        {",5", ",", 3, ",", ""},                 // past the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReturnString(c.text, c.start, c.depth, c.stop), c.out)
            << c.text << " | " << c.start << " | " << c.depth;
}

TEST(TextHelpers, IsURLTable)
{
    const struct {
        const char* text;
        bool url;
    } cases[] = {
        {"http://a.org", true}, {"HTTPS://a.org", true}, {"Ftp://host", true}, {"www.a.org", false},
        {"file:///tmp", false}, {"http:/a", false},      {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::IsURL(c.text), c.url) << c.text;
}

TEST(TextHelpers, EscapeAmpersands) { EXPECT_EQ(core::EscapeAmpersands("Tom & Jerry &&"), "Tom && Jerry &&&&"); }

TEST(TextHelpers, DecodeHtmlTextTable)
{
    const struct {
        const char* in;
        QString out;
    } cases[] = {
        {"  Tom and Jerry &raquo; Home", "Tom and Jerry  Home"},
        {"Tom and Jerry &RAQUO; Home", QStringLiteral(u"Tom and Jerry \u00BB Home")},
        {"A &AMP; B &lt;c&gt; &quot;q&quot; it&#39;s", "A & B <c> 'q' it's"},
        {"line\r\none\n", "lineone"},
        // A stray "&" keeps the text after it; only a well-formed entity goes.
        {"Tom &amp; Jerry; Home", "Tom & Jerry; Home"},
        {"a &copy; b &copy; c &reg;", "a  b  c &reg;"},
        {"no entities", "no entities"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::DecodeHtmlText(c.in), c.out) << c.in;
}
