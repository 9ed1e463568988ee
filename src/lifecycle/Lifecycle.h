#pragma once

#include "core/DataRecords.h"

#include <QString>

namespace core {
class BaseForm;
} // namespace core

// The program's life cycle: start-up and shutdown, the timers and their
// jobs, the running-window steps and the buttons, boxes and settings files.
// This header holds what the other subsystems call; the rest stays inside
// the folder.
namespace lifecycle {

// Rewrites the file; false (after saying so) when it could not be written,
// the old file then stays as it was.
bool BoxxesSave(core::BaseForm& form);

// Rewrites the file from the buttons in memory; false (after saying so) when
// it could not be written, the old file then stays as it was.
bool ButtonsSave(core::BaseForm& form);

// Page files: one TaskPage written out whole and read back as a new page,
// here or in another installation.

// Exports the current page's buttons, its strips' members and its boxes to
// path (a folder gets the default name inside it), after asking before a
// file is replaced. Box buttons of another page's box and page buttons of
// another page are refused with a message each. The file is written whole
// or not at all.
void PageSave(core::BaseForm& form, const QString& path);
// Imports the page file as a new page and shows it: every button and box
// gets a fresh index, and box and page buttons point at the new page's own.
// A file that is damaged in any record makes nothing and says why; items
// whose files are not here, and box buttons whose box was not exported, are
// left out and counted in a message.
void PageLoad(core::BaseForm& form, const QString& path);
// The export's verbs add one button's or one box's record to the page file
// being gathered.
void AddPageButtonRecord(core::BaseForm& form, int bidx);
void AddPageBoxxRecord(core::BaseForm& form, int lidx);

// Rewrites the file; false (after saying so) when it could not be written,
// the old file then stays as it was.
bool SettingsSave(core::BaseForm& form);

// Start-up behind the splash: data directory, settings, colours, buttons,
// boxes, lists, timers and the first layout; on a first start the sample
// page and the two default boxes. False when start-up had to stop (the
// data directory cannot be made): nothing is loaded and nothing will be
// written then. Start-up ends with the first TimerAA tick, which runs as
// the main window is first shown.
bool Form_Load(core::BaseForm& form);
// Shutdown: saves buttons, boxes, settings and the two lists (only when the
// data was loaded), stops the running-window tick and unloads the other
// windows. The main window's own unload handler.
void Form_Unload(core::BaseForm& form);
// Connects Form_Unload and the configuration screen's close to the main
// window, and the session's save and the loss of the display to the saves.
void ConnectUnload(core::BaseForm& form);

// The main window painted at once; until the user gives a control the focus
// the keyboard belongs to the window itself, never to a note or a template.
void Form_Activate(core::BaseForm& form);

// The key held on the main window: a digit key as its digit (shown on the
// InfoBar), any other key as its code; empty once released.
void Form_KeyDown(core::BaseForm& form, int KeyCode, int Shift);
void Form_KeyUp(core::BaseForm& form, int KeyCode, int Shift);

// The 300 ms tick: the running windows, the clipboard and the boxes, and at
// the first tick the end of start-up.
void TimerAA_Timer(core::BaseForm& form);
// The running-window share of every TimerAA tick: re-lists the windows and,
// only when the list changed (a window opened, closed, moved, was renamed or
// raised), makes buttons for new windows and refreshes or removes those of
// the current page and the ActiveStack. Without a window list it says so once.
// True when the list changed.
bool WatchRunningWindows(core::BaseForm& form);
// Deletes the temporary files queued in TimerRmF's Tag.
void TimerRmF_Timer(core::BaseForm& form);

} // namespace lifecycle
