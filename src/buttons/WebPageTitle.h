#pragma once

#include <QString>
#include <QUrl>

namespace core {
class BaseForm;
}

namespace buttons {

// The address a web link's site is asked at: one starting "www." is taken as
// http; any other keeps its own scheme, so an https site is asked over https.
QUrl WebAddress(const QString& url);

// The title of the web page at url (an address starting "www." is read over
// http), or url itself when the page cannot be reached or has no title, which
// the InfoBar then explains. The result is also kept in ButtNickRefresh.Tag
// for the nickname refresh. Blocks for at most the fetch's time limit.
QString GetWebPageTitle(core::BaseForm& form, const QString& url);

} // namespace buttons
