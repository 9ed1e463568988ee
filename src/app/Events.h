#pragma once

namespace core {
class BaseForm;
}

namespace app {

// Connects every event handler of the main window and its subsystems, as the
// running program has them. Tests wire their forms with it too, so what they
// drive is what a user can reach.
void ConnectEvents(core::BaseForm& form);

} // namespace app
