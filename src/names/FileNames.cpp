#include "FileNames.h"

#include <QFile>
#include <QStringDecoder>

namespace names {

namespace {

constexpr char16_t FirstKeptByte = 0xDC80;
constexpr char16_t LastKeptByte = 0xDCFF;

// A kept byte is a lone surrogate: the low half of a pair is a character.
bool isKeptByte(const QString& path, qsizetype i)
{
    const char16_t unit = path[i].unicode();
    return unit >= FirstKeptByte && unit <= LastKeptByte && (i == 0 || !path[i - 1].isHighSurrogate());
}

// The length of the well-formed UTF-8 sequence at the start of bytes, 0 when
// there is none: no overlong forms, no surrogates, nothing above U+10FFFF.
qsizetype sequenceLength(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const auto continues = [&](qsizetype i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < bytes.size() && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continues(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continues(1, low, high) && continues(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continues(1, low, high) && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

// Every run of well-formed text as it stands: Qt's own reading drops a
// byte order mark at the start, which is part of a name.
QString decodeRun(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace

QString decodeFileName(QByteArrayView bytes)
{
    QString text;
    qsizetype valid = 0; // start of the run of well-formed sequences not yet added
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = sequenceLength(bytes.sliced(i));
        if (length > 0) {
            i += length;
            continue;
        }
        text += decodeRun(bytes.sliced(valid, i - valid));
        text += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[i])));
        valid = ++i;
    }
    text += decodeRun(bytes.sliced(valid));
    return text;
}

QByteArray encodeFileName(const QString& path)
{
    if (!hasUndecodableBytes(path))
        return QFile::encodeName(path);
    QByteArray bytes;
    qsizetype run = 0; // start of the text not yet added
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isKeptByte(path, i))
            continue;
        bytes += QStringView(path).sliced(run, i - run).toUtf8();
        bytes += char(path[i].unicode() - 0xDC00);
        run = i + 1;
    }
    bytes += QStringView(path).sliced(run).toUtf8();
    return bytes;
}

QString headWithinBytes(const QString& text, qsizetype maxBytes)
{
    // Every UTF-16 unit takes at least one byte.
    if (text.size() * 3 <= maxBytes)
        return text;
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t unit = text[i].unicode();
        qsizetype units = 1, size = 3;
        if (unit < 0x80 || isKeptByte(text, i))
            size = 1;
        else if (unit < 0x800)
            size = 2;
        else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            units = 2, size = 4;
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        i += units;
    }
    return text.first(i);
}

bool hasUndecodableBytes(const QString& path)
{
    for (qsizetype i = 0; i < path.size(); ++i)
        if (isKeptByte(path, i))
            return true;
    return false;
}

QString readableFileName(const QString& path)
{
    QString text = path;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isKeptByte(path, i))
            text[i] = QChar::ReplacementCharacter;
    return text;
}

QString matchableFileName(const QString& path)
{
    if (!hasUndecodableBytes(path))
        return path;
    // Byte b becomes U+10FE00 + b.
    constexpr char32_t MatchableBytes = 0x10FE00;
    QString text;
    text.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isKeptByte(path, i)) {
            text += path[i];
            continue;
        }
        const char32_t c = MatchableBytes + (path[i].unicode() - 0xDC00);
        text += QChar(QChar::highSurrogate(c));
        text += QChar(QChar::lowSurrogate(c));
    }
    return text;
}

QByteArray fileUri(const QString& path) { return "file://" + encodeFileName(path).toPercentEncoding("/"); }

QString pathOfFileUri(const QUrl& url)
{
    const QString host = url.host(QUrl::FullyEncoded);
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return (host.isEmpty() ? QString() : QStringLiteral("//") + host) + decodeFileName(path);
}

} // namespace names
