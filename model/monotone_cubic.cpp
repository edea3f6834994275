#include "model/monotone_cubic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace pelmora {
namespace {

int Sign(double v) {
    return (v > 0.0) - (v < 0.0);
}

// Slope at the first knot: the three-point estimate, held so that the first span
// stays monotone (the end condition of PCHIP).
double EndSlope(double h0, double h1, double s0, double s1) {
    const double d = ((2.0 * h0 + h1) * s0 - h0 * s1) / (h0 + h1);
    if (Sign(d) != Sign(s0))
        return 0.0;
    if (Sign(s0) != Sign(s1) && std::fabs(d) > 3.0 * std::fabs(s0))
        return 3.0 * s0;
    return d;
}

// Fritsch-Carlson slopes: zero at every turning point and flat stretch, elsewhere a
// weighted harmonic mean of the neighbouring secants, which keeps each span monotone.
std::vector<double> Slopes(std::span<const Knot> k) {
    const std::size_t n = k.size();
    std::vector<double> h(n - 1), s(n - 1), d(n, 0.0);
    for (std::size_t j = 0; j + 1 < n; ++j) {
        h[j] = k[j + 1].nm - k[j].nm;
        s[j] = (static_cast<double>(k[j + 1].value) - k[j].value) / h[j];
    }
    if (n == 2) {
        d[0] = d[1] = s[0];
        return d;
    }
    for (std::size_t j = 1; j + 1 < n; ++j) {
        if (Sign(s[j - 1]) * Sign(s[j]) <= 0)
            continue;
        const double w1 = 2.0 * h[j] + h[j - 1];
        const double w2 = h[j] + 2.0 * h[j - 1];
        d[j] = (w1 + w2) / (w1 / s[j - 1] + w2 / s[j]);
    }
    d[0] = EndSlope(h[0], h[1], s[0], s[1]);
    d[n - 1] = EndSlope(h[n - 2], h[n - 3], s[n - 2], s[n - 3]);
    return d;
}

// Written as y0 plus increments, so that a flat span gives y0 exactly.
double Hermite(const Knot& a, const Knot& b, double da, double db, double x) {
    const double h = b.nm - a.nm;
    const double t = (x - a.nm) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double h01 = -2.0 * t3 + 3.0 * t2;
    const double h10 = t3 - 2.0 * t2 + t;
    const double h11 = t3 - t2;
    const double y0 = a.value;
    return y0 + (static_cast<double>(b.value) - y0) * h01 + h * (da * h10 + db * h11);
}

int GridIndex(double nm) {
    return static_cast<int>(std::lround((nm - 200.0) * 2.0));
}

}  // namespace

void FillMonotoneCubic(std::span<const Knot> knots, std::span<float> out) {
    if (knots.size() < 2)
        std::abort();
    // A knot off the grid or out of order is a mistake in the built-in data; stop on
    // the first run rather than draw a wrong spectrum.
    for (std::size_t j = 0; j < knots.size(); ++j) {
        if (GridWavelength(GridIndex(knots[j].nm)) != knots[j].nm)
            std::abort();
        if (j > 0 && !(knots[j].nm > knots[j - 1].nm))
            std::abort();
    }
    const std::vector<double> d = Slopes(knots);
    const int count = static_cast<int>(out.size());
    std::size_t span = 0;
    for (int i = std::max(0, GridIndex(knots.front().nm)); i < count; ++i) {
        const double x = GridWavelength(i);
        if (x > knots.back().nm)
            break;
        while (span + 2 < knots.size() && x >= knots[span + 1].nm)
            ++span;
        out[static_cast<std::size_t>(i)] =
            static_cast<float>(Hermite(knots[span], knots[span + 1], d[span], d[span + 1], x));
    }
}

}  // namespace pelmora
