#pragma once

#include <QString>

namespace core {
class BaseForm;
}

namespace buttons {

// The title of the web page at url (an address starting "www." is read over
// http), or url itself when the page cannot be reached or has no title, which
// the InfoBar then explains. The result is also kept in ButtNickRefresh.Tag
// for the nickname refresh. Blocks for at most the fetch's time limit.
QString GetWebPageTitle(core::BaseForm& form, const QString& url);

} // namespace buttons
