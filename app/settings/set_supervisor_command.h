// The dialogue of "pelmora-admin set-supervisor", apart from the terminal: it asks
// through the two readers it is given, so a test can script the answers.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/settings/supervisor_settings.h"

namespace pelmora {

struct AdminConsole {
    // Each shows the prompt and returns the line typed, without its line end, or
    // nothing at the end of the input. readSecret must not echo what is typed.
    std::function<std::optional<std::string>(std::string_view prompt)> readLine;
    std::function<std::optional<std::string>(std::string_view prompt)> readSecret;
    std::ostream& out;
    std::ostream& err;
};

// Asks for the user name, then twice for the new password, and stores them in the
// scope's settings file (User or System). The user name is stored in capitals, as the
// login screen's reference edit types it. Refuses, before asking anything, a settings
// file it could not write (no root rights, a file that cannot be parsed, a per-user
// setting that a system-wide one overrides); refuses an empty user name, an empty
// password and two passwords that differ. Nothing is changed then. Returns the exit
// status: 0 when stored, 1 otherwise.
int RunSetSupervisorDialogue(const AdminConsole& console,
                             int iterations = SupervisorPasswordIterations,
                             SettingSource scope = SettingSource::User);

}  // namespace pelmora
