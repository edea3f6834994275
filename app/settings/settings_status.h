// What "pelmora-admin status" reports: where each setting comes from, the sessions
// folder in use and whether it can be written, and the warnings an administrator
// should act on.
#pragma once

#include <string>

namespace pelmora {

struct SettingsStatus {
    std::string report;    // for standard output
    std::string warnings;  // one "warning: ..." line each, for standard error
    bool usable = true;    // false when a file is damaged or the sessions folder unusable
};

SettingsStatus DescribeSettings();

}  // namespace pelmora
