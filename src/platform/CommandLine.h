#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A typed command line split into a program's words as a Linux shell splits
// it: words apart at blanks, both kinds of quotes, backslashes, a comment
// from a "#" that starts a word, and "~" at a word's start for the home
// folder. Nothing else is expanded and nothing is carried out. What only a
// shell could do is refused with its reason rather than passed on as words:
// "|", ";", "&", "<", ">", line breaks, brackets and braces, commands in
// "$(...)" or backquotes, variables, and names with "*", "?" or "[" to match
// against files. The words fit what the system lets a program be given.
struct CommandWords {
    QStringList words;
    QString refusal; // why nothing may run, in words the user is shown
};

CommandWords splitCommandLine(const QString& line);

} // namespace platform
