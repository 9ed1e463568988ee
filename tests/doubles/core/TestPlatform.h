#pragma once

#include "core/Platform.h"

#include "platform/FakeDesktopWindows.h"
#include "platform/FakeFiles.h"
#include "platform/FakeHttp.h"
#include "platform/FakeProcessStarter.h"
#include "platform/LinuxShell.h"
#include "platform/ThemeIcons.h"

namespace core {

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
    platform::InotifyFolderWatch folders;

    Platform platform() { return Platform{&windows, &shell, &files, &icons, &http, &folders}; }
};

} // namespace core
