#include "FakeHttp.h"

#include <QSaveFile>

namespace platform {

TitleResult FakeHttp::pageTitle(const QUrl& page)
{
    titleRequests.append(page);
    return titles.value(page);
}

bool FakeHttp::fetchFavicon(const QUrl& page, const QString& saveAs)
{
    faviconRequests.append(page);
    const auto icon = favicons.constFind(page);
    if (icon == favicons.constEnd())
        return false;
    QSaveFile file(saveAs);
    return file.open(QIODevice::WriteOnly) && file.write(*icon) == icon->size() && file.commit();
}

} // namespace platform
