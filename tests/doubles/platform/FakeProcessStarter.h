#pragma once

#include "platform/ProcessStarter.h"

#include <QSet>

#include <vector>

namespace platform {

// Records what would have been started; only the programs it is told about
// count as installed. A program runs until the test ends it.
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

    bool start(const QString& program, const QStringList& arguments, const QString& workingDirectory,
               Ended ended = {}) override;
    QString findProgram(const QString& program) const override;
    // The program started nth (from 0) ends as told; its starter hears so.
    void end(std::size_t nth, const ProgramEnd& end);

private:
    std::vector<Ended> ended_;
};

} // namespace platform
