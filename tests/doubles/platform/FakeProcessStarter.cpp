/*
 * Logs starts without running anything and keeps each callback until the test ends that program.
 */
#include "FakeProcessStarter.h"

#include <QFileInfo>

#include <utility>

namespace platform {

bool FakeProcessStarter::start(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                               Ended ended)
{
    if (failStarts)
        return false;
    started.push_back({program, arguments, workingDirectory});
    ended_.push_back(std::move(ended));
    return true;
}

void FakeProcessStarter::end(std::size_t nth, const ProgramEnd& end)
{
    // The slot is emptied before the call, so a program's end is told once. Clearing started does
    // not renumber these slots.
    if (const Ended told = std::exchange(ended_.at(nth), {}))
        told(end);
}

QString FakeProcessStarter::findProgram(const QString& program) const
{
    if (QFileInfo(program).isAbsolute())
        return program;
    return installed.contains(program) ? "/usr/bin/" + program : QString();
}

} // namespace platform
