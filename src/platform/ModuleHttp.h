#pragma once

#include "Http.h"

#include <QStringList>

#include <memory>

namespace platform {

// The web fetches of the module that holds them, loaded at the first one:
// few runs make a web button, and the network libraries would cost every
// start their loading. Where the module cannot be loaded, every site answers
// as one that cannot be reached, and the reason is told once.
class ModuleHttp : public Http {
public:
    // Looks for the module beside the running program, then where an
    // install puts it.
    explicit ModuleHttp(QString userAgent);
    // Looks for the module in these folders only.
    ModuleHttp(QString userAgent, QStringList folders);
    ~ModuleHttp() override;

    TitleResult pageTitle(const QUrl& page) override;
    bool fetchFavicon(const QUrl& page, const QString& saveAs) override;

private:
    Http* loaded();

    QString userAgent_;
    QStringList folders_;
    bool tried_ = false;
    std::unique_ptr<Http> http_;
};

} // namespace platform
