#include <iostream>

#include "app/admin/admin_commands.h"
#include "model/spectra_csv.h"

namespace pelmora::admin {

int RunDumpTables() {
    std::cout << SpectraTablesCsv() << std::flush;
    if (!std::cout) {
        std::cerr << "pelmora-admin: could not write the tables\n";
        return 1;
    }
    return 0;
}

}  // namespace pelmora::admin
