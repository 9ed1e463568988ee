#pragma once

#include "Http.h"

#include <QByteArray>
#include <QNetworkAccessManager>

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
    // GET within the limits; stops early once enough(status, body) says so.
    Answer get(const QUrl& url, const std::function<bool(int, const QByteArray&)>& enough);

    QNetworkAccessManager m_manager;
    QString m_userAgent;
};

} // namespace platform
