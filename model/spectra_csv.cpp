#include "model/spectra_csv.h"

#include <charconv>

#include "model/monotone_cubic.h"
#include "model/numfmt.h"
#include "model/spectrometer.h"

namespace pelmora {
namespace {

// The shortest text that reads back to the very same float, so that a table read from
// the file is the program's table to the last bit.
std::string Shortest(float value) {
    char text[32];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end.ptr);
}

}  // namespace

std::string SpectraTablesCsv() {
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
        csv += FormatFixed(GridWavelength(i), 0, 1) + ',' + Shortest(ammp[k]) + ',' +
               Shortest(acenaphthene[k]) + ',' + Shortest(solvent[k]) + ',' + Shortest(uv[k]) +
               ',' + Shortest(visible[k]) + '\n';
    }
    return csv;
}

}  // namespace pelmora
