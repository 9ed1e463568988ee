#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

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

// Records what would have been started; only the programs it is told about
// count as installed.
class FakeProcessStarter final : public ProcessStarter {
public:
    struct Started {
        QString program;
        QStringList arguments;
        QString workingDirectory;
        bool operator==(const Started&) const = default;
    };

    QSet<QString> installed; // program names, e.g. "lp"
    bool failStarts = false;
    std::vector<Started> started;

    bool start(const QString& program, const QStringList& arguments, const QString& workingDirectory) override;
    QString findProgram(const QString& program) const override;
};

} // namespace platform
