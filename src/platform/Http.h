#pragma once

#include <QString>
#include <QUrl>

namespace platform {

enum class TitleOutcome {
    Found,
    NotFound,    // the site answered, but no title came within the limits
    Unreachable, // no answer: bad address, refused, redirected badly, or too slow
};

struct TitleResult {
    TitleOutcome outcome = TitleOutcome::Unreachable;
    QString title; // plain text, at most 256 characters; set only when Found
};

// Blocking web fetches for link buttons. http and https only, at most 5 redirects,
// 4 seconds and 512 KiB per fetch; user input waits until a fetch ends.
class Http {
public:
    virtual ~Http() = default;

    virtual TitleResult pageTitle(const QUrl& page) = 0;
    // Fetches the page's site "/favicon.ico" into saveAs. Only a 2xx answer that
    // decodes as an image is written; on any failure saveAs is left untouched.
    virtual bool fetchFavicon(const QUrl& page, const QString& saveAs) = 0;
};

} // namespace platform
