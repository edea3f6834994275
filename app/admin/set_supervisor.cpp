#include <iostream>

#include "app/admin/admin_commands.h"

namespace pelmora::admin {

int RunSetSupervisor() {
    std::cerr << "set-supervisor is not available in this build\n";
    return 1;
}

}  // namespace pelmora::admin
