#include "buttons/FavIcons.h"

#include "buttons/Buttons.h"
#include "buttons/WebPageTitle.h"
#include "buttons/WebWait.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/DataDirectory.h"
#include "core/TextHelpers.h"
#include "infobar/InfoBar.h"

#include <QFile>

namespace buttons {

QString FavIconPath(int bidx)
{
    const QString name = bidx == 0 ? QStringLiteral("_PMfav.ico") : QStringLiteral("_PMfav%1.ico").arg(bidx);
    return core::PMDirectory() + QLatin1String(core::CacheFolderName) + u'/' + name;
}

QString GetWebPageIcon(core::BaseForm& form, const QString& url, bool yesRefresh, int bidx)
{
    const QString webLink = core::PMDirectory() + QLatin1String(core::HtmIconFileName);
    // Text that is no web address names no site to ask.
    if (!core::IsURL(WebAddress(url).toString()))
        return webLink;
    const QString target = FavIconPath(bidx);
    const bool cached = QFile::exists(target);
    if (!yesRefresh && cached && (bidx != 0 || form.clippyHTML == form.Clippy))
        return target;
    // Starting up never waits on the web, which may be slow or away: a
    // button whose icon is not cached shows as a web link until its icon is
    // asked for again.
    if (!yesRefresh && form.StartingUp)
        return webLink;
    form.clippyHTML = url;
    form.ButtNickRefresh.Tag.clear();
    const WebWait wait(form, QStringLiteral("Getting web page icon..."));
    const bool fetched = form.os().http->fetchFavicon(WebAddress(url), target);
    infobar::SetMainTitle(form, fetched ? QStringLiteral("Getting web page icon... done.")
                                        : QStringLiteral("Could not find web page icon."));
    if (fetched || (bidx != 0 && cached))
        return target;
    return webLink;
}

void DeleteFavIcon(const core::BaseForm& form, int bidx)
{
    if (core::GetButtonKind(form, bidx) != core::PMDirectory() + QLatin1String(core::HtmIconFileName))
        return;
    const QString path = FavIconPath(bidx);
    if (QFile::exists(path))
        QFile::remove(path);
}

void CloneFavIcon(core::BaseForm& form, int source, int to)
{
    const QString from = FavIconPath(source);
    if (!QFile::exists(from) || !IsURLButtDefaultIcon(form, source)) {
        SetStoredIcon(form, form.ButtIcon[source].Tag, to, true);
        return;
    }
    const QString copy = FavIconPath(to);
    QFile::remove(copy);
    QFile::copy(from, copy);
    SetStoredIcon(form, copy, to);
}

} // namespace buttons
