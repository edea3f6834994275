// The built-in spectra as a table a teacher can plot or open in a spreadsheet.
#pragma once

#include <string>

namespace pelmora {

// A header line, then one line per grid point from 200.0 to 800.0 nm: the wavelength,
// the two molar absorption coefficients, the solvent's absorbance and the two lamps'
// intensities, comma-separated, "." as the decimal point in every locale.
std::string SpectraTablesCsv();

}  // namespace pelmora
