// The simulated spectrometer: the built-in absorption, solvent and lamp tables, what
// lies in the cuvette (Beer-Lambert law), and one scan with detector noise.
#pragma once

#include <array>
#include <cstdint>

#include "model/session_record.h"

namespace pelmora {

using SpectrumArray = std::array<float, SpectrumPoints>;  // index i is 200 + i/2 nm
constexpr int LampTablePoints = 1601;                     // runs on to 1000 nm
using LampArray = std::array<float, LampTablePoints>;

// Constant tables, computed once on first use.
const SpectrumArray& AmmpAbsorptivity();          // L mol^-1 cm^-1
const SpectrumArray& AcenaphtheneAbsorptivity();  // L mol^-1 cm^-1
const SpectrumArray& SolventAbsorbance();         // toluene in the cuvette
const LampArray& UvLampIntensity();
const LampArray& VisibleLampIntensity();

constexpr float MolarMassAmmp = 278.33F;
constexpr float MolarMassAcenaphthene = 154.21F;
constexpr float MolarMassAmma = 276.33F;
constexpr float MolarMassAce = 152.19F;

// What is in the cuvette, noise-free.
struct Cuvette {
    SpectrumArray absorbance{};
    SpectrumArray transmittance{};
};

struct ChromophoreConcentrations {
    float anthracene = 0.0F;    // cA, mol/L
    float acenaphthene = 0.0F;  // cN, mol/L
};

// The two chromophore concentrations of measurement n of material m; any other
// material (or a measurement number out of range) gives zero for both.
ChromophoreConcentrations SampleConcentrations(const TSessionRecord& record, int m, int n);

// Load Sample: chromophores plus solvent, held to 0.0..6.0, and its transmittance.
void LoadSampleCuvette(const TSessionRecord& record, int m, int n, Cuvette& cuvette);
// Load Reference: the solvent alone.
void LoadReferenceCuvette(Cuvette& cuvette);

// Scan speed codes as saved in the session record: 1 fast, 2 medium, 3 slow.
int IntegrationCounts(int speedCode);  // 1024, 4096, 16384
int ScanStepNm(int speedCode);         // 25, 5, 1

struct Lamps {
    bool ultraviolet = false;
    bool visible = false;
};

// The measured spectra of the measurement screen.
struct MeasuredSpectra {
    SpectrumArray measuredAbsorbance{};
    SpectrumArray measuredTransmittance{};
    SpectrumArray referenceAbsorbance{};
    SpectrumArray referenceTransmittance{};
};

// Back to the readings of an unmeasured cuvette: absorbance 0.0, transmittance 1.0.
void ClearSampleReadings(MeasuredSpectra& spectra);
void ClearReferenceReadings(MeasuredSpectra& spectra);

// One scan over all 1201 points with one noise draw per point (RandomUniform), into
// the reference arrays when the reference is loaded (sampleLoaded false), else into
// the measured arrays, corrected by the reference when one was measured.
void MeasureSpectrum(const Cuvette& cuvette, Lamps lamps, int integrationCounts, bool sampleLoaded,
                     bool referenceMeasured, MeasuredSpectra& spectra);

}  // namespace pelmora
