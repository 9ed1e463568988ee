#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Starts programs with an argument list; nothing passes through a shell.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;

    // Starts the program without waiting for it. False when it could not be started.
    virtual bool start(const QString& program, const QStringList& arguments, const QString& workingDirectory = {}) = 0;

    // The program's full path when it is installed (an absolute path, or a
    // name found on PATH), else empty.
    virtual QString findProgram(const QString& program) const = 0;
};

class QProcessStarter final : public ProcessStarter {
public:
    bool start(const QString& program, const QStringList& arguments, const QString& workingDirectory) override;
    QString findProgram(const QString& program) const override;
};

} // namespace platform
