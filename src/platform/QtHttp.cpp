/*
 * Fetches a page's title or a site's icon over HTTP while the caller waits. Both go through get,
 * which runs one fetch per hop under a single deadline; fetch turns the asynchronous reply into a
 * blocking call with a local event loop. The body grows in its readyRead handler, where the
 * caller's enough callback decides whether the rest is still needed. An answer stopped that way
 * keeps its status and partial body but is not complete.
 */
#include "QtHttp.h"

#include "TitleText.h"
#include "WholeFiles.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImageReader>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>

namespace platform {

namespace {

constexpr int FetchLimitMs = 4000;
constexpr qsizetype MaxBodyBytes = 512 * 1024;
constexpr int MaxRedirects = 5;
constexpr qint64 ReadAheadBytes = 64 * 1024;

bool isWebScheme(const QUrl& url)
{
    return (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) && !url.host().isEmpty();
}

bool isSuccess(int status) { return status >= 200 && status < 300; }

bool isRedirect(int status) { return status >= 300 && status < 400; }

// A small file can declare a huge picture, which would cost its full size in
// memory once decoded: an icon larger than this is refused unread.
constexpr int MaxIconSide = 1024;
// In megabytes: 1024 by 1024 pixels at 4 bytes each take 4, so the largest such icon fits.
constexpr int MaxIconDecodeMegabytes = 8;

bool decodesAsImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return false;
    // A format that does not tell its size gives -1 by -1, which passes this test; the allocation
    // limit below still bounds the decoding.
    const QSize declared = reader.size();
    if (declared.width() > MaxIconSide || declared.height() > MaxIconSide)
        return false;
    reader.setAllocationLimit(MaxIconDecodeMegabytes);
    return !reader.read().isNull();
}

} // namespace

QtHttp::QtHttp(QString userAgent) : m_userAgent(std::move(userAgent)) {}

QtHttp::Answer QtHttp::get(const QUrl& url, const Enough& enough)
{
    // Redirects are followed here, hop by hop, not by Qt: each hop must stay
    // on the web and never fall from https to http, and there are at most
    // MaxRedirects of them.
    const QDeadlineTimer deadline(FetchLimitMs);
    QUrl current = url;
    for (int hops = 0;; ++hops) {
        if (!current.isValid() || !isWebScheme(current))
            return {};
        QUrl next;
        Answer answer = fetch(current, deadline, enough, next);
        if (next.isEmpty())
            return answer;
        const bool lessSafe = current.scheme() == QLatin1String("https") && next.scheme() == QLatin1String("http");
        // With MaxRedirects at 5, hops 0 to 5 allow six requests; a redirect from the sixth gives
        // an empty answer.
        if (hops == MaxRedirects || lessSafe || deadline.hasExpired())
            return {};
        current = next;
    }
}

QtHttp::Answer QtHttp::fetch(const QUrl& url, const QDeadlineTimer& deadline, const Enough& enough, QUrl& redirect)
{
    Answer answer;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    QNetworkReply* reply = m_manager.get(request);
    // Qt's network thread reads ahead only this far: an endless answer holds
    // no more memory than the cap while the main thread gets round to it.
    reply->setReadBufferSize(ReadAheadBytes);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool stoppedEarly = false;
    const auto status = [reply] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
    // abort makes the reply finish, which quits the loop; the flag is set first because the code
    // after the loop must tell this from a natural end.
    auto stop = [&] {
        stoppedEarly = true;
        reply->abort();
    };
    QObject::connect(&timer, &QTimer::timeout, reply, stop);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        if (isRedirect(status())) {
            reply->readAll(); // the body of a redirect is not the page
            return;
        }
        // One byte past the cap is asked for, so a body of exactly MaxBodyBytes passes and a
        // longer one is noticed.
        answer.body += reply->read(MaxBodyBytes + 1 - answer.body.size());
        if (answer.body.size() > MaxBodyBytes || enough(status(), answer.body))
            stop();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    // A later hop gets what the earlier ones left: after 3000 ms of redirects, 1000 remain. With
    // nothing left the timer fires as soon as the loop runs.
    timer.start(std::max<qint64>(0, deadline.remainingTime()));
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    answer.status = status();
    if (isRedirect(answer.status)) {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        // The target may be relative, so it is resolved against this hop's address, not the first
        // one.
        if (!stoppedEarly && target.isValid() && !target.isEmpty())
            redirect = url.resolved(target);
        answer.body.clear();
    } else if (!stoppedEarly && answer.body.size() <= MaxBodyBytes) {
        answer.body += reply->read(MaxBodyBytes + 1 - answer.body.size());
    }
    // A redirect that was not followed reached nothing.
    answer.answered = answer.status != 0 && !isRedirect(answer.status);
    answer.complete = answer.answered && !stoppedEarly && reply->error() == QNetworkReply::NoError &&
                      answer.body.size() <= MaxBodyBytes;
    // The handlers hold references to locals of this call, and the reply lives on until
    // deleteLater takes effect, so they are cut off first.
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
    // fetch may append the last bytes after the final readyRead, without asking found, so a
    // complete body is searched once more.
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

    // An error status ends the transfer early; a success is read to its end, since only a complete
    // body is saved.
    const Answer answer = get(icon, [](int status, const QByteArray&) { return !isSuccess(status); });
    if (!answer.complete || !isSuccess(answer.status) || !decodesAsImage(answer.body))
        return false;
    return replaceFile(saveAs, answer.body);
}

} // namespace platform
