#include "infobar/InfoBar.h"

#include "infobar/Clif.h"

#include "core/BaseForm.h"
#include "core/NumberText.h"

#include <QList>

#include <algorithm>
#include <optional>
#include <utility>

namespace infobar {

namespace {

bool IsPrefixMode(const QString& prefix)
{
    return prefix == CLIFPrefixActive() || prefix == CLIFPrefixPage() || prefix == CLIFPrefixBoxx() ||
           prefix == CLIFPrefixFancy();
}

// One element of a classic pattern: a run of any characters, one character,
// one digit, a set (or its complement) of characters and ranges, or a
// literal character.
struct PatternToken {
    enum Kind { AnyRun, AnyOne, Digit, Set, Literal } kind;
    QChar literal;
    QList<std::pair<QChar, QChar>> ranges;
    bool negated = false;

    bool matches(QChar c) const
    {
        switch (kind) {
        case AnyOne:
            return true;
        case Digit:
            return c.isDigit();
        case Literal:
            return c == literal;
        case Set: {
            bool in = false;
            for (const auto& [low, high] : ranges)
                in = in || (low <= c && c <= high);
            return in != negated;
        }
        case AnyRun:
            break;
        }
        return false;
    }
};

// The tokens of a pattern; nothing when it is malformed (an unclosed or
// empty set).
std::optional<QList<PatternToken>> Tokenize(const QString& pattern)
{
    QList<PatternToken> tokens;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            tokens.append({PatternToken::AnyRun, {}, {}});
        } else if (c == u'?') {
            tokens.append({PatternToken::AnyOne, {}, {}});
        } else if (c == u'#') {
            tokens.append({PatternToken::Digit, {}, {}});
        } else if (c == u'[') {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            if (close < 0)
                return std::nullopt;
            PatternToken set{PatternToken::Set, {}, {}};
            qsizetype j = i + 1;
            if (j < close && pattern[j] == u'!') {
                set.negated = true;
                ++j;
            }
            if (j == close)
                return std::nullopt;
            for (; j < close; ++j) {
                if (j + 2 < close && pattern[j + 1] == u'-') {
                    set.ranges.append({pattern[j], pattern[j + 2]});
                    j += 2;
                } else {
                    set.ranges.append({pattern[j], pattern[j]});
                }
            }
            tokens.append(set);
            i = close;
        } else {
            tokens.append({PatternToken::Literal, c, {}});
        }
    }
    return tokens;
}

// The whole text against the tokens. A run of any characters is retried
// from one later start at a time, never nested, so a match costs at most
// text length times pattern length steps. With foldAscii the text's ASCII
// letters are compared as capitals.
bool MatchTokens(QStringView text, const QList<PatternToken>& tokens, bool foldAscii = false)
{
    const auto at = [text, foldAscii](qsizetype i) {
        const QChar c = text[i];
        return foldAscii && u'a' <= c && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
    };
    qsizetype t = 0, p = 0, starToken = -1, starText = 0;
    while (t < text.size()) {
        if (p < tokens.size() && tokens[p].kind == PatternToken::AnyRun) {
            starToken = p++;
            starText = t;
        } else if (p < tokens.size() && tokens[p].matches(at(t))) {
            ++p;
            ++t;
        } else if (starToken >= 0) {
            p = starToken + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < tokens.size() && tokens[p].kind == PatternToken::AnyRun)
        ++p;
    return p == tokens.size();
}

// A search tests one pattern against many items: it is read once.
const std::optional<QList<PatternToken>>& TokensOf(const QString& pattern)
{
    static QString lastPattern;
    static std::optional<QList<PatternToken>> tokens = QList<PatternToken>{};
    if (pattern != lastPattern) {
        tokens = Tokenize(pattern);
        lastPattern = pattern;
    }
    return tokens;
}

bool IsAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

QString CLIFPrefixActive() { return QStringLiteral("a."); }
QString CLIFPrefixPage() { return QStringLiteral("p."); }
QString CLIFPrefixBoxx() { return QStringLiteral("x."); }
QString CLIFPrefixFancy() { return QStringLiteral("f."); }

QString GetCLIFPrefix(const core::BaseForm& form) { return form.InfoText.Text().left(2).toLower(); }

QString StripCLIFPrefix(const core::BaseForm& form)
{
    const QString& text = form.InfoText.Text();
    return IsPrefixMode(GetCLIFPrefix(form)) ? text.mid(2) : text;
}

bool IsCLIFFancyMode(const core::BaseForm& form) { return GetCLIFPrefix(form) == CLIFPrefixFancy(); }

bool IsCLIFActiveMode(const core::BaseForm& form) { return GetCLIFPrefix(form) == CLIFPrefixActive(); }
bool IsCLIFPageMode(const core::BaseForm& form) { return GetCLIFPrefix(form) == CLIFPrefixPage(); }
bool IsCLIFBoxxMode(const core::BaseForm& form) { return GetCLIFPrefix(form) == CLIFPrefixBoxx(); }

bool IsCLIFButtonOrPageMode(const core::BaseForm& form)
{
    return !IsCLIFActiveMode(form) && !IsCLIFBoxxMode(form) && !IsCLIFFancyMode(form);
}

bool IsCLIFFileList(const core::BaseForm& form)
{
    const forms::ListView* results = form.FileList.find(core::ValInt16(form.InfoTray.Tag));
    return results && results->ColumnHeaders().Count() >= 1 &&
           results->ColumnHeaders().item(1).Text().startsWith(QLatin1String("File Name"));
}

bool MatchItemFind(const core::BaseForm& form, const QString& item, const QString& pattern, bool noStrip)
{
    // One search asks this of every item with the same pattern: the capital
    // pattern is worked out once for it.
    static QString lastPattern, lastText, upperPattern;
    static bool lastNoStrip = false, primed = false;
    const QString& text = form.InfoText.Text();
    if (!primed || noStrip != lastNoStrip || pattern != lastPattern || text != lastText) {
        const QString prefix = GetCLIFPrefix(form);
        QString working = pattern;
        if (!noStrip && IsPrefixMode(prefix))
            working = StripCLIFPrefix(form);
        const bool matchAll = prefix == CLIFPrefixActive() || prefix == CLIFPrefixPage() || prefix == CLIFPrefixFancy();
        if (!working.isEmpty() || matchAll)
            working += u'*';
        upperPattern = working.toUpper();
        lastPattern = pattern;
        lastText = text;
        lastNoStrip = noStrip;
        primed = true;
    }
    const std::optional<QList<PatternToken>>& tokens = TokensOf(upperPattern);
    if (!tokens)
        return false;
    // Plain ASCII names, nearly all of them, are compared without a capital
    // copy; others take the full capitals, which may change their length.
    return IsAscii(item) ? MatchTokens(item, *tokens, true) : MatchTokens(item.toUpper(), *tokens);
}

} // namespace infobar
