#pragma once

#include <QRegularExpression>
#include <QString>

namespace names {

// Name patterns as users type them: "*" stands for any run of characters and
// "?" for any one character; every other character, "[", "]" and "\"
// included, stands only for itself, as any of them may be part of a name.
// A name is matched as matchableFileName gives it (FileNames.h): a byte
// kept from a name that is not UTF-8 stands for itself too.

// The regular expression of pattern, not anchored.
QString namePatternExpression(const QString& pattern);

// Matches whole names to pattern, ignoring case.
QRegularExpression namePattern(const QString& pattern);

} // namespace names
