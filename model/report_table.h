// The measurement report as values rather than text: the selected spectra in the
// report's order, the preparation of each solution, the wavelength grid that spans
// them, and the headings of its columns. The CSV report writes these values as text;
// the workbook writes them as typed cells.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/report.h"

// Marks a text that a translation of the workbook replaces. The text itself is the
// English source; the workbook's writer looks it up in the language catalogue under
// `context`. lupdate collects these with
// -tr-function-alias QT_TRANSLATE_NOOP+=PELMORA_TRANSLATE_NOOP (CMakeLists.txt and the
// catalogue test pass it).
#define PELMORA_TRANSLATE_NOOP(context, text) text

namespace pelmora {

// "AMMP", "Acenaphthene", "Copolymer-1", "Copolymer-2", "Copolymer-3" for m = 1..5.
std::string_view MaterialName(int m);
// The catalogue context of the material names: those of the session screen's material
// list. A translated workbook names each material with that very entry, so the sheets
// and the screens cannot call a material by two names.
inline constexpr const char* MaterialNameContext = "pelmora::TFRMSC";

// The nominal volume of a FlaskSizeIndex in ml, of a PipetteIndex in ul; nothing for
// 0 ("none") or an index outside the lists.
std::optional<double> FlaskVolumeMl(std::int32_t index);
std::optional<double> PipetteVolumeUl(std::int32_t index);

// What the session holds about the solution of (m, k). The model compounds have a
// stock and a dilution; a copolymer is weighed straight into one flask, so it has no
// pipette and no second flask.
struct ReportPreparation {
    double soluteWeightMg;
    std::optional<double> firstFlaskMl;
    std::optional<double> pipetteUl;
    std::optional<double> secondFlaskMl;
};
ReportPreparation PreparationOf(const TSessionRecord& record, int m, int k);

// One selected spectrum and the spectrum indexes the report writes for it.
struct ReportSpectrum {
    int material;
    int measurement;
    ReportRowRange rows;

    bool hasRows() const { return rows.last >= rows.first; }
};
// The selected spectra in the report's order: materials 1..5, then measurements 1..10.
std::vector<ReportSpectrum> SelectedSpectra(const TSessionRecord& record,
                                            const ReportSelection& selection);

// From the lowest first index to the highest last one among the spectra that have
// rows; empty (last < first) when none has.
ReportRowRange WavelengthGrid(const std::vector<ReportSpectrum>& spectra);

// The wavelength of spectrum index i in nm: 200.0 at 0, in 0.5 nm steps.
constexpr double ReportWavelength(int i) {
    return 200.0 + i / 2.0;
}

// The decimals the report writes: the weight with two, volumes and wavelengths with one.
inline constexpr int WeightDecimals = 2;
inline constexpr int VolumeDecimals = 1;
inline constexpr int WavelengthDecimals = 1;

// The value the CSV report writes for a stored absorbance or transmittance, as a
// number: rounded to ten significant digits. Nothing for an infinite or undefined
// value, which no spreadsheet cell can hold.
std::optional<double> ReportNumber(float value);
// The value the CSV report writes with `decimals` decimals, as a number (25.3F, stored
// as 25.2999992..., is 25.30 in the report and 25.3 here); nothing when not finite.
std::optional<double> ReportFixedNumber(double value, int decimals);

// A spectrum's column heading: the material name, a blank and the measurement number
// ("AMMP 3", "Copolymer-2 1"); the second form with the name given (a translated one).
std::string SpectrumHeading(int m, int k);
std::string SpectrumHeading(std::string_view materialName, int k);

inline constexpr const char* WorkbookContext = "ReportWorkbook";

// The labels of the CSV report's preparation lines, which head the workbook's
// preparation columns as well.
inline constexpr const char* SoluteWeightLabel =
    PELMORA_TRANSLATE_NOOP("ReportWorkbook", "Solute weight (mg)");
inline constexpr const char* FirstFlaskLabel =
    PELMORA_TRANSLATE_NOOP("ReportWorkbook", "Flask 1 volume (ml)");
inline constexpr const char* PipetteLabel =
    PELMORA_TRANSLATE_NOOP("ReportWorkbook", "Pipette volume (ul)");
inline constexpr const char* SecondFlaskLabel =
    PELMORA_TRANSLATE_NOOP("ReportWorkbook", "Flask 2 volume (ml)");

// The columns of the preparation sheet, one row per spectrum.
inline constexpr std::array<const char*, 8> PreparationHeadings = {
    PELMORA_TRANSLATE_NOOP("ReportWorkbook", "Material"),
    PELMORA_TRANSLATE_NOOP("ReportWorkbook", "Measurement"),
    SoluteWeightLabel,
    FirstFlaskLabel,
    PipetteLabel,
    SecondFlaskLabel,
    PELMORA_TRANSLATE_NOOP("ReportWorkbook", "Scan start (nm)"),
    PELMORA_TRANSLATE_NOOP("ReportWorkbook", "Scan end (nm)"),
};

// The first column of the absorbance and transmittance sheets; a column per spectrum
// follows it, headed by SpectrumHeading.
inline constexpr const char* WavelengthHeading =
    PELMORA_TRANSLATE_NOOP("ReportWorkbook", "Wavelength (nm)");

}  // namespace pelmora
