#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// The CLIF modes and the rule by which an item fits what was typed.
namespace infobar {

// The mode prefixes: ActiveStack, page, file and Fancy mode.
QString CLIFPrefixActive();
QString CLIFPrefixPage();
QString CLIFPrefixBoxx();
QString CLIFPrefixFancy();

// The first two characters of the CLIF text, lower-cased.
QString GetCLIFPrefix(const core::BaseForm& form);
// The CLIF text without a recognised mode prefix.
QString StripCLIFPrefix(const core::BaseForm& form);

// Whether item begins with what the pattern asks for, ignoring case, under
// the classic pattern match (* any run, ? one character, # one digit, [..] a
// set, [!..] its complement). Unless noStrip, a prefix mode matches against
// the query. A malformed pattern matches nothing.
bool MatchItemFind(const core::BaseForm& form, const QString& item, const QString& pattern, bool noStrip);

// The classic pattern match on its own: the whole text against the pattern.
bool LikePattern(const QString& text, const QString& pattern);

} // namespace infobar
