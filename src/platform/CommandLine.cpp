#include "CommandLine.h"

#include "HomeFolder.h"
#include "names/FileNames.h"

#include <QObject>

#include <glib.h>

#include <cstring>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

enum class Refusal { None, Nul, Quote, Backslash, Operator, Command, Variable, Glob };

QString reasonOf(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Nul:
        return QObject::tr("The command cannot be read: it holds a NUL character.");
    case Refusal::Quote:
        return QObject::tr("The command cannot be read: a quote is not closed.");
    case Refusal::Backslash:
        return QObject::tr("The command cannot be read: it ends with a backslash.");
    case Refusal::Operator:
        return QObject::tr("Programs are started without a shell: put |, &, ;, <, >, line breaks, brackets and "
                           "braces in quotes to pass them on.");
    case Refusal::Command:
        return QObject::tr("Commands in $(...) or backquotes are not run.");
    case Refusal::Variable:
        return QObject::tr("Variables such as $HOME are not filled in: write what they hold (~ for your home "
                           "folder), or put the $ in single quotes to pass it on.");
    case Refusal::Glob:
        return QObject::tr("Names with *, ? or [ are not matched against files: put them in quotes to pass them on.");
    case Refusal::None:
        break;
    }
    return {};
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// What a shell fills in after a "$": a name, a digit, a brace or one of its
// own parameters. Before anything else the "$" is itself.
bool startsVariable(char next)
{
    return (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9') ||
           (next != '\0' && std::strchr("_{@*#?$!-", next));
}

Refusal dollarAt(char next)
{
    return next == '(' ? Refusal::Command : startsVariable(next) ? Refusal::Variable : Refusal::None;
}

// The home folder as one single-quoted piece, so that no character of it
// means anything to the split.
QByteArray quotedHome()
{
    QByteArray home = names::encodeFileName(homeFolder());
    home.replace('\'', "'\\''");
    return '\'' + home + '\'';
}

// The line as the splitter may read it: comments and line continuations
// gone, "~" at a word's start the home folder. Whatever a shell alone would
// act on stops it, outside quotes and inside double quotes as a shell reads
// them; single quotes hold everything as it is.
struct Prepared {
    QByteArray line;
    Refusal refusal = Refusal::None;
};

Prepared prepare(const QByteArray& typed)
{
    Prepared out;
    QByteArray& line = out.line;
    line.reserve(typed.size());
    const qsizetype size = typed.size();
    const auto at = [&](qsizetype i) { return i < size ? typed[i] : '\0'; };
    const auto refuse = [&](Refusal why) {
        out.refusal = why;
        return out;
    };
    bool wordStart = true;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = typed[i];
        if (c == '\0')
            return refuse(Refusal::Nul);
        if (isBlank(c)) {
            line += c;
            wordStart = true;
            continue;
        }
        if (c == '#' && wordStart) {
            const qsizetype end = typed.indexOf('\n', i);
            if (end < 0)
                break;
            i = end - 1;
            continue;
        }
        if (c == '~' && wordStart && (i + 1 == size || at(i + 1) == '/' || isBlank(at(i + 1)))) {
            line += quotedHome();
            wordStart = false;
            continue;
        }
        if (c == '\\') {
            if (i + 1 == size)
                return refuse(Refusal::Backslash);
            if (at(i + 1) == '\0')
                return refuse(Refusal::Nul);
            if (at(i + 1) != '\n') {
                line += typed.mid(i, 2);
                wordStart = false;
            }
            ++i;
            continue;
        }
        if (c == '\'') {
            const qsizetype end = typed.indexOf('\'', i + 1);
            if (end < 0)
                return refuse(Refusal::Quote);
            const QByteArray quoted = typed.mid(i, end - i + 1);
            if (quoted.contains('\0'))
                return refuse(Refusal::Nul);
            line += quoted;
            wordStart = false;
            i = end;
            continue;
        }
        if (c == '"') {
            line += c;
            qsizetype j = i + 1;
            for (; j < size && typed[j] != '"'; ++j) {
                const char d = typed[j];
                const char next = at(j + 1);
                if (d == '\0' || (d == '\\' && next == '\0' && j + 1 < size))
                    return refuse(Refusal::Nul);
                if (d == '`')
                    return refuse(Refusal::Command);
                if (d == '$' && dollarAt(next) != Refusal::None)
                    return refuse(dollarAt(next));
                if (d == '\\' && next == '\n') {
                    ++j;
                    continue;
                }
                if (d == '\\' && j + 1 < size) {
                    line += typed.mid(j, 2);
                    ++j;
                    continue;
                }
                line += d;
            }
            if (j >= size)
                return refuse(Refusal::Quote);
            line += '"';
            wordStart = false;
            i = j;
            continue;
        }
        if (c == '`')
            return refuse(Refusal::Command);
        if (c == '$' && dollarAt(at(i + 1)) != Refusal::None)
            return refuse(dollarAt(at(i + 1)));
        if (std::strchr("|&;<>(){}\n", c))
            return refuse(Refusal::Operator);
        if (std::strchr("*?[", c))
            return refuse(Refusal::Glob);
        line += c;
        wordStart = false;
    }
    return out;
}

// What a started program may be given: the system's limit less what the
// environment it inherits takes, each string with its end and its pointer.
qsizetype argumentRoom()
{
    qsizetype room = qsizetype(::sysconf(_SC_ARG_MAX));
    for (char** e = environ; *e; ++e)
        room -= qsizetype(std::strlen(*e) + 1 + sizeof(char*));
    return room - qsizetype(sizeof(char*));
}

} // namespace

// The line goes as its bytes, so a file name that is not UTF-8 stays the
// name it was. GLib's split only splits: it neither expands nor runs.
CommandWords splitCommandLine(const QString& line)
{
    CommandWords result;
    const Prepared prepared = prepare(names::encodeFileName(line));
    if (prepared.refusal != Refusal::None) {
        result.refusal = reasonOf(prepared.refusal);
        return result;
    }
    gint count = 0;
    gchar** words = nullptr;
    GError* error = nullptr;
    if (!::g_shell_parse_argv(prepared.line.constData(), &count, &words, &error)) {
        result.refusal = error->code == G_SHELL_ERROR_EMPTY_STRING
                             ? QObject::tr("There is nothing to run.")
                             : QObject::tr("The command cannot be read: %1").arg(QString::fromUtf8(error->message));
        ::g_error_free(error);
        return result;
    }
    qsizetype room = argumentRoom();
    for (gint i = 0; i < count && room >= 0; ++i)
        room -= qsizetype(std::strlen(words[i]) + 1 + sizeof(char*));
    if (room < 0)
        result.refusal =
            QObject::tr("The command is too long: a program is given at most %1 bytes.").arg(argumentRoom());
    else
        for (gint i = 0; i < count; ++i)
            result.words.push_back(names::decodeFileName(words[i]));
    ::g_strfreev(words);
    return result;
}

} // namespace platform
