/*
 * Finds the title in a page's HTML and turns its bytes into one line of text fit for a caption.
 * findTitle cuts out the raw bytes without decoding them, and plainTitle takes such bytes through
 * decodeBytes, decodeReferences and withoutBidiControls before it tidies blanks and limits the
 * length. The order matters: characters written as references must be decoded before the steps
 * that filter them. The only shared state is the table of entity names, built once at first use
 * and read-only afterwards.
 */
#include "TitleText.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace platform {

namespace {

// Latin-1 entity names, in code order from U+00A0.
const char* const Latin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

const QHash<QString, char32_t>& namedEntities()
{
    // Codes follow from position alone: "nbsp" gets 0xA0, "iexcl" 0xA1, up to "yuml" at 0xFF, so a
    // name left out or moved in Latin1Names would shift those after it. insert replaces an
    // existing value, which is why the blank for "nbsp" must be set after the loop.
    static const QHash<QString, char32_t> table = [] {
        QHash<QString, char32_t> t;
        char32_t code = 0xA0;
        for (const char* name : Latin1Names)
            t.insert(QString::fromLatin1(name), code++);
        // A non-breaking space is a plain blank in a caption; a double quote is shown
        // as an apostrophe, as titles always have been here.
        t.insert(QStringLiteral("nbsp"), U' ');
        t.insert(QStringLiteral("quot"), U'\'');
        t.insert(QStringLiteral("apos"), U'\'');
        t.insert(QStringLiteral("amp"), U'&');
        t.insert(QStringLiteral("lt"), U'<');
        t.insert(QStringLiteral("gt"), U'>');
        const std::pair<const char*, char32_t> typography[] = {
            {"ensp", 0x2002},   {"emsp", 0x2003},   {"thinsp", 0x2009}, {"ndash", 0x2013},  {"mdash", 0x2014},
            {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"sbquo", 0x201A},  {"ldquo", 0x201C},  {"rdquo", 0x201D},
            {"bdquo", 0x201E},  {"dagger", 0x2020}, {"bull", 0x2022},   {"hellip", 0x2026}, {"permil", 0x2030},
            {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"euro", 0x20AC},   {"trade", 0x2122},
        };
        for (const auto& [name, value] : typography)
            t.insert(QString::fromLatin1(name), value);
        return t;
    }();
    return table;
}

// The few names that pages also write in capitals.
std::optional<char32_t> lookupName(const QString& name)
{
    // The exact spelling goes first because case carries meaning: "Agrave" and "agrave" are
    // different letters.
    const auto& table = namedEntities();
    if (const auto exact = table.constFind(name); exact != table.constEnd())
        return *exact;
    static const QStringList caseless{QStringLiteral("amp"),  QStringLiteral("lt"),   QStringLiteral("gt"),
                                      QStringLiteral("quot"), QStringLiteral("nbsp"), QStringLiteral("laquo"),
                                      QStringLiteral("raquo")};
    const QString lower = name.toLower();
    // "AMP" and "Nbsp" are found this way, while "COPY" is not in the list and counts as unknown.
    if (caseless.contains(lower))
        return table.value(lower);
    return std::nullopt;
}

// Zero, the surrogate range and values above U+10FFFF are no characters and must not reach
// fromUcs4.
bool isValidCodePoint(qulonglong code) { return code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF); }

// A well-formed reference is replaced by its character; an unknown name is removed;
// anything else, such as a lone "&" or "&;", stays as written.
QString decodeReferences(const QString& text)
{
    // The digit limits keep numbers small enough to convert without overflow, yet still admit
    // values past U+10FFFF, which isValidCodePoint rejects. A reference without its semicolon, or
    // with more digits, does not match and stays as text.
    static const QRegularExpression reference(
        QStringLiteral("&(?:#([0-9]{1,7})|#[xX]([0-9A-Fa-f]{1,6})|([A-Za-z][A-Za-z0-9]{1,31}));"));
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    // The matches come from the input, not from the output, so decoding happens once: "&amp;lt;"
    // becomes "&lt;" and not "<".
    auto it = reference.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        if (match.hasCaptured(3)) {
            if (const auto code = lookupName(match.captured(3)))
                out += QString::fromUcs4(&*code, 1);
            // The position has already moved past the reference, so adding nothing is what removes
            // an unknown name.
            continue;
        }
        bool ok = false;
        const qulonglong code =
            match.hasCaptured(1) ? match.captured(1).toULongLong(&ok, 10) : match.captured(2).toULongLong(&ok, 16);
        if (ok && isValidCodePoint(code)) {
            const char32_t c = char32_t(code);
            out += QString::fromUcs4(&c, 1);
        } else {
            // A number that is no valid character, such as "&#0;", is kept as written.
            out += match.captured(0);
        }
    }
    out += QStringView(text).mid(from);
    return out;
}

QString decodeBytes(const QByteArray& raw)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The bytes are decoded when the result is turned into a QString, so hasError has an answer
    // only after this line. One invalid sequence makes the whole title be read again as Latin-1,
    // which accepts any byte.
    QString text = utf8(raw);
    return utf8.hasError() ? QString::fromLatin1(raw) : text;
}

} // namespace

std::optional<QByteArray> findTitle(const QByteArray& html)
{
    // Lowering the case keeps the length, so positions found in this copy also hold in html, from
    // which the title is cut with its own capitals.
    const QByteArray lower = html.toLower();
    qsizetype open = 0;
    while ((open = lower.indexOf("<title", open)) >= 0) {
        const qsizetype after = open + 6;
        if (after >= lower.size())
            return std::nullopt;
        const char next = lower[after];
        // The character after the name must end it, so that a tag such as "<titlebar>" is passed
        // over and the search goes on behind it.
        if (next == '>' || next == '/' || QChar::isSpace(uchar(next)))
            break;
        open = after;
    }
    if (open < 0)
        return std::nullopt;
    const qsizetype contentStart = lower.indexOf('>', open);
    if (contentStart < 0)
        return std::nullopt;
    const qsizetype close = lower.indexOf("</title", contentStart + 1);
    if (close < 0)
        return std::nullopt;
    // For "<title>Hi</title>" contentStart is 6 and close is 9, giving two bytes from position 7.
    // An empty title gives an empty array, not nullopt.
    return html.mid(contentStart + 1, close - contentStart - 1);
}

QString withoutBidiControls(QString text)
{
    // All of these lie below the surrogate range, so testing single UTF-16 units cannot split a
    // character.
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
               (u >= 0x2066 && u <= 0x2069);
    });
    return text;
}

QString plainTitle(const QByteArray& raw)
{
    // Direction controls go after decoding, so that one written as "&#x202E;" is removed too.
    QString text = withoutBidiControls(decodeReferences(decodeBytes(raw)));
    // Line breaks vanish without leaving a blank, so this must come before the loop, which would
    // turn them into blanks.
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    // Tabs and other controls are blanks by now and are trimmed here as well. Trailing blanks
    // stay.
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    text = text.mid(start);
    if (text.size() > MaxTitleLength) {
        qsizetype cut = MaxTitleLength;
        // The limit counts UTF-16 units. When unit 255 is the first half of a surrogate pair, the
        // cut moves back to 255 units so that no half character is left at the end.
        if (text[cut - 1].isHighSurrogate())
            --cut;
        text.truncate(cut);
    }
    return text;
}

} // namespace platform
