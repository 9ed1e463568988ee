/*
 * Turns a wait status and the tail of a program's error output into a verdict with a short reason.
 * The status alone decides whether the program failed; the text only supplies the wording, and a
 * message made from the status stands in when nothing readable is left.
 */
#include "ProgramEnd.h"

#include <QFileInfo>
#include <QObject>
#include <QStringList>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/wait.h>

namespace platform {

namespace {

// As much as a message box or the InfoBar shows at a glance: the last lines,
// where a program puts its error.
constexpr qsizetype ReasonLines = 3;
constexpr qsizetype ReasonChars = 300;

QString ReadableTail(const QByteArray& tail)
{
    QStringList lines;
    for (QString line : QString::fromUtf8(tail).split(u'\n')) {
        // Terminal colours and other control bytes mean nothing in a box.
        for (QChar& c : line)
            if (c.category() == QChar::Other_Control)
                c = u' ';
        line = line.simplified();
        if (!line.isEmpty())
            lines << line;
    }
    // Of five lines that are not empty, mid(2) keeps the last three; the clamp to 0 keeps them all
    // when there are fewer.
    QString reason = lines.mid(std::max<qsizetype>(0, lines.size() - ReasonLines)).join(QStringLiteral(" / "));
    if (reason.size() > ReasonChars) {
        // One place is kept for the ellipsis: 400 characters become the last 299 and the mark. A
        // cut through a surrogate pair leaves a lone low half in front, which is dropped.
        reason = reason.right(ReasonChars - 1);
        if (reason.front().isLowSurrogate())
            reason.remove(0, 1);
        reason.prepend(u'…');
    }
    return reason;
}

bool AskedToClose(int signal) { return signal == SIGTERM || signal == SIGINT || signal == SIGHUP || signal == SIGKILL; }

} // namespace

ProgramEnd EndOfProgram(const QString& program, int waitStatus, const QByteArray& errorTail)
{
    const bool exited = WIFEXITED(waitStatus);
    // A status that is neither an exit nor a death by signal counts as no failure.
    if ((exited && WEXITSTATUS(waitStatus) == 0) || (WIFSIGNALED(waitStatus) && AskedToClose(WTERMSIG(waitStatus))) ||
        (!exited && !WIFSIGNALED(waitStatus)))
        return {};
    QString reason = ReadableTail(errorTail);
    if (reason.isEmpty()) {
        const QString name = QFileInfo(program).fileName();
        reason = exited ? QObject::tr("%1 ended with status %2.").arg(name).arg(WEXITSTATUS(waitStatus))
                        : QObject::tr("%1 ended by signal %2 (%3).")
                              .arg(name)
                              .arg(WTERMSIG(waitStatus))
                              .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(waitStatus))));
    }
    return {true, reason};
}

} // namespace platform
