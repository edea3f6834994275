// The built-in spectra as a table a teacher can plot or open in a spreadsheet.
#pragma once

#include <string>

namespace pelmora {

// A header line, then one line per grid point from 200.0 to 800.0 nm: the wavelength,
// the two molar absorption coefficients, the solvent's absorbance and the two lamps'
// intensities, comma-separated, "." as the decimal point in every locale. The wavelength
// is written with one decimal, each table value as the shortest text that reads back
// to the same float.
std::string SpectraTablesCsv();

}  // namespace pelmora
