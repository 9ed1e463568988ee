/*
 * Checks that names::namePattern builds a regular expression in which ? takes one whole character
 * and * a run of them, even where a character fills two UTF-16 units.
 */
#include "names/NamePatterns.h"

#include <gtest/gtest.h>

namespace {

// Characters outside the Basic Multilingual Plane are one character each, in
// the pattern as in the name.
TEST(NamePatterns, CharactersBeyondTheBasicPlaneMatchWhole)
{
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"😀 party.txt", "😀 party.txt", true},   {"😀*", "😀 party.txt", true},
        {"*😀*", "a 😀 party.txt", true},         {"? party.txt", "😀 party.txt", true},
        {"?? party.txt", "😀 party.txt", false}, {"😀?*", "😀😁.txt", true},
        {"😁*", "😀 party.txt", false},           {"𝒜*", "𝒜bc", true},
    };
    for (const auto& c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern);
        SCOPED_TRACE(pattern.toStdString() + " / " + c.name);
        const QRegularExpression rx = names::namePattern(pattern);
        ASSERT_TRUE(rx.isValid()) << rx.errorString().toStdString();
        EXPECT_EQ(rx.match(QString::fromUtf8(c.name)).hasMatch(), c.matches);
    }
}

} // namespace
