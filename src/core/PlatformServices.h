/*
 * Owns the platform objects of the running program and hands out plain pointers to them in a
 * Platform, so it must stay in place and outlive that Platform's users.
 */
#pragma once

#include "Platform.h"

#include "platform/LinuxFiles.h"
#include "platform/LinuxShell.h"
#include "platform/ModuleHttp.h"
#include "platform/ProcessStarter.h"
#include "platform/ThemeIcons.h"
#include "platform/x11/X11DesktopWindows.h"

namespace core {

// The real platform of the running program.
struct PlatformServices {
    platform::X11DesktopWindows windows;
    // Declared before shell, which is built with it: members are initialized in this order.
    platform::QProcessStarter starter;
    platform::LinuxShell shell{starter, platform::XdgDirs::fromEnvironment(), platform::pickApplicationInDialog};
    platform::LinuxFiles files;
    platform::ThemeIcons icons;
    platform::ModuleHttp http{QStringLiteral("Pendrowmack")};
    platform::InotifyFolderWatch folders;

    Platform platform() { return Platform{&windows, &shell, &files, &icons, &http, &folders}; }
};

} // namespace core
