#include "model/report_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "model/numfmt.h"

namespace pelmora {
namespace {

constexpr std::array<std::string_view, MaterialCount> MaterialNames = {
    PELMORA_TRANSLATE_NOOP("pelmora::TFRMSC", "AMMP"),
    PELMORA_TRANSLATE_NOOP("pelmora::TFRMSC", "Acenaphthene"),
    PELMORA_TRANSLATE_NOOP("pelmora::TFRMSC", "Copolymer-1"),
    PELMORA_TRANSLATE_NOOP("pelmora::TFRMSC", "Copolymer-2"),
    PELMORA_TRANSLATE_NOOP("pelmora::TFRMSC", "Copolymer-3")};

// Indexed by FlaskSizeIndex and PipetteIndex; 0 stands for none.
constexpr std::array<double, 6> FlaskVolumes = {0, 5, 10, 25, 50, 100};
constexpr std::array<double, 9> PipetteVolumes = {0, 25, 50, 75, 100, 125, 150, 175, 200};

template <std::size_t N>
std::optional<double> Volume(const std::array<double, N>& volumes, std::int32_t index) {
    if (index < 1 || index >= static_cast<std::int32_t>(N))
        return std::nullopt;
    return volumes[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view MaterialName(int m) {
    return MaterialNames[static_cast<std::size_t>(m - 1)];
}

std::optional<double> FlaskVolumeMl(std::int32_t index) {
    return Volume(FlaskVolumes, index);
}

std::optional<double> PipetteVolumeUl(std::int32_t index) {
    return Volume(PipetteVolumes, index);
}

ReportPreparation PreparationOf(const TSessionRecord& record, int m, int k) {
    if (PerModelCompound<float>::contains(m)) {
        return {.soluteWeightMg = record.StockWeight[m],
                .firstFlaskMl = FlaskVolumeMl(record.StockFlask[m]),
                .pipetteUl = PipetteVolumeUl(record.DilutionPipette[m][k]),
                .secondFlaskMl = FlaskVolumeMl(record.DilutionFlask[m][k])};
    }
    return {.soluteWeightMg = record.PolymerWeight[m][k],
            .firstFlaskMl = FlaskVolumeMl(record.PolymerFlask[m][k]),
            .pipetteUl = std::nullopt,
            .secondFlaskMl = std::nullopt};
}

std::vector<ReportSpectrum> SelectedSpectra(const TSessionRecord& record,
                                            const ReportSelection& selection) {
    std::vector<ReportSpectrum> spectra;
    for (int m = 1; m <= MaterialCount; ++m)
        for (int k = 1; k <= MeasurementCount; ++k)
            if (selection[m][k])
                spectra.push_back({m, k, ReportRows(record.ScanStart[m][k], record.ScanEnd[m][k])});
    return spectra;
}

ReportRowRange WavelengthGrid(const std::vector<ReportSpectrum>& spectra) {
    ReportRowRange grid{SpectrumPoints, -1};
    for (const ReportSpectrum& spectrum : spectra) {
        if (!spectrum.hasRows())
            continue;
        grid.first = std::min(grid.first, spectrum.rows.first);
        grid.last = std::max(grid.last, spectrum.rows.last);
    }
    return grid;
}

std::optional<double> ReportNumber(float value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Read back from the report's own text, so that the two files can never disagree.
    std::array<char, 32> text{};
    const char* end = WriteScientific16(text.data(), value);
    const char* begin = text[0] == ' ' ? text.data() + 1 : text.data();
    double number = 0.0;
    std::from_chars(begin, end, number, std::chars_format::scientific);
    return number;
}

std::optional<double> ReportFixedNumber(double value, int decimals) {
    if (!std::isfinite(value))
        return std::nullopt;
    return ParseReal(FormatFixed(value, 0, decimals));
}

std::string SpectrumHeading(int m, int k) {
    return SpectrumHeading(MaterialName(m), k);
}

std::string SpectrumHeading(std::string_view materialName, int k) {
    return std::string(materialName) + ' ' + FormatWhole(k);
}

}  // namespace pelmora
