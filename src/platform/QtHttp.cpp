#include "QtHttp.h"

#include "TitleText.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImageReader>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace platform {

namespace {

constexpr int FetchLimitMs = 4000;
constexpr qsizetype MaxBodyBytes = 512 * 1024;
constexpr int MaxRedirects = 5;

bool isWebScheme(const QUrl& url)
{
    return (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) && !url.host().isEmpty();
}

bool isSuccess(int status) { return status >= 200 && status < 300; }

bool isRedirect(int status) { return status >= 300 && status < 400; }

// A small file can declare a huge picture, which would cost its full size in
// memory once decoded: an icon larger than this is refused unread.
constexpr int MaxIconSide = 1024;
constexpr int MaxIconDecodeMegabytes = 8;

bool decodesAsImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return false;
    const QSize declared = reader.size();
    if (declared.width() > MaxIconSide || declared.height() > MaxIconSide)
        return false;
    reader.setAllocationLimit(MaxIconDecodeMegabytes);
    return !reader.read().isNull();
}

} // namespace

QtHttp::QtHttp(QString userAgent) : m_userAgent(std::move(userAgent)) {}

QtHttp::Answer QtHttp::get(const QUrl& url, const std::function<bool(int, const QByteArray&)>& enough)
{
    Answer answer;
    if (!url.isValid() || !isWebScheme(url))
        return answer;

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    QNetworkReply* reply = m_manager.get(request);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool stoppedEarly = false;
    bool refused = false;
    int redirects = 0;
    QUrl current = url;

    auto stop = [&] {
        stoppedEarly = true;
        reply->abort();
    };
    QObject::connect(&deadline, &QTimer::timeout, reply, stop);
    // Qt refuses https to http and counts the hops; the scheme of each hop is ours to check.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [&](const QUrl& target) {
        const QUrl next = current.resolved(target);
        if (++redirects > MaxRedirects || !isWebScheme(next)) {
            refused = true;
            reply->abort();
            return;
        }
        current = next;
        answer.body.clear();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (isRedirect(status)) {
            reply->readAll(); // the body of a redirect is not the page
            return;
        }
        answer.body += reply->read(MaxBodyBytes + 1 - answer.body.size());
        if (answer.body.size() > MaxBodyBytes || enough(status, answer.body))
            stop();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    deadline.start(FetchLimitMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    if (!stoppedEarly && !refused && answer.body.size() <= MaxBodyBytes)
        answer.body += reply->read(MaxBodyBytes + 1 - answer.body.size());
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect that was not followed (too many hops, another scheme) reached nothing.
    answer.answered = !refused && answer.status != 0 && !isRedirect(answer.status);
    answer.complete = answer.answered && !stoppedEarly && reply->error() == QNetworkReply::NoError &&
                      answer.body.size() <= MaxBodyBytes;
    reply->disconnect();
    reply->deleteLater();
    return answer;
}

TitleResult QtHttp::pageTitle(const QUrl& page)
{
    QString title;
    const auto found = [&](int status, const QByteArray& body) {
        if (!isSuccess(status))
            return true;
        if (const std::optional<QByteArray> raw = findTitle(body))
            title = plainTitle(*raw);
        return !title.isEmpty();
    };
    const Answer answer = get(page, found);
    if (!answer.answered)
        return {TitleOutcome::Unreachable, {}};
    if (!isSuccess(answer.status))
        return {TitleOutcome::NotFound, {}};
    if (title.isEmpty() && answer.complete)
        found(answer.status, answer.body);
    if (title.isEmpty())
        return {TitleOutcome::NotFound, {}};
    return {TitleOutcome::Found, title};
}

bool QtHttp::fetchFavicon(const QUrl& page, const QString& saveAs)
{
    if (!isWebScheme(page))
        return false;
    QUrl icon;
    icon.setScheme(page.scheme());
    icon.setHost(page.host());
    icon.setPort(page.port());
    icon.setPath(QStringLiteral("/favicon.ico"));

    const Answer answer = get(icon, [](int status, const QByteArray&) { return !isSuccess(status); });
    if (!answer.complete || !isSuccess(answer.status) || !decodesAsImage(answer.body))
        return false;
    QSaveFile file(saveAs);
    return file.open(QIODevice::WriteOnly) && file.write(answer.body) == answer.body.size() && file.commit();
}

} // namespace platform
