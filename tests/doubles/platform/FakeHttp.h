#pragma once

#include "platform/Http.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <functional>

namespace platform {

// Scripted answers by address for tests; unknown pages are unreachable and have no icon.
class FakeHttp : public Http {
public:
    TitleResult pageTitle(const QUrl& page) override;
    bool fetchFavicon(const QUrl& page, const QString& saveAs) override;

    QMap<QUrl, TitleResult> titles;
    QMap<QUrl, QByteArray> favicons; // by page address; written as they stand
    QList<QUrl> titleRequests;
    QList<QUrl> faviconRequests;
    // Runs while a page title is fetched.
    std::function<void()> duringTitle;
};

} // namespace platform
