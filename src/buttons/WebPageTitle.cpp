/*
 * Finds the name a web link gets from its site: the page's title if one comes back, otherwise the
 * address itself. The tag is emptied before the fetch and filled after it, so while the fetch runs
 * it holds no older title.
 */
#include "buttons/WebPageTitle.h"

#include "buttons/WebWait.h"

#include "core/BaseForm.h"
#include "infobar/InfoBar.h"

#include <QUrl>

namespace buttons {

QUrl WebAddress(const QString& url)
{
    if (url.left(5).contains(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + url);
    return QUrl(url);
}

QString GetWebPageTitle(core::BaseForm& form, const QString& url)
{
    form.ButtNickRefresh.Tag.clear();
    // Lives until the return, so the ZipLines come back after any failure message.
    const WebWait wait(form, QStringLiteral("Getting web page title..."));
    const platform::TitleResult found = form.os().http->pageTitle(WebAddress(url));
    QString result = url;
    if (found.outcome == platform::TitleOutcome::Found && !found.title.isEmpty())
        result = found.title;
    else if (found.outcome == platform::TitleOutcome::Unreachable)
        infobar::SetMainTitle(
            form, QStringLiteral("*** Can't refresh nickname and icon from the source web site - can't reach URL. ***"),
            true);
    else
        infobar::SetMainTitle(form,
                              QStringLiteral("*** Can't refresh nickname and icon from the source web site - web page "
                                             "title not found. ***"),
                              true);
    form.ButtNickRefresh.Tag = result;
    return result;
}

} // namespace buttons
