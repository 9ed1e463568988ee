#pragma once

#include "DrawnIcons.h"
#include "Icons.h"

#include <QHash>
#include <QMimeDatabase>
#include <QStringList>

#include <optional>

namespace platform {

struct ShellIconName {
    QStringList themeNames; // tried in order
    DrawnIcon fallback;
};

// The theme names and our own picture standing in for a numbered shell icon.
std::optional<ShellIconName> shellIconName(int number);

// Icons from the icon theme and the MIME database, with our own pictures where the
// theme has none.
class ThemeIcons : public Icons {
public:
    QIcon fileIcon(const QString& path) override;
    QIcon shellIcon(int number) override;

private:
    QIcon mimeIcon(const QString& path);

    QMimeDatabase m_mimes;
    QHash<int, QIcon> m_shellIcons;
    QHash<QString, QIcon> m_mimeIcons;
};

} // namespace platform
