#pragma once

#include "platform/ProcessStarter.h"

#include <QSet>

#include <vector>

namespace platform {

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
