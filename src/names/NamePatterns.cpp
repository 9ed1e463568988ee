#include "NamePatterns.h"

namespace names {

QString namePatternExpression(const QString& pattern)
{
    QString rx;
    for (const QChar c : pattern) {
        if (c == u'*')
            rx += QStringLiteral(".*");
        else if (c == u'?')
            rx += u'.';
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return rx;
}

QRegularExpression namePattern(const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(namePatternExpression(pattern)),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace names
