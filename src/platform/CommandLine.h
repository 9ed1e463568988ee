#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A typed command line read as a Linux shell reads it: words apart at blanks,
// both kinds of quotes, backslashes, "~" and "$NAME" at their places, names
// with "*" or "?" matched against the folder's files. What only a shell could
// carry out is refused rather than passed on as words: "|", ";", "&", "<",
// ">", brackets and braces outside quotes, and commands in "$(...)" or
// backquotes, which are never run.
struct CommandWords {
    QStringList words;
    QString refusal; // why nothing may run, in words the user is shown
};

CommandWords splitCommandLine(const QString& line);

} // namespace platform
