// The sample model and one simulated scan, checked against numbers worked out by hand
// and with scripted detector noise.
#include "model/spectrometer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "model/random.h"

namespace pelmora {
namespace {

std::size_t Index(double nm) {
    return static_cast<std::size_t>(std::lround((nm - 200.0) * 2.0));
}

std::unique_ptr<TSessionRecord> EmptyRecord() {
    auto record = std::make_unique<TSessionRecord>();
    std::memset(record.get(), 0, sizeof(TSessionRecord));
    return record;
}

class ScriptedNoise : public ::testing::Test {
protected:
    void TearDown() override { ScriptRandom({}); }
};

// --- the sample model ---

struct ConcentrationCase {
    int m;
    double expectedA;
    double expectedN;
};

TEST(SampleConcentrations, FollowTheMaterial) {
    auto r = EmptyRecord();
    const int n = 4;
    r->StockConcentration[1] = 0.1F;
    r->DilutionFactor[1][n] = 0.1F;
    r->StockConcentration[2] = 0.2F;
    r->DilutionFactor[2][n] = 0.05F;
    r->LabelPercent[1] = 5.0F;
    r->PolymerConcentration[3][n] = 2.0F;
    r->LabelPercent[2] = 4.0F;
    r->PolymerConcentration[4][n] = 0.5F;
    r->LabelPercent[3] = 1.0F;
    r->LabelPercent[4] = 2.0F;
    r->PolymerConcentration[5][n] = 1.0F;
    const ConcentrationCase cases[] = {
        {1, 3.5929e-5, 0.0},  // 0.01 g/L over 278.33 g/mol
        {2, 0.0, 0.01 / 154.21}, {3, 10.0 / 27633.0, 0.0},
        {4, 0.0, 2.0 / 15219.0}, {5, 3.6189e-5, 1.3141e-4},  // Copolymer-3: both labels
    };
    for (const auto& c : cases) {
        const ChromophoreConcentrations got = SampleConcentrations(*r, c.m, n);
        EXPECT_NEAR(got.anthracene, c.expectedA, 5e-5 * c.expectedA + 1e-12) << c.m;
        EXPECT_NEAR(got.acenaphthene, c.expectedN, 5e-5 * c.expectedN + 1e-12) << c.m;
    }
}

TEST(SampleConcentrations, AnyOtherMaterialOrMeasurementHoldsOnlySolvent) {
    auto r = EmptyRecord();
    for (float& f : r->LabelPercent)
        f = 10.0F;
    r->StockConcentration[1] = 1.0F;
    for (int n = 1; n <= MeasurementCount; ++n)
        r->DilutionFactor[1][n] = 1.0F;
    for (auto [m, n] : {std::pair{0, 1}, {6, 1}, {-3, 1}, {1, 0}, {1, 11}, {1, -1}}) {
        const ChromophoreConcentrations c = SampleConcentrations(*r, m, n);
        EXPECT_EQ(c.anthracene, 0.0F) << m << "/" << n;
        EXPECT_EQ(c.acenaphthene, 0.0F) << m << "/" << n;
        Cuvette cuvette;
        LoadSampleCuvette(*r, m, n, cuvette);
        EXPECT_EQ(cuvette.absorbance, SolventAbsorbance());
    }
}

TEST(LoadSampleCuvette, AddsChromophoresToTheSolvent) {
    auto r = EmptyRecord();
    r->StockConcentration[1] = 0.1F;
    r->DilutionFactor[1][2] = 0.1F;
    Cuvette cuvette;
    LoadSampleCuvette(*r, 1, 2, cuvette);
    EXPECT_NEAR(cuvette.absorbance[Index(359.0)], 0.3824, 0.00005);
    EXPECT_EQ(cuvette.absorbance[Index(500.0)], 0.034F);
    for (std::size_t i = 0; i < Index(270.0); ++i)
        EXPECT_EQ(cuvette.absorbance[i], SolventAbsorbance()[i]);
    EXPECT_FLOAT_EQ(cuvette.transmittance[Index(200.0)], 0.01F);
    for (std::size_t i = 0; i < SpectrumPoints; ++i)
        EXPECT_NEAR(cuvette.transmittance[i], std::pow(10.0, -cuvette.absorbance[i]),
                    1e-6 * cuvette.transmittance[i]);
}

TEST(LoadSampleCuvette, HoldsAbsorbanceBetweenZeroAndSix) {
    auto r = EmptyRecord();
    r->StockConcentration[1] = 500.0F;  // far too concentrated
    r->DilutionFactor[1][1] = 1.0F;
    r->StockConcentration[2] = -50.0F;  // nonsense from a damaged file
    r->DilutionFactor[2][1] = 1.0F;
    Cuvette strong;
    LoadSampleCuvette(*r, 1, 1, strong);
    EXPECT_EQ(strong.absorbance[Index(359.0)], 6.0F);
    EXPECT_EQ(strong.absorbance[Index(600.0)], 0.034F);
    Cuvette negative;
    LoadSampleCuvette(*r, 2, 1, negative);
    EXPECT_EQ(negative.absorbance[Index(293.0)], 0.0F);
    EXPECT_EQ(negative.transmittance[Index(293.0)], 1.0F);
}

TEST(LoadReferenceCuvette, HoldsTheSolventAlone) {
    Cuvette cuvette;
    LoadReferenceCuvette(cuvette);
    EXPECT_EQ(cuvette.absorbance, SolventAbsorbance());
    EXPECT_FLOAT_EQ(cuvette.transmittance[Index(230.0)], 0.01F);
    EXPECT_NEAR(cuvette.transmittance[Index(600.0)], std::pow(10.0, -0.034), 1e-7);
}

TEST(ScanSpeeds, GiveCountsAndSteps) {
    EXPECT_EQ(IntegrationCounts(1), 1024);
    EXPECT_EQ(IntegrationCounts(2), 4096);
    EXPECT_EQ(IntegrationCounts(3), 16384);
    EXPECT_EQ(ScanStepNm(1), 25);
    EXPECT_EQ(ScanStepNm(2), 5);
    EXPECT_EQ(ScanStepNm(3), 1);
    // A code from a damaged file scans like Fast.
    for (int code : {0, 4, -1}) {
        EXPECT_EQ(IntegrationCounts(code), 1024);
        EXPECT_EQ(ScanStepNm(code), 25);
    }
}

// --- one scan ---

constexpr Lamps kBothLamps{true, true};

double LampAt(std::size_t i) {
    return static_cast<double>(UvLampIntensity()[i]) + VisibleLampIntensity()[i];
}

// The detector count behind a stored, unclamped transmittance reading.
double CountsOf(float transmittance, std::size_t i, int n) {
    return transmittance * LampAt(i) * n / 1.61;
}

TEST_F(ScriptedNoise, ClearRegionAtFastReadsAbout444Counts) {
    Cuvette cuvette;
    LoadReferenceCuvette(cuvette);
    const std::size_t i = Index(600.0);
    const double exact = 1024 * 0.756386 * std::pow(10.0, -0.034) / 1.61;  // 444.86
    struct Case {
        double draw;
        double counts;
    };
    // Three draws in four lose a count, the rest gain one.
    for (const Case c : {Case{0.1, 444.0}, Case{0.95, 446.0}}) {
        ScriptRandom({c.draw});
        MeasuredSpectra s;
        MeasureSpectrum(cuvette, kBothLamps, 1024, true, false, s);
        EXPECT_NEAR(CountsOf(s.measuredTransmittance[i], i, 1024), c.counts, 0.01);
        EXPECT_NEAR(s.measuredAbsorbance[i], 0.034, 0.0015);
        EXPECT_NEAR(s.measuredAbsorbance[i], -std::log10(c.counts / exact) + 0.034, 1e-5);
    }
}

// Two points whose exact counts end in .3 and .7 tell all five noise cases apart.
TEST_F(ScriptedNoise, FourThresholdTestsShiftTheCount) {
    const int n = 16384;
    const std::size_t i3 = Index(600.0), i7 = Index(700.0);
    Cuvette cuvette;
    cuvette.transmittance[i3] = static_cast<float>(1000.3 * 1.61 / (n * LampAt(i3)));
    cuvette.transmittance[i7] = static_cast<float>(2000.7 * 1.61 / (n * LampAt(i7)));
    struct Case {
        double draw;  // R = (draw - 0.5) x 2
        double count3, count7;
    };
    const Case cases[] = {
        {0.1, 999, 2000},     // R < 0.5: one count less
        {0.5, 999, 2000},     // R = 0: the same
        {0.75, 1000, 2000},   // R = 0.5 exactly: half a count less
        {0.8, 1000, 2001},    // between 0.5 and 0.75: unchanged
        {0.875, 1001, 2001},  // R = 0.75 exactly: half a count more
        {0.9, 1001, 2002},    // R > 0.75: one count more
    };
    for (const Case& c : cases) {
        ScriptRandom({c.draw});
        MeasuredSpectra s;
        MeasureSpectrum(cuvette, kBothLamps, n, true, false, s);
        EXPECT_NEAR(CountsOf(s.measuredTransmittance[i3], i3, n), c.count3, 0.01) << c.draw;
        EXPECT_NEAR(CountsOf(s.measuredTransmittance[i7], i7, n), c.count7, 0.01) << c.draw;
    }
}

// With both lamps off there is no light: zero counts, a divisor of 1.0, and half a
// count rounds to the even neighbour (0), not away from zero.
TEST_F(ScriptedNoise, HalfCountsRoundToEven) {
    Cuvette cuvette;
    MeasuredSpectra s;
    ScriptRandom({0.875});  // +0.5 count
    MeasureSpectrum(cuvette, Lamps{}, 2, false, false, s);
    EXPECT_EQ(s.referenceTransmittance[0], 0.01F);
    ScriptRandom({0.9});  // +1 count: 1 x 1.61 / 2 over a lamp of 1.0
    MeasureSpectrum(cuvette, Lamps{}, 2, false, false, s);
    EXPECT_FLOAT_EQ(s.referenceTransmittance[0], 0.805F);
    EXPECT_NEAR(s.referenceAbsorbance[0], -std::log10(0.805), 1e-6);
}

std::vector<double> DrawsThatAddACount() {
    std::vector<double> script;
    for (int k = 0; k < 1500; ++k)
        script.push_back(0.9 + k * 1e-5);
    return script;
}

// The solvent is opaque (2.0) from 200 to 253 nm and from 262 to 273 nm, and nearly so
// on either side: no draw there.
TEST_F(ScriptedNoise, DrawsOncePerPointBelow199Only) {
    Cuvette cuvette;
    LoadReferenceCuvette(cuvette);
    const std::vector<double> script = DrawsThatAddACount();
    ScriptRandom(script);
    MeasuredSpectra s;
    MeasureSpectrum(cuvette, kBothLamps, 16384, false, false, s);
    std::size_t opaque = 0;
    for (float a : cuvette.absorbance)
        opaque += a >= 1.99F ? 1 : 0;
    EXPECT_GE(opaque, (Index(253.0) + 1) + (Index(273.0) - Index(262.0) + 1));
    EXPECT_EQ(RandomUniform(), script[SpectrumPoints - opaque]);
}

// Just under T = 0.01 the reading is not clamped, so the lost count shows.
TEST_F(ScriptedNoise, DarkPointsReadOneCountLowWhateverTheDraw) {
    const int n = 16384;
    Cuvette cuvette;
    struct Case {
        double nm;
        float absorbance;
        double shift;  // counts added to the exact count
    };
    const Case cases[] = {{800.0, 1.995F, -1.0}, {700.0, 1.99F, -1.0}, {600.0, 1.98F, +1.0}};
    for (const Case& c : cases) {
        cuvette.absorbance[Index(c.nm)] = c.absorbance;
        cuvette.transmittance[Index(c.nm)] = static_cast<float>(std::pow(10.0, -c.absorbance));
    }
    ScriptRandom(DrawsThatAddACount());
    MeasuredSpectra s;
    MeasureSpectrum(cuvette, kBothLamps, n, true, false, s);
    for (const Case& c : cases) {
        const std::size_t i = Index(c.nm);
        const double exact = n * LampAt(i) * cuvette.transmittance[i] / 1.61;
        EXPECT_NEAR(CountsOf(s.measuredTransmittance[i], i, n), std::nearbyint(exact + c.shift),
                    1e-3)
            << c.nm;
    }
}

// Each lamp alone, at a wavelength where the other one gives nearly all the light: a
// clear cuvette then reads only what the switched-on lamp sends, one count low (R = 0).
TEST_F(ScriptedNoise, EachLampAloneSendsOnlyItsOwnLight) {
    Cuvette clear;
    clear.transmittance.fill(1.0F);
    struct Case {
        const char* name;
        Lamps lamps;
        double nm;
        double transmittance;  // counts - 1 of N x lamp / 1.61, over the lamp
    };
    const Case cases[] = {
        // 16384 x 0.002002428 / 1.61 = 20.38 counts: 19 x 1.61 / 16384 / 0.002002428
        {"ultraviolet at 750 nm", Lamps{true, false}, 750.0, 0.932401},
        // 16384 x 0.01 / 1.61 = 101.76 counts: 101 x 1.61 / 16384 / 0.01
        {"visible at 200 nm", Lamps{false, true}, 200.0, 0.992493},
        // both: 14175.1 counts over 1.392938, and 10275.0 over 1.009687
        {"both at 750 nm", kBothLamps, 750.0, 0.999923},
        {"both at 200 nm", kBothLamps, 200.0, 0.999905},
    };
    for (const Case& c : cases) {
        ScriptRandom({0.5});
        MeasuredSpectra s;
        MeasureSpectrum(clear, c.lamps, 16384, false, false, s);
        const std::size_t i = Index(c.nm);
        EXPECT_NEAR(s.referenceTransmittance[i], c.transmittance, 2e-6) << c.name;
        EXPECT_NEAR(s.referenceAbsorbance[i], -std::log10(c.transmittance), 2e-6) << c.name;
    }
}

// Where the reference reads 1.9 or more it is too dark to divide by and the sample
// point reads flat; just below, the reading is corrected. The reference values are
// set by hand so that the two cases differ in both readings.
TEST_F(ScriptedNoise, DarkReferenceFromExactlyOnePointNine) {
    const std::size_t dark = Index(600.0), corrected = Index(650.0);
    Cuvette sample;
    for (std::size_t i : {dark, corrected}) {
        sample.absorbance[i] = 1.5F;
        sample.transmittance[i] = static_cast<float>(std::pow(10.0, -1.5));
    }
    MeasuredSpectra s;
    s.referenceAbsorbance[dark] = 1.9F;
    s.referenceAbsorbance[corrected] = 1.8999F;
    s.referenceTransmittance[dark] = s.referenceTransmittance[corrected] = 0.5F;
    ScriptRandom({0.6});  // R = 0.2: one count less
    MeasureSpectrum(sample, kBothLamps, 16384, true, true, s);
    EXPECT_EQ(s.measuredTransmittance[dark], 1.0F);
    EXPECT_EQ(s.measuredAbsorbance[dark], 0.0F);
    // About 10^-1.5 / 0.5 = 0.0632 and 1.5 - 1.9 held at 0.0.
    EXPECT_NEAR(s.measuredTransmittance[corrected], 0.0632, 0.0005);
    EXPECT_EQ(s.measuredAbsorbance[corrected], 0.0F);
}

// An opaque sample gives no count at all: T is held at 0.0001 (A = 4) before the
// reference divides it. Only a reference below T = 0.01 lets the floor show through
// the final clamps; a real one at T = 0.05 hides a lower floor but not a higher one.
TEST_F(ScriptedNoise, NoLightReadsTheFloorOfOneTenThousandth) {
    const std::size_t i = Index(500.0), j = Index(700.0);
    Cuvette opaque;
    opaque.absorbance.fill(6.0F);
    opaque.transmittance.fill(1e-6F);
    MeasuredSpectra s;
    s.referenceTransmittance[i] = 0.005F;
    s.referenceAbsorbance[i] = 1.0F;
    s.referenceTransmittance[j] = 0.05F;
    s.referenceAbsorbance[j] = 1.3F;
    MeasureSpectrum(opaque, kBothLamps, 1024, true, true, s);
    EXPECT_FLOAT_EQ(s.measuredTransmittance[i], 0.02F);  // 0.0001 / 0.005
    EXPECT_EQ(s.measuredAbsorbance[i], 2.0F);            // 4 - 1.0, held at 2
    EXPECT_EQ(s.measuredTransmittance[j], 0.01F);        // 0.0001 / 0.05 = 0.002, held
    EXPECT_EQ(s.measuredAbsorbance[j], 2.0F);
}

TEST_F(ScriptedNoise, BothLampsOffReadDarkAgainstAirAndFlatAgainstADarkReference) {
    auto r = EmptyRecord();
    r->StockConcentration[1] = 0.1F;
    r->DilutionFactor[1][1] = 0.1F;
    Cuvette reference, sample;
    LoadReferenceCuvette(reference);
    LoadSampleCuvette(*r, 1, 1, sample);
    ScriptRandom({0.1, 0.6, 0.99, 0.3});
    MeasuredSpectra s;
    MeasureSpectrum(sample, Lamps{}, 1024, true, false, s);
    for (std::size_t i = 0; i < SpectrumPoints; ++i) {
        ASSERT_EQ(s.measuredTransmittance[i], 0.01F) << i;
        ASSERT_EQ(s.measuredAbsorbance[i], 2.0F) << i;
    }
    MeasureSpectrum(reference, Lamps{}, 1024, false, false, s);
    MeasureSpectrum(sample, Lamps{}, 1024, true, true, s);
    for (std::size_t i = 0; i < SpectrumPoints; ++i) {
        ASSERT_EQ(s.measuredTransmittance[i], 1.0F) << i;
        ASSERT_EQ(s.measuredAbsorbance[i], 0.0F) << i;
    }
}

TEST_F(ScriptedNoise, EachCaseWritesOnlyItsOwnArrays) {
    Cuvette cuvette;
    LoadReferenceCuvette(cuvette);
    MeasuredSpectra s;
    s.measuredAbsorbance.fill(-7.0F);
    s.measuredTransmittance.fill(-7.0F);
    ScriptRandom({0.3});
    MeasureSpectrum(cuvette, kBothLamps, 4096, false, false, s);
    EXPECT_EQ(s.measuredAbsorbance[Index(500.0)], -7.0F);
    EXPECT_EQ(s.measuredTransmittance[Index(500.0)], -7.0F);
    EXPECT_NEAR(s.referenceAbsorbance[Index(500.0)], 0.034, 0.002);

    const MeasuredSpectra before = s;
    MeasureSpectrum(cuvette, kBothLamps, 4096, true, true, s);
    EXPECT_EQ(s.referenceAbsorbance, before.referenceAbsorbance);
    EXPECT_EQ(s.referenceTransmittance, before.referenceTransmittance);
    EXPECT_NE(s.measuredAbsorbance[Index(500.0)], -7.0F);
}

TEST_F(ScriptedNoise, ReferenceCorrectionSubtractsAndClampsEachReadingOnItsOwn) {
    auto r = EmptyRecord();
    r->StockConcentration[1] = 100.0F;  // saturates the bands
    r->DilutionFactor[1][1] = 1.0F;
    Cuvette reference, sample;
    LoadReferenceCuvette(reference);
    LoadSampleCuvette(*r, 1, 1, sample);
    const std::vector<double> script = {0.2, 0.7, 0.95, 0.4, 0.8};

    MeasuredSpectra s;
    ScriptRandom(script);
    MeasureSpectrum(sample, kBothLamps, 4096, true, false, s);
    const MeasuredSpectra againstAir = s;
    ScriptRandom(script);
    MeasureSpectrum(reference, kBothLamps, 4096, false, false, s);
    ScriptRandom(script);
    MeasureSpectrum(sample, kBothLamps, 4096, true, true, s);

    for (std::size_t i = 0; i < SpectrumPoints; ++i) {
        if (s.referenceAbsorbance[i] >= 1.9F) {
            EXPECT_EQ(s.measuredTransmittance[i], 1.0F) << i;
            EXPECT_EQ(s.measuredAbsorbance[i], 0.0F) << i;
        } else if (sample.absorbance[i] < 1.0F) {
            // Neither reading clamped: the plain differences and ratios.
            EXPECT_FLOAT_EQ(
                s.measuredAbsorbance[i],
                std::max(0.0F, againstAir.measuredAbsorbance[i] - s.referenceAbsorbance[i]))
                << i;
            EXPECT_FLOAT_EQ(
                s.measuredTransmittance[i],
                std::min(1.0F, againstAir.measuredTransmittance[i] / s.referenceTransmittance[i]))
                << i;
        }
    }
    // In the saturated band the raw reading (T 0.0001, A 4) is clamped on both sides.
    EXPECT_EQ(s.measuredAbsorbance[Index(359.0)], 2.0F);
    EXPECT_EQ(s.measuredTransmittance[Index(359.0)], 0.01F);
}

TEST(MeasureSpectrum, SampleEqualToItsReferenceReadsNearZero) {
    SeedRandom(20240611);
    Cuvette cuvette;
    LoadReferenceCuvette(cuvette);
    MeasuredSpectra s;
    MeasureSpectrum(cuvette, kBothLamps, 4096, false, false, s);
    MeasureSpectrum(cuvette, kBothLamps, 4096, true, true, s);
    for (std::size_t i = 0; i < SpectrumPoints; ++i) {
        EXPECT_GE(s.measuredAbsorbance[i], 0.0F);
        EXPECT_LE(s.measuredTransmittance[i], 1.0F);
        if (i >= Index(330.0)) {
            EXPECT_LE(s.measuredAbsorbance[i], 0.005F) << i;
        }
    }
}

}  // namespace
}  // namespace pelmora
