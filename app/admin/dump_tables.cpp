#include <iostream>
#include <string>

#include "app/admin/admin_commands.h"
#include "model/monotone_cubic.h"
#include "model/numfmt.h"
#include "model/spectrometer.h"

namespace pelmora::admin {

// One line per grid point from 200.0 to 800.0 nm, so that a spreadsheet or a plotting
// program shows the reference spectra the simulation uses. The decimal point is
// always ".", whatever the locale.
int RunDumpTables() {
    const SpectrumArray& ammp = AmmpAbsorptivity();
    const SpectrumArray& acenaphthene = AcenaphtheneAbsorptivity();
    const SpectrumArray& solvent = SolventAbsorbance();
    const LampArray& uv = UvLampIntensity();
    const LampArray& visible = VisibleLampIntensity();
    std::string csv =
        "wavelength_nm,ammp_absorptivity,acenaphthene_absorptivity,solvent_absorbance,"
        "uv_lamp_intensity,visible_lamp_intensity\n";
    for (int i = 0; i < SpectrumPoints; ++i) {
        const auto k = static_cast<std::size_t>(i);
        csv += FormatFixed(GridWavelength(i), 0, 1) + ',' + FormatFixed(ammp[k], 0, 4) + ',' +
               FormatFixed(acenaphthene[k], 0, 4) + ',' + FormatFixed(solvent[k], 0, 6) + ',' +
               FormatFixed(uv[k], 0, 9) + ',' + FormatFixed(visible[k], 0, 9) + '\n';
    }
    std::cout << csv << std::flush;
    if (!std::cout) {
        std::cerr << "pelmora-admin: could not write the tables\n";
        return 1;
    }
    return 0;
}

}  // namespace pelmora::admin
