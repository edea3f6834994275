#include <iostream>

#include "app/admin/admin_commands.h"

namespace pelmora::admin {

int RunDumpTables() {
    std::cerr << "dump-tables is not available in this build\n";
    return 1;
}

}  // namespace pelmora::admin
