/*
 * Forwards web fetches to an Http object made by a library that is loaded at the first request.
 * Both fetches go through loaded(), which tries once and keeps the object, or null, for the rest
 * of the run. A null becomes an empty TitleResult or false.
 */
#include "ModuleHttp.h"

#include "ElfExtent.h"
#include "HttpModuleEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace platform {

ModuleHttp::ModuleHttp(QString userAgent) : userAgent_(std::move(userAgent)) {}

ModuleHttp::ModuleHttp(QString userAgent, QStringList folders)
    : userAgent_(std::move(userAgent)), folders_(std::move(folders))
{}

ModuleHttp::~ModuleHttp() = default;

Http* ModuleHttp::loaded()
{
    if (tried_)
        return http_.get();
    // Set before the search, so a failed one is not repeated: later calls get the null http_
    // without another warning.
    tried_ = true;
    QStringList folders = folders_;
    if (folders.isEmpty()) {
        const QString program = QCoreApplication::applicationDirPath();
        folders = {program, QDir::cleanPath(program + QLatin1Char('/') + QLatin1String(PM_HTTP_MODULE_FROM_PROGRAM))};
    }
    QString why =
        QStringLiteral("%1 is in none of %2").arg(QLatin1String(HttpModuleFile), folders.join(QLatin1String(", ")));
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(QLatin1String(HttpModuleFile));
        if (!QFileInfo::exists(path))
            continue;
        // The first folder that has the file ends the search, even if it turns out not to load.
        if (const std::optional<QString> cut = ElfCutShort(path)) {
            why = path + QStringLiteral(": ") + *cut;
            break;
        }
        // QLibrary does not unload when it is destroyed, so the code behind http_ stays in memory
        // after this local is gone.
        QLibrary module(path);
        if (const auto make = reinterpret_cast<MakeHttp>(module.resolve(MakeHttpEntry))) {
            http_.reset(make(userAgent_));
            return http_.get();
        }
        why = module.errorString();
        break;
    }
    qWarning("Pendrowmack cannot reach web sites: %s", qUtf8Printable(why));
    return nullptr;
}

TitleResult ModuleHttp::pageTitle(const QUrl& page)
{
    Http* http = loaded();
    return http ? http->pageTitle(page) : TitleResult{};
}

bool ModuleHttp::fetchFavicon(const QUrl& page, const QString& saveAs)
{
    Http* http = loaded();
    return http && http->fetchFavicon(page, saveAs);
}

} // namespace platform
