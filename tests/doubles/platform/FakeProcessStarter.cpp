#include "FakeProcessStarter.h"

#include <QFileInfo>

namespace platform {

bool FakeProcessStarter::start(const QString& program, const QStringList& arguments, const QString& workingDirectory)
{
    if (failStarts)
        return false;
    started.push_back({program, arguments, workingDirectory});
    return true;
}

QString FakeProcessStarter::findProgram(const QString& program) const
{
    if (QFileInfo(program).isAbsolute())
        return program;
    return installed.contains(program) ? "/usr/bin/" + program : QString();
}

} // namespace platform
