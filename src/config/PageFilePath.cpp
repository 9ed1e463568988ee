/*
 * Works out which file the page path field means, by string work alone. GetPageFileCase sorts the
 * text, and NamedPageFile and ImportPageFile both branch on its answer, so naming and lookup agree
 * on what the default is. Disk checks come in solely through the exists callback.
 */
#include "PageFilePath.h"

#include "core/ConfigPageControls.h"
#include "core/DataDirectory.h"

namespace config {

namespace {

constexpr auto Extension = ".pmp";

} // namespace

QString AddPageFileExt(const QString& text)
{
    return text.endsWith(QLatin1String(Extension)) ? text : text + QLatin1String(Extension);
}

bool IsPageFileLocEmpty(const QString& text) { return text.isEmpty() || text == QLatin1String(core::PageFilePrompt); }

PageFileCase GetPageFileCase(const QString& text)
{
    if (IsPageFileLocEmpty(text))
        return PageFileCase::Default;
    return text.contains(u'/') ? PageFileCase::Path : PageFileCase::BareName;
}

QString NamedPageFile(const QString& text, const QString& pmDirectory)
{
    switch (GetPageFileCase(text)) {
    case PageFileCase::Default:
        return pmDirectory + QLatin1String(core::PageFileName);
    case PageFileCase::BareName:
        // The folder is joined without a separator, so pmDirectory must end in one: "/d/" and
        // "week" give "/d/week.pmp".
        return pmDirectory + AddPageFileExt(text);
    case PageFileCase::Path:
        break;
    }
    return AddPageFileExt(text);
}

QString ImportPageFile(const QString& text, const QString& pmDirectory,
                       const std::function<bool(const QString&)>& exists)
{
    if (GetPageFileCase(text) == PageFileCase::Default) {
        const QString file = NamedPageFile(text, pmDirectory);
        return exists(file) ? file : QString();
    }
    const QString name = AddPageFileExt(text);
    for (const QString& file : {name, pmDirectory + name})
        if (exists(file))
            return file;
    return {};
}

} // namespace config
