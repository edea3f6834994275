// A careful student's whole analysis, played on the simulation: Beer-Lambert
// calibration of both chromophores from dilutions of the model compounds, then the
// label loadings of the three copolymers from their spectra. The solutions are made
// exactly (no weighing or filling error); only the detector is noisy. The loadings
// must come out within 2 % of what the supervisor set, or the experiment cannot be
// done right at all.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "model/random.h"
#include "model/spectrometer.h"

namespace pelmora {
namespace {

constexpr double kAnthraceneBandNm = 359.0;
constexpr double kAcenaphtheneBandNm = 293.0;
constexpr int kSlow = 3;

std::size_t Index(double nm) {
    return static_cast<std::size_t>(std::lround((nm - 200.0) * 2.0));
}

// What the supervisor set and what the student prepared.
std::unique_ptr<TSessionRecord> PreparedSession() {
    auto r = std::make_unique<TSessionRecord>();
    std::memset(r.get(), 0, sizeof(TSessionRecord));
    const float labels[] = {4.0F, 6.0F, 3.0F, 5.0F};
    for (int k = 1; k <= 4; ++k)
        r->LabelPercent[k] = labels[k - 1];
    // 5 mg of each model compound in 100 ml, then three dilutions of each.
    r->StockConcentration[1] = 0.05F;
    r->StockConcentration[2] = 0.05F;
    const float ammpDilutions[] = {0.1F, 0.25F, 0.5F};
    const float acenaphtheneDilutions[] = {0.1F, 0.2F, 0.4F};
    for (int n = 1; n <= 3; ++n) {
        r->DilutionFactor[1][n] = ammpDilutions[n - 1];
        r->DilutionFactor[2][n] = acenaphtheneDilutions[n - 1];
    }
    // Two polymer solutions each, in mg/ml, weak enough to stay well below A = 1.5.
    const float polymer[3][2] = {{0.4F, 0.8F}, {0.15F, 0.3F}, {0.25F, 0.5F}};
    for (int m = 3; m <= 5; ++m)
        for (int n = 1; n <= 2; ++n)
            r->PolymerConcentration[m][n] = polymer[m - 3][n - 1];
    return r;
}

// A reference scan of the toluene cuvette at Slow with both lamps, then the sample.
SpectrumArray Measure(const TSessionRecord& record, int m, int n) {
    const Lamps lamps{true, true};
    MeasuredSpectra spectra;
    Cuvette cuvette;
    LoadReferenceCuvette(cuvette);
    MeasureSpectrum(cuvette, lamps, IntegrationCounts(kSlow), false, false, spectra);
    LoadSampleCuvette(record, m, n, cuvette);
    MeasureSpectrum(cuvette, lamps, IntegrationCounts(kSlow), true, true, spectra);
    return spectra.measuredAbsorbance;
}

// Molar absorption coefficient at one wavelength: the slope of A against c, through
// the origin, over the dilution series of material m (mol/L from the student's own
// preparation numbers).
double Calibrate(const TSessionRecord& r, int m, double molarMass, double nm) {
    double sumAc = 0.0, sumCc = 0.0;
    for (int n = 1; n <= 3; ++n) {
        const double c = r.StockConcentration[m] * r.DilutionFactor[m][n] / molarMass;
        sumAc += Measure(r, m, n)[Index(nm)] * c;
        sumCc += c * c;
    }
    return sumAc / sumCc;
}

struct Calibration {
    double anthraceneAtA, anthraceneAtN;      // AMMP at the two bands
    double acenaphtheneAtA, acenaphtheneAtN;  // acenaphthene at the two bands
};

// Mass percent of a label from its molar concentration in a polymer solution.
double LabelPercent(double molar, double labelMolarMass, double polymerMgPerMl) {
    return 100.0 * molar * labelMolarMass / polymerMgPerMl;
}

struct Loadings {
    double amma1, ace2, amma3, ace3;
};

Loadings Analyse(const TSessionRecord& r, const Calibration& k) {
    Loadings sum{};
    const int solutions = 2;
    for (int n = 1; n <= solutions; ++n) {
        const double c1 = r.PolymerConcentration[3][n];
        const double c2 = r.PolymerConcentration[4][n];
        const double c3 = r.PolymerConcentration[5][n];
        sum.amma1 += LabelPercent(Measure(r, 3, n)[Index(kAnthraceneBandNm)] / k.anthraceneAtA,
                                  MolarMassAmma, c1);
        sum.ace2 += LabelPercent(Measure(r, 4, n)[Index(kAcenaphtheneBandNm)] / k.acenaphtheneAtN,
                                 MolarMassAce, c2);
        // Copolymer-3: both chromophores absorb at both bands; two equations, two unknowns.
        const SpectrumArray a = Measure(r, 5, n);
        const double aA = a[Index(kAnthraceneBandNm)], aN = a[Index(kAcenaphtheneBandNm)];
        const double det =
            k.anthraceneAtA * k.acenaphtheneAtN - k.acenaphtheneAtA * k.anthraceneAtN;
        const double cA = (aA * k.acenaphtheneAtN - k.acenaphtheneAtA * aN) / det;
        const double cN = (k.anthraceneAtA * aN - aA * k.anthraceneAtN) / det;
        sum.amma3 += LabelPercent(cA, MolarMassAmma, c3);
        sum.ace3 += LabelPercent(cN, MolarMassAce, c3);
    }
    return {sum.amma1 / solutions, sum.ace2 / solutions, sum.amma3 / solutions,
            sum.ace3 / solutions};
}

TEST(ScienceCheck, CarefulStudentRecoversTheLabelLoadings) {
    const auto record = PreparedSession();
    for (std::uint64_t seed : {1U, 2U, 3U, 4U, 5U}) {
        SeedRandom(seed);
        Calibration k;
        k.anthraceneAtA = Calibrate(*record, 1, MolarMassAmmp, kAnthraceneBandNm);
        k.anthraceneAtN = Calibrate(*record, 1, MolarMassAmmp, kAcenaphtheneBandNm);
        k.acenaphtheneAtA = Calibrate(*record, 2, MolarMassAcenaphthene, kAnthraceneBandNm);
        k.acenaphtheneAtN = Calibrate(*record, 2, MolarMassAcenaphthene, kAcenaphtheneBandNm);
        // The calibration itself finds the built-in coefficients.
        EXPECT_NEAR(k.anthraceneAtA, 9469.58, 0.02 * 9469.58) << seed;
        EXPECT_NEAR(k.acenaphtheneAtN, 6633.06, 0.02 * 6633.06) << seed;

        const Loadings got = Analyse(*record, k);
        const auto& set = record->LabelPercent;
        EXPECT_NEAR(got.amma1, set[1], 0.02 * set[1]) << "Copolymer-1, seed " << seed;
        EXPECT_NEAR(got.ace2, set[2], 0.02 * set[2]) << "Copolymer-2, seed " << seed;
        EXPECT_NEAR(got.amma3, set[3], 0.02 * set[3]) << "Copolymer-3 AMMA, seed " << seed;
        EXPECT_NEAR(got.ace3, set[4], 0.02 * set[4]) << "Copolymer-3 ACE, seed " << seed;
    }
}

}  // namespace
}  // namespace pelmora
