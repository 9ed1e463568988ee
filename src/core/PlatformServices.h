#pragma once

#include "Platform.h"

#include "platform/FakeDesktopWindows.h"
#include "platform/FakeFiles.h"
#include "platform/FakeHttp.h"
#include "platform/LinuxFiles.h"
#include "platform/LinuxShell.h"
#include "platform/ProcessStarter.h"
#include "platform/QtHttp.h"
#include "platform/ThemeIcons.h"
#include "platform/X11DesktopWindows.h"

namespace core {

// The real platform of the running program.
struct PlatformServices {
    platform::X11DesktopWindows windows;
    platform::QProcessStarter starter;
    platform::LinuxShell shell{starter, platform::XdgDirs::fromEnvironment(), platform::pickApplicationInDialog};
    platform::LinuxFiles files;
    platform::ThemeIcons icons;
    platform::QtHttp http{QStringLiteral("Pendrowmack")};

    Platform platform() { return Platform{&windows, &shell, &files, &icons, &http}; }
};

// The platform of a test: fake windows, files and web; a real shell whose
// programs are only recorded; the real icon theme.
struct TestPlatform {
    platform::FakeDesktopWindows windows;
    platform::FakeProcessStarter starter;
    platform::LinuxShell shell{
        starter, platform::XdgDirs::fromEnvironment(),
        [](const QString&, const std::vector<const platform::DesktopEntry*>&) -> const platform::DesktopEntry* {
            return nullptr;
        }};
    platform::FakeFiles files;
    platform::ThemeIcons icons;
    platform::FakeHttp http;

    Platform platform() { return Platform{&windows, &shell, &files, &icons, &http}; }
};

} // namespace core
