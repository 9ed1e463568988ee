#pragma once

#include "ProgramEnd.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Starts programs with an argument list; nothing passes through a shell.
class ProcessStarter {
public:
    using Ended = std::function<void(const ProgramEnd&)>;

    virtual ~ProcessStarter() = default;

    // Starts the program without waiting for it. False when it could not be
    // started. Once it has ended, ended hears how, from the event loop: never
    // before start has returned.
    virtual bool start(const QString& program, const QStringList& arguments, const QString& workingDirectory = {},
                       Ended ended = {}) = 0;

    // The program's full path when it is installed (an absolute path, or a
    // name found on PATH), else empty.
    virtual QString findProgram(const QString& program) const = 0;
};

class QProcessStarter final : public ProcessStarter {
public:
    QProcessStarter();
    ~QProcessStarter() override;
    QProcessStarter(const QProcessStarter&) = delete;
    QProcessStarter& operator=(const QProcessStarter&) = delete;

    bool start(const QString& program, const QStringList& arguments, const QString& workingDirectory,
               Ended ended = {}) override;
    QString findProgram(const QString& program) const override;

private:
    struct Running;
    void watch(std::unique_ptr<Running> running);
    void ended(Running& running);

    std::vector<std::unique_ptr<Running>> running_;
    // Owns the watches' notifiers; gone first, before their descriptors close.
    QObject owner_;
};

} // namespace platform
