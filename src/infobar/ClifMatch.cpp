#include "infobar/ClifMatch.h"

#include "core/BaseForm.h"
#include "core/NumberText.h"

#include <QRegularExpression>

namespace infobar {

namespace {

bool IsPrefixMode(const QString& prefix)
{
    return prefix == CLIFPrefixActive() || prefix == CLIFPrefixPage() || prefix == CLIFPrefixBoxx() ||
           prefix == CLIFPrefixFancy();
}

// The regular expression of a classic pattern; empty when the pattern is
// malformed (an unclosed or empty set).
QString PatternExpression(const QString& pattern)
{
    QString expression;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            expression += QStringLiteral(".*");
        } else if (c == u'?') {
            expression += u'.';
        } else if (c == u'#') {
            expression += QStringLiteral("[0-9]");
        } else if (c == u'[') {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            if (close < 0)
                return {};
            QString set = pattern.mid(i + 1, close - i - 1);
            const bool negated = set.startsWith(u'!');
            if (negated)
                set.remove(0, 1);
            if (set.isEmpty())
                return {};
            QString body;
            for (const QChar s : set)
                body += s == u'-' ? QString(s) : QRegularExpression::escape(QString(s));
            expression += (negated ? QStringLiteral("[^") : QStringLiteral("[")) + body + u']';
            i = close;
        } else {
            expression += QRegularExpression::escape(QString(c));
        }
    }
    return expression;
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

bool IsCLIFFileList(const core::BaseForm& form)
{
    const forms::ListView* results = form.FileList.find(core::ValInt16(form.InfoTray.Tag));
    return results && results->ColumnHeaders().Count() >= 1 &&
           results->ColumnHeaders().item(1).Text().startsWith(QLatin1String("File Name"));
}

bool LikePattern(const QString& text, const QString& pattern)
{
    // A search tests one pattern against many items: it is compiled once.
    static QString lastPattern;
    static QRegularExpression compiled;
    static bool malformed = false;
    if (pattern != lastPattern || compiled.pattern().isEmpty()) {
        const QString expression = PatternExpression(pattern);
        malformed = expression.isEmpty() && !pattern.isEmpty();
        compiled = QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                      QRegularExpression::DotMatchesEverythingOption);
        lastPattern = pattern;
    }
    return !malformed && compiled.isValid() && compiled.match(text).hasMatch();
}

bool MatchItemFind(const core::BaseForm& form, const QString& item, const QString& pattern, bool noStrip)
{
    const QString prefix = GetCLIFPrefix(form);
    QString working = pattern;
    if (!noStrip && IsPrefixMode(prefix))
        working = StripCLIFPrefix(form);
    const bool matchAll = prefix == CLIFPrefixActive() || prefix == CLIFPrefixPage() || prefix == CLIFPrefixFancy();
    if (!working.isEmpty() || matchAll)
        working += u'*';
    return LikePattern(item.toUpper(), working.toUpper());
}

} // namespace infobar
