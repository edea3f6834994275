#include "model/spectrometer.h"

#include <cmath>

#include "model/random.h"

namespace pelmora {
namespace {

constexpr float Ln10 = 2.3025851F;         // held in single precision, as the record's data
constexpr double DetectorConstant = 1.61;  // counts scale: a clear cuvette at 800 nm fills N
constexpr float NoiseFreeFrom = 1.99F;     // darker than this the detector sees no noise
constexpr float DarkReferenceFrom = 1.9F;  // the reference is too dark to correct by
constexpr float LampsOffBelow = 0.0001F;
constexpr float DarkestReading = 0.0001F;

// c = a x b / divisor with the product formed first, rounded once to float32.
float Concentration(float a, float b, double divisor) {
    return static_cast<float>(static_cast<double>(a) * static_cast<double>(b) / divisor);
}

float Transmittance(float absorbance) {
    const long double t =
        std::exp(-static_cast<long double>(absorbance) * static_cast<long double>(Ln10));
    return static_cast<float>(t);
}

bool ValidSample(int m, int n) {
    return m >= 1 && m <= MaterialCount && n >= 1 && n <= MeasurementCount;
}

}  // namespace

ChromophoreConcentrations SampleConcentrations(const TSessionRecord& record, int m, int n) {
    ChromophoreConcentrations c;
    if (!ValidSample(m, n))
        return c;
    const double polymerAmma = 100.0 * static_cast<double>(MolarMassAmma);
    const double polymerAce = 100.0 * static_cast<double>(MolarMassAce);
    switch (m) {
        case 1:
            c.anthracene = Concentration(record.DilutionFactor[1][n], record.StockConcentration[1],
                                         MolarMassAmmp);
            break;
        case 2:
            c.acenaphthene = Concentration(record.DilutionFactor[2][n],
                                           record.StockConcentration[2], MolarMassAcenaphthene);
            break;
        case 3:
            c.anthracene = Concentration(record.LabelPercent[1], record.PolymerConcentration[3][n],
                                         polymerAmma);
            break;
        case 4:
            c.acenaphthene = Concentration(record.LabelPercent[2],
                                           record.PolymerConcentration[4][n], polymerAce);
            break;
        case 5:
            c.anthracene = Concentration(record.LabelPercent[3], record.PolymerConcentration[5][n],
                                         polymerAmma);
            c.acenaphthene = Concentration(record.LabelPercent[4],
                                           record.PolymerConcentration[5][n], polymerAce);
            break;
        default:
            break;
    }
    return c;
}

void LoadSampleCuvette(const TSessionRecord& record, int m, int n, Cuvette& cuvette) {
    const ChromophoreConcentrations c = SampleConcentrations(record, m, n);
    const SpectrumArray& ammp = AmmpAbsorptivity();
    const SpectrumArray& acenaphthene = AcenaphtheneAbsorptivity();
    const SpectrumArray& solvent = SolventAbsorbance();
    for (int i = 0; i < SpectrumPoints; ++i) {
        const double sum = static_cast<double>(c.anthracene) * ammp[i] +
                           static_cast<double>(c.acenaphthene) * acenaphthene[i] + solvent[i];
        float a = static_cast<float>(sum);
        if (a < 0.0F)
            a = 0.0F;
        if (a > 6.0F)
            a = 6.0F;
        cuvette.absorbance[i] = a;
        cuvette.transmittance[i] = Transmittance(a);
    }
}

void LoadReferenceCuvette(Cuvette& cuvette) {
    const SpectrumArray& solvent = SolventAbsorbance();
    for (int i = 0; i < SpectrumPoints; ++i) {
        cuvette.absorbance[i] = solvent[i];
        cuvette.transmittance[i] = Transmittance(solvent[i]);
    }
}

// Unknown codes (a damaged file) scan like Fast rather than fail.
int IntegrationCounts(int speedCode) {
    switch (speedCode) {
        case 2:
            return 4096;
        case 3:
            return 16384;
        default:
            return 1024;
    }
}

int ScanStepNm(int speedCode) {
    switch (speedCode) {
        case 2:
            return 5;
        case 3:
            return 1;
        default:
            return 25;
    }
}

namespace {

// The detector's quantisation noise: three draws in four lose a count.
float AddCountNoise(float x, float r) {
    if (r < 0.75F)
        x = x - 0.5F;
    if (r < 0.5F)
        x = x - 0.5F;
    if (r > 0.5F)
        x = x + 0.5F;
    if (r > 0.75F)
        x = x + 0.5F;
    return x;
}

struct Reading {
    float transmittance;
    float absorbance;
};

Reading ReadPoint(float lamp, float cuvetteT, float cuvetteA, int counts) {
    float it = lamp * cuvetteT;
    float x = static_cast<float>(counts * static_cast<double>(it) / DetectorConstant);
    float r = 0.0F;
    if (cuvetteA < NoiseFreeFrom)
        r = static_cast<float>((RandomUniform() - 0.5) * 2.0);
    x = AddCountNoise(x, r);
    // nearbyint in the default rounding mode: half counts go to the even neighbour.
    const float c = std::nearbyint(x);
    it = static_cast<float>(static_cast<double>(c) * DetectorConstant / counts);
    if (lamp < LampsOffBelow)
        lamp = 1.0F;
    float t = it / lamp;
    if (t < DarkestReading)
        t = DarkestReading;
    if (t > 1.0F)
        t = 1.0F;
    const float a = static_cast<float>(-std::log10(static_cast<double>(t)));
    return {t, a};
}

Reading ClampReading(Reading r) {
    if (r.transmittance < 0.01F)
        r.transmittance = 0.01F;
    if (r.absorbance > 2.0F)
        r.absorbance = 2.0F;
    return r;
}

Reading CorrectByReference(Reading r, float referenceT, float referenceA) {
    if (!(referenceA < DarkReferenceFrom))
        return {1.0F, 0.0F};
    float t = r.transmittance / referenceT;
    if (t < 0.01F)
        t = 0.01F;
    if (t > 1.0F)
        t = 1.0F;
    float a = r.absorbance - referenceA;
    if (a < 0.0F)
        a = 0.0F;
    if (a > 2.0F)
        a = 2.0F;
    return {t, a};
}

}  // namespace

void MeasureSpectrum(const Cuvette& cuvette, Lamps lamps, int integrationCounts, bool sampleLoaded,
                     bool referenceMeasured, MeasuredSpectra& spectra) {
    const LampArray& uv = UvLampIntensity();
    const LampArray& visible = VisibleLampIntensity();
    // Only the three speeds' counts reach here; anything below one count would turn
    // every reading into NaN, which would end up saved in the session.
    if (integrationCounts < 1)
        integrationCounts = 1;
    for (std::size_t i = 0; i < SpectrumPoints; ++i) {
        float lamp = 0.0F;
        if (lamps.ultraviolet)
            lamp = lamp + uv[i];
        if (lamps.visible)
            lamp = lamp + visible[i];
        const Reading r =
            ReadPoint(lamp, cuvette.transmittance[i], cuvette.absorbance[i], integrationCounts);
        if (!sampleLoaded) {
            const Reading stored = ClampReading(r);
            spectra.referenceTransmittance[i] = stored.transmittance;
            spectra.referenceAbsorbance[i] = stored.absorbance;
        } else if (!referenceMeasured) {
            const Reading stored = ClampReading(r);
            spectra.measuredTransmittance[i] = stored.transmittance;
            spectra.measuredAbsorbance[i] = stored.absorbance;
        } else {
            const Reading stored = CorrectByReference(r, spectra.referenceTransmittance[i],
                                                      spectra.referenceAbsorbance[i]);
            spectra.measuredTransmittance[i] = stored.transmittance;
            spectra.measuredAbsorbance[i] = stored.absorbance;
        }
    }
}

void ClearSampleReadings(MeasuredSpectra& spectra) {
    spectra.measuredAbsorbance.fill(0.0F);
    spectra.measuredTransmittance.fill(1.0F);
}

void ClearReferenceReadings(MeasuredSpectra& spectra) {
    spectra.referenceAbsorbance.fill(0.0F);
    spectra.referenceTransmittance.fill(1.0F);
}

}  // namespace pelmora
