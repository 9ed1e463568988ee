#pragma once

#include "Files.h"

#include <QString>
#include <QStringList>

namespace platform {

// Copies files and folders into a folder. Refuses, before touching anything, a copy
// onto itself or into its own subfolder; asks before replacing a file; can be
// cancelled between files and between chunks of a file. A file appears under its
// name only when it is complete. Every name is given to the system as its own
// bytes (encodeFileName), so names that are not UTF-8 are copied as they are.
class SafeCopier {
public:
    explicit SafeCopier(CopyCallbacks callbacks);

    CopyResult copy(const QStringList& sources, const QString& destinationFolder);
    // Why copy() refuses, before touching anything; empty when it does not.
    QString refusal(const QStringList& sources, const QString& destination) const;

private:
    enum class Step { Go, Stop };

    Step copyItem(const QString& source, const QString& target);
    Step copyFolder(const QString& source, const QString& target);
    Step copyFolderContents(const QString& source, const QString& target);
    Step copyFile(const QString& source, const QString& target);
    Step copyLink(const QString& source, const QString& target);
    // Whether an existing target may be replaced; Stop when the user cancelled.
    Step mayReplace(const QString& target, bool& replace);
    bool cancelled();
    void fail(const QString& path, const QString& reason);

    CopyCallbacks m_callbacks;
    CopyResult m_result;
    bool m_replaceAll = false;
    bool m_cancelled = false;
};

} // namespace platform
