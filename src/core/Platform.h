#pragma once

#include "platform/DesktopWindows.h"
#include "platform/Files.h"
#include "platform/FolderWatch.h"
#include "platform/Http.h"
#include "platform/Icons.h"
#include "platform/Shell.h"

namespace core {

// The platform services the program's code reaches through its BaseForm.
// The objects are owned elsewhere (PlatformServices in the program,
// TestPlatform in tests) and outlive the form.
struct Platform {
    platform::DesktopWindows* windows = nullptr;
    platform::Shell* shell = nullptr;
    platform::Files* files = nullptr;
    platform::Icons* icons = nullptr;
    platform::Http* http = nullptr;
    platform::FolderWatch* folders = nullptr;
};

} // namespace core
