/*
 * Turns the MIME data of a drop into either a file list or a text, and a file list back into URIs
 * for other programs. fromMime tries its sources in order and keeps the first that yields
 * something, so its result never holds both; the helpers before it cut a single link out of
 * browser formats.
 */
#include "DataObject.h"

#include "names/FileNames.h"

#include <QMimeData>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocumentFragment>
#include <QUrl>

namespace forms {

namespace {

// Firefox writes text/x-moz-url as UTF-16 ("url\ntitle"); others as UTF-8.
QString decodeMozUrl(const QByteArray& data)
{
    // In little-endian UTF-16 an ASCII first letter has a zero second byte: 68 00 is "h" in
    // UTF-16, while 68 74 is "ht" in UTF-8. A byte order mark also decides for UTF-16, and an odd
    // size rules it out.
    const bool utf16 = data.size() >= 2 && data.size() % 2 == 0 && (data.at(1) == 0 || data.startsWith("\xff\xfe"));
    if (!utf16)
        return QString::fromUtf8(data);
    QStringDecoder decoder(QStringDecoder::Utf16LE);
    return decoder(data);
}

QString firstLine(const QString& text)
{
    return text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0).trimmed();
}

QString firstHref(const QString& html)
{
    static const QRegularExpression href(QStringLiteral(R"re(href\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = href.match(html);
    if (!m.hasMatch())
        return {};
    // Only the alternative that matched (double-quoted, single-quoted or bare) captures anything;
    // the other two are empty, so joining them gives the value.
    const QString raw = m.captured(1) + m.captured(2) + m.captured(3);
    // Entities such as &amp; are part of the attribute's markup, not the link.
    return QTextDocumentFragment::fromHtml(raw).toPlainText().trimmed();
}

} // namespace

DataObject DataObject::fromMime(const QMimeData& mime)
{
    QStringList files;
    QString otherUri;
    for (const QUrl& url : mime.urls()) {
        if (url.isLocalFile())
            files.push_back(names::pathOfFileUri(url));
        else if (otherUri.isEmpty() && url.isValid() && !url.isEmpty())
            otherUri = url.toString();
    }
    if (!files.isEmpty())
        return DataObject(files, QString());

    QString text;
    if (mime.hasFormat(QStringLiteral("text/x-moz-url")))
        text = firstLine(decodeMozUrl(mime.data(QStringLiteral("text/x-moz-url"))));
    if (text.isEmpty() && mime.hasText())
        text = mime.text();
    if (text.isEmpty())
        text = otherUri;
    if (text.isEmpty() && mime.hasHtml())
        text = firstHref(mime.html());
    return DataObject(QStringList(), text);
}

bool DataObject::GetFormat(int format) const
{
    // Empty content counts as absent: a drop that yielded nothing reports neither format.
    switch (format) {
    case vbCFText:
        return !text_.isEmpty();
    case vbCFFiles:
        return !files_.isEmpty();
    default:
        return false;
    }
}

std::unique_ptr<QMimeData> DataObject::toMime() const
{
    auto mime = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    // The URI is parsed as already percent-encoded; in StrictMode a malformed one gives an invalid
    // QUrl instead of being repaired.
    for (const QString& path : files_)
        urls.push_back(QUrl::fromEncoded(names::fileUri(path), QUrl::StrictMode));
    mime->setUrls(urls);
    return mime;
}

QString DataObject::GetData(int format) const { return format == vbCFText ? text_ : QString(); }

} // namespace forms
