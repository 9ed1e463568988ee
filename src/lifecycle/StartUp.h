#pragma once

namespace core {
class BaseForm;
}

namespace lifecycle {

// The main window's start-up and shutdown sequences and its own small
// handlers.

// Start-up behind the splash: data directory, settings, colours, buttons,
// boxes, lists, timers and the first layout; on a first start the sample
// page and the two default boxes. False when start-up had to stop (the
// data directory cannot be made): nothing is loaded and nothing will be
// written then. Start-up ends with the first TimerAA tick.
bool Form_Load(core::BaseForm& form);
// Shutdown: saves buttons, boxes, settings and the two lists (only when the
// data was loaded), stops the running-window tick and unloads the other
// windows. The main window's own unload handler.
void Form_Unload(core::BaseForm& form);
// Connects Form_Unload and the configuration screen's close to the main window.
void ConnectUnload(core::BaseForm& form);

// The start-up state of the form.
void InitFormState(core::BaseForm& form);
// "Fancy Buttons" over "Running Programs" on the current page.
void CreateDefaultBoxxes(core::BaseForm& form);
// The sample buttons of the current page and, when it is empty, the
// Stored Section.
void BuildSamplePage(core::BaseForm& form);

// The key held on the main window: a digit key as its digit (shown on the
// InfoBar), any other key as its code; empty once released.
void Form_KeyDown(core::BaseForm& form, int KeyCode, int Shift);
void Form_KeyUp(core::BaseForm& form, int KeyCode, int Shift);

} // namespace lifecycle
