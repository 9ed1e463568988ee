#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// How a started program ended. It failed when it ended with a status other
// than 0, or was ended by a signal nobody sends to close a program (a
// crash); one closed on request (SIGTERM, SIGINT, SIGHUP, SIGKILL) did not.
struct ProgramEnd {
    bool failed = false;
    // Why it failed, in its own words: the last lines it wrote to its error
    // output, else its status in words. Empty when it did not fail.
    QString reason;
};

// The end of program (its path) from its wait status and the last bytes it
// wrote to its error output.
ProgramEnd EndOfProgram(const QString& program, int waitStatus, const QByteArray& errorTail);

} // namespace platform
