#include "CommandLine.h"

#include "names/FileNames.h"

#include <QObject>

#include <wordexp.h>

namespace platform {

namespace {

QString refusalOf(int error)
{
    switch (error) {
    case WRDE_BADCHAR:
        return QObject::tr("Programs are started without a shell: put |, &, ;, <, >, brackets and braces in quotes "
                           "to pass them on.");
    case WRDE_CMDSUB:
        return QObject::tr("Commands in $(...) or backquotes are not run.");
    case WRDE_NOSPACE:
        return QObject::tr("The command is too long.");
    default:
        return QObject::tr("The command cannot be read: a quote or a ${ is not closed.");
    }
}

} // namespace

// wordexp with WRDE_NOCMD never starts a shell: it refuses a command
// substitution before anything is run. The line goes as its bytes, so a file
// name that is not UTF-8 stays the name it was.
CommandWords splitCommandLine(const QString& line)
{
    wordexp_t expanded{};
    const int error = ::wordexp(names::encodeFileName(line).constData(), &expanded, WRDE_NOCMD);
    CommandWords result;
    if (error == 0)
        for (size_t i = 0; i < expanded.we_wordc; ++i)
            result.words.push_back(names::decodeFileName(expanded.we_wordv[i]));
    else
        result.refusal = refusalOf(error);
    // On WRDE_NOSPACE the words found so far are held and must be freed too.
    if (error == 0 || error == WRDE_NOSPACE)
        ::wordfree(&expanded);
    if (error == 0 && result.words.isEmpty())
        result.refusal = QObject::tr("There is nothing to run.");
    return result;
}

} // namespace platform
