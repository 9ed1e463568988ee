/*
 * Small text tools: cutting a piece out between two markers, recognising web addresses, and making
 * text fit for captions. ReturnString counts positions from 1, with 0 for not found, and converts
 * to Qt's 0-based ones only when it searches or cuts.
 */
#include "core/TextHelpers.h"

#include <QRegularExpression>

namespace core {

namespace {

// InStr: 1-based position of what in text from position from on; 0 when absent.
qsizetype InStr(qsizetype from, const QString& text, const QString& what)
{
    if (from > text.size())
        return 0;
    return text.indexOf(what, from - 1, Qt::CaseInsensitive) + 1;
}

} // namespace

QString ReturnString(const QString& globalString, const QString& StartString, int Depth, const QString& StopString)
{
    if (StartString.isEmpty()) {
        const qsizetype stop = globalString.indexOf(StopString, 0, Qt::CaseInsensitive);
        return stop < 0 ? QStringLiteral("0") : globalString.left(stop);
    }
    qsizetype a = 0;
    qsizetype b = 0;
    int found = 0;
    do {
        // b is the last position of the marker found. In ",5,9," with "," and Depth 2, b is 1 and
        // then 3, so the cut starts at 4 and stops before the comma at 5, giving "9". A missing
        // one-character marker makes b 0 and ends the loop; a longer one leaves b at its length
        // less one.
        b = InStr(a + 1, globalString, StartString) + StartString.size() - 1;
        if (b == 0)
            break;
        a = b + 1;
        ++found;
    } while (found < Depth);
    const qsizetype c = b + 1;
    if (StopString.isEmpty())
        return {};
    const qsizetype q = InStr(c, globalString, StopString);
    return q > 0 ? globalString.mid(c - 1, q - c) : globalString.mid(c - 1);
}

bool IsURL(const QString& text)
{
    for (const char* scheme : {"http://", "https://", "ftp://"})
        if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    return false;
}

QString EscapeAmpersands(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

QString DecodeHtmlText(QString text)
{
    static const std::pair<const char*, const char*> named[] = {
        {"&amp;", "&"}, {"&nbsp;", " "}, {"&gt;", ">"}, {"&lt;", "<"}, {"&quot;", "'"}, {"&#39;", "'"},
    };
    for (const auto& [entity, plain] : named)
        text.replace(QLatin1String(entity), QLatin1String(plain), Qt::CaseInsensitive);
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1String("&LAQUO;"), QStringLiteral("\u00AB"));
    text.replace(QLatin1String("&RAQUO;"), QStringLiteral("\u00BB"));
    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == QLatin1Char(' '))
        ++lead;
    // Trimmed only after entities and line breaks are dealt with, so a title starting with a line
    // break and "&nbsp;" loses both.
    text.remove(0, lead);
    // Only the first entity left is dropped, and only a well-formed one: a
    // stray "&" never takes the text after it along.
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);"));
    const auto first = entity.match(text);
    // Removal goes by the matched text, so repeats of that same entity go too, while a different
    // one stays.
    if (first.hasMatch())
        text.remove(first.captured(0), Qt::CaseInsensitive);
    return text;
}

} // namespace core
