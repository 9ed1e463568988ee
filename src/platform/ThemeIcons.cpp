#include "ThemeIcons.h"

#include "FileType.h"
#include "PathStat.h"

namespace platform {

namespace {

// With no icon theme chosen Qt looks only in hicolor, which holds programs'
// own icons, not the standard names of folders, devices and file types asked
// for here: our own pictures stand in without reading its long index.
bool ThemeChosen()
{
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

QIcon firstThemeIcon(const QStringList& names)
{
    if (!ThemeChosen())
        return {};
    for (const QString& name : names) {
        const QIcon icon = QIcon::fromTheme(name);
        if (!icon.isNull())
            return icon;
    }
    return {};
}

} // namespace

std::optional<ShellIconName> shellIconName(int number)
{
    switch (number) {
    case 1:
        return ShellIconName{{QStringLiteral("text-x-generic"), QStringLiteral("unknown")}, DrawnIcon::Document};
    case 3:
    case 35:
        return ShellIconName{{QStringLiteral("folder")}, DrawnIcon::Folder};
    case 4:
        return ShellIconName{{QStringLiteral("folder-open")}, DrawnIcon::FolderOpen};
    case 6:
        return ShellIconName{{QStringLiteral("drive-removable-media"), QStringLiteral("media-removable")},
                             DrawnIcon::Removable};
    case 8:
        return ShellIconName{{QStringLiteral("drive-harddisk")}, DrawnIcon::HardDisk};
    case 9:
        return ShellIconName{{QStringLiteral("folder-remote"), QStringLiteral("network-server")}, DrawnIcon::Network};
    case 11:
        return ShellIconName{{QStringLiteral("drive-optical"), QStringLiteral("media-optical")}, DrawnIcon::Optical};
    case 12:
        return ShellIconName{{QStringLiteral("media-flash")}, DrawnIcon::RamDisk};
    case 15:
        return ShellIconName{{QStringLiteral("computer")}, DrawnIcon::Computer};
    case 16:
        return ShellIconName{{QStringLiteral("printer")}, DrawnIcon::Printer};
    case 24:
        return ShellIconName{{QStringLiteral("system-run"), QStringLiteral("application-x-executable")},
                             DrawnIcon::Run};
    case 31:
        return ShellIconName{{QStringLiteral("user-trash")}, DrawnIcon::Trash};
    case 32:
        return ShellIconName{{QStringLiteral("user-trash-full"), QStringLiteral("user-trash")}, DrawnIcon::Trash};
    case 90:
        return ShellIconName{{QStringLiteral("network-wired"), QStringLiteral("network-idle")}, DrawnIcon::Network};
    default:
        return std::nullopt;
    }
}

QIcon ThemeIcons::fileIcon(const QString& path)
{
    const PathStat item = pathStat(path);
    if (!item.exists)
        return {};
    // A folder shows the folder picture that boxes show.
    return item.isFolder ? shellIcon(3) : mimeIcon(path);
}

QIcon ThemeIcons::mimeIcon(const QString& path)
{
    const QMimeType mime = fileMimeType(m_mimes, path);
    // An icon file shows itself, as a cached web-site icon should.
    if (mime.name() == QLatin1String("image/vnd.microsoft.icon")) {
        const QIcon own(path);
        if (!own.availableSizes().isEmpty())
            return own;
    }
    const auto cached = m_mimeIcons.constFind(mime.name());
    if (cached != m_mimeIcons.constEnd())
        return *cached;
    // Where the theme has no picture for the type, our own page stands in, as
    // our own pictures do for the shell's icons.
    QIcon icon = firstThemeIcon({mime.iconName(), mime.genericIconName()});
    if (icon.isNull())
        icon = drawnIcon(DrawnIcon::Document);
    m_mimeIcons.insert(mime.name(), icon);
    return icon;
}

QIcon ThemeIcons::shellIcon(int number)
{
    const auto cached = m_shellIcons.constFind(number);
    if (cached != m_shellIcons.constEnd())
        return *cached;
    const std::optional<ShellIconName> name = shellIconName(number);
    if (!name)
        return {};
    QIcon icon = firstThemeIcon(name->themeNames);
    if (icon.isNull())
        icon = drawnIcon(name->fallback);
    m_shellIcons.insert(number, icon);
    return icon;
}

} // namespace platform
