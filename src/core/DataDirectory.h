#pragma once

#include <QString>

namespace core {

inline constexpr auto ButtonsFileName = "_PMbuttons.dat";
inline constexpr auto BoxesFileName = "_PMboxes.dat";
inline constexpr auto SettingsFileName = "_PMsettings.dat";
inline constexpr auto CopyToFileName = "_PMcopyto.dat";
inline constexpr auto CommandsFileName = "_PMcommands.dat";
inline constexpr auto PageFileName = "_PMpage.pmp";
inline constexpr auto HtmIconFileName = "_PM.htm";
inline constexpr auto CacheFolderName = "cache";

// The data directory, ending in "/": $XDG_DATA_HOME/Pendrowmack/, by default
// (and where the variable is a relative path) ~/.local/share/Pendrowmack/.
QString PMDirectory();

// Creates the data directory and its "cache" folder with every missing parent,
// mode 0700. False when that fails; error then says which folder and why, and
// start-up must stop before anything is written.
bool CheckStartupFiles(QString* error);

// The empty file whose name stands for web links.
bool EnsureHtmIconFile(QString* error = nullptr);

// Creates path and each missing parent with mode 0700; existing folders keep
// their mode.
bool MakePrivatePath(const QString& path, QString* error);

} // namespace core
