/*
 * Answers by exact page address, logging requests before the lookup.
 */
#include "FakeHttp.h"

#include "platform/WholeFiles.h"

namespace platform {

TitleResult FakeHttp::pageTitle(const QUrl& page)
{
    titleRequests.append(page);
    // Runs before the lookup, so the hook can still change the answer.
    if (duringTitle)
        duringTitle();
    return titles.value(page);
}

bool FakeHttp::fetchFavicon(const QUrl& page, const QString& saveAs)
{
    faviconRequests.append(page);
    const auto icon = favicons.constFind(page);
    if (icon == favicons.constEnd())
        return false;
    return replaceFile(saveAs, *icon);
}

} // namespace platform
