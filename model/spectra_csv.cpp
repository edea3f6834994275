#include "model/spectra_csv.h"

#include "model/monotone_cubic.h"
#include "model/numfmt.h"
#include "model/spectrometer.h"

namespace pelmora {

std::string SpectraTablesCsv() {
    const SpectrumArray& ammp = AmmpAbsorptivity();
    const SpectrumArray& acenaphthene = AcenaphtheneAbsorptivity();
    const SpectrumArray& solvent = SolventAbsorbance();
    const LampArray& uv = UvLampIntensity();
    const LampArray& visible = VisibleLampIntensity();
    std::string csv =
        "wavelength_nm,ammp_absorptivity,acenaphthene_absorptivity,solvent_absorbance,"
        "uv_lamp_intensity,visible_lamp_intensity\n";
    // Enough decimals for the seven significant digits of a float32 value.
    for (int i = 0; i < SpectrumPoints; ++i) {
        const auto k = static_cast<std::size_t>(i);
        csv += FormatFixed(GridWavelength(i), 0, 1) + ',' + FormatFixed(ammp[k], 0, 4) + ',' +
               FormatFixed(acenaphthene[k], 0, 4) + ',' + FormatFixed(solvent[k], 0, 8) + ',' +
               FormatFixed(uv[k], 0, 10) + ',' + FormatFixed(visible[k], 0, 8) + '\n';
    }
    return csv;
}

}  // namespace pelmora
