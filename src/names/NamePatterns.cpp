#include "NamePatterns.h"

#include "FileNames.h"

namespace names {

QString namePatternExpression(const QString& pattern)
{
    QString rx;
    // Literal runs are escaped whole: a character outside the Basic
    // Multilingual Plane is two UTF-16 units that must stay together.
    QString literal;
    for (const QChar c : matchableFileName(pattern)) {
        if (c != u'*' && c != u'?') {
            literal += c;
            continue;
        }
        rx += QRegularExpression::escape(literal);
        literal.clear();
        rx += c == u'*' ? QStringLiteral(".*") : QStringLiteral(".");
    }
    return rx + QRegularExpression::escape(literal);
}

QRegularExpression namePattern(const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(namePatternExpression(pattern)),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace names
