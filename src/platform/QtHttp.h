#pragma once

#include "Http.h"

#include <QByteArray>
#include <QNetworkAccessManager>

class QDeadlineTimer;

#include <functional>

namespace platform {

class QtHttp : public Http {
public:
    explicit QtHttp(QString userAgent);

    TitleResult pageTitle(const QUrl& page) override;
    bool fetchFavicon(const QUrl& page, const QString& saveAs) override;

private:
    struct Answer {
        bool answered = false; // an HTTP status arrived from the last address
        bool complete = false; // the whole body arrived within the limits
        int status = 0;
        QByteArray body;
    };
    using Enough = std::function<bool(int status, const QByteArray& body)>;
    // GET within the limits, following redirects; stops early once enough
    // says so.
    Answer get(const QUrl& url, const Enough& enough);
    // One request of it, within what is left of the time; the next address
    // when the answer is a redirect.
    Answer fetch(const QUrl& url, const QDeadlineTimer& deadline, const Enough& enough, QUrl& redirect);

    QNetworkAccessManager m_manager;
    QString m_userAgent;
};

} // namespace platform
