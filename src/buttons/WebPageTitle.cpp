#include "buttons/WebPageTitle.h"

#include "core/BaseForm.h"
#include "infobar/InfoBar.h"
#include "window/Window.h"

#include <QUrl>

namespace buttons {

QString GetWebPageTitle(core::BaseForm& form, const QString& url)
{
    form.ButtNickRefresh.Tag.clear();
    // The top and left lines step aside while the page is fetched.
    window::HideTopLeftZips(form);
    QString address = url;
    if (address.left(5).contains(QLatin1String("www."), Qt::CaseInsensitive))
        address.prepend(QStringLiteral("http://"));
    infobar::SetMainTitle(form, QStringLiteral("Getting web page title..."));
    form.updateNow();

    const platform::TitleResult found = form.os().http->pageTitle(QUrl(address));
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
    window::ShowTopLeftZips(form);
    return result;
}

} // namespace buttons
