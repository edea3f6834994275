// Shape-preserving interpolation for the built-in spectra: a monotone cubic Hermite
// curve (Fritsch-Carlson slopes, as in PCHIP) through a list of knots. Between two
// knots the curve never leaves the range of their values, so every maximum and
// minimum of a table lies on a knot and a run of equal knots stays exactly flat.
#pragma once

#include <span>

namespace pelmora {

// One point the curve must pass through. Wavelengths lie on the 0.5 nm grid.
struct Knot {
    double nm;
    float value;
};

// Wavelength of grid index i (200.0 nm at i = 0, 0.5 nm steps).
constexpr double GridWavelength(int i) {
    return 200.0 + 0.5 * i;
}

// Writes the curve through `knots` (strictly increasing wavelengths, at least two)
// into out[i] for every grid index i between the first and the last knot; entries
// outside that span are left as they are. At a knot the value is exactly the knot's.
void FillMonotoneCubic(std::span<const Knot> knots, std::span<float> out);

}  // namespace pelmora
