// Which folder holds the session files: the program and pelmora-admin both ask here.
#pragma once

#include <QString>

namespace pelmora {

// Where a setting's value comes from.
enum class SettingSource { BuiltIn, User, System };

struct SessionsFolderChoice {
    QString path;                                   // the folder to use; empty when error is set
    SettingSource source = SettingSource::BuiltIn;  // where the choice came from
    QString error;  // set when the folder cannot be used (a set folder that is missing)
};

// The sessions folder this account uses now.
SessionsFolderChoice ResolveSessionsFolder();

}  // namespace pelmora
