#include "report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

#include "model/numfmt.h"
#include "model/report_table.h"

namespace pelmora {
namespace {

constexpr std::string_view LineEnd = "\r\n";

// A volume is written with one decimal; an index with no volume (none, or outside the
// lists in a damaged or hand-edited file) leaves its line ending right after the comma.
std::string VolumeText(std::optional<double> volume) {
    return volume ? FormatFixed(*volume, 0, VolumeDecimals) : std::string();
}

constexpr int LowestScanNm = 200;
constexpr int HighestScanNm = 800;

// Row length: "200.0" "," 16 "," 16 CR LF.
constexpr std::size_t RowBytes = 5 + 1 + 16 + 1 + 16 + 2;
// Generous room for the heading lines of a section.
constexpr std::size_t SectionHeadingBytes = 256;

// The wavelength column, written once per run: it is the same for every report.
const std::array<std::string, SpectrumPoints>& WavelengthTexts() {
    static const std::array<std::string, SpectrumPoints> texts = [] {
        std::array<std::string, SpectrumPoints> t;
        for (int i = 0; i < SpectrumPoints; ++i)
            t[static_cast<std::size_t>(i)] =
                FormatFixed(ReportWavelength(i), 5, WavelengthDecimals);
        return t;
    }();
    return texts;
}

void AppendLine(std::string& out, std::string_view a, std::string_view b = {}) {
    out.append(a);
    out.append(b);
    out.append(LineEnd);
}

void AppendHeader(std::string& out, const TSessionRecord& record, std::string_view dateTime) {
    AppendLine(out, "Quarv - Software Development Template");
    AppendLine(out, "");
    out.append("Report  : ");
    AppendLine(out, dateTime, ".");
    AppendLine(out, "Session : ", record.SessionReference.str());
    AppendLine(out, "Student : ", record.StudentName.str());
    AppendLine(out, "");
}

void AppendField(std::string& out, std::string_view label, std::string_view value) {
    out.append(label);
    out.push_back(',');
    AppendLine(out, value);
}

// Lines 2 to 5 of a section.
void AppendPreparation(std::string& out, const TSessionRecord& record, int m, int k) {
    const ReportPreparationTexts texts = PreparationTexts(record, m, k);
    AppendField(out, SoluteWeightLabel, texts.soluteWeight);
    AppendField(out, FirstFlaskLabel, texts.firstFlask);
    AppendField(out, PipetteLabel, texts.pipette);
    AppendField(out, SecondFlaskLabel, texts.secondFlask);
}

void AppendRows(std::string& out, const TSessionRecord& record, int m, int k) {
    const ReportRowRange rows = ReportRows(record.ScanStart[m][k], record.ScanEnd[m][k]);
    if (rows.last < rows.first)
        return;
    const auto& wavelengths = WavelengthTexts();
    const Spectrum& absorbance = record.SavedAbsorbance[m][k];
    const Spectrum& transmittance = record.SavedTransmittance[m][k];
    std::array<char, 96> row{};
    for (int i = rows.first; i <= rows.last; ++i) {
        const std::string& wavelength = wavelengths[static_cast<std::size_t>(i)];
        char* p = std::copy(wavelength.begin(), wavelength.end(), row.data());
        *p++ = ',';
        p = WriteScientific16(p, absorbance[i]);
        *p++ = ',';
        p = WriteScientific16(p, transmittance[i]);
        *p++ = '\r';
        *p++ = '\n';
        out.append(row.data(), p);
    }
}

void AppendSection(std::string& out, const TSessionRecord& record, int m, int k) {
    out.append(MaterialName(m));
    AppendLine(out, ". Measurement number: ", FormatWhole(k));
    AppendPreparation(out, record, m, k);
    AppendLine(out, "Wavelength,Absorbance,Transmittance");
    AppendRows(out, record, m, k);
    AppendLine(out, "");
}

std::size_t SectionBytes(const TSessionRecord& record, int m, int k) {
    const ReportRowRange rows = ReportRows(record.ScanStart[m][k], record.ScanEnd[m][k]);
    const int count = rows.last >= rows.first ? rows.last - rows.first + 1 : 0;
    return SectionHeadingBytes + static_cast<std::size_t>(count) * RowBytes;
}

template <typename Visit>
void ForEachSelected(const ReportSelection& selection, Visit visit) {
    for (int m = 1; m <= MaterialCount; ++m)
        for (int k = 1; k <= MeasurementCount; ++k)
            if (selection[m][k])
                visit(m, k);
}

}  // namespace

ReportPreparationTexts PreparationTexts(const TSessionRecord& record, int m, int k) {
    const ReportPreparation preparation = PreparationOf(record, m, k);
    return {.soluteWeight = FormatFixed(preparation.soluteWeightMg, 4, WeightDecimals),
            .firstFlask = VolumeText(preparation.firstFlaskMl),
            .pipette = VolumeText(preparation.pipetteUl),
            .secondFlask = VolumeText(preparation.secondFlaskMl)};
}

ReportRowRange ReportRows(std::int32_t scanStart, std::int32_t scanEnd) {
    const int start = std::clamp<std::int32_t>(scanStart, LowestScanNm, HighestScanNm);
    const int end = std::clamp<std::int32_t>(scanEnd, LowestScanNm, HighestScanNm);
    return {2 * (start - LowestScanNm), 2 * (end - LowestScanNm)};
}

std::string MeasurementReport(const TSessionRecord& record, const ReportSelection& selection,
                              std::string_view dateTime) {
    std::size_t size = SectionHeadingBytes + dateTime.size();
    ForEachSelected(selection, [&](int m, int k) { size += SectionBytes(record, m, k); });
    std::string out;
    out.reserve(size);
    AppendHeader(out, record, dateTime);
    ForEachSelected(selection, [&](int m, int k) { AppendSection(out, record, m, k); });
    return out;
}

void WriteMeasurementReport(std::ostream& out, const TSessionRecord& record,
                            const ReportSelection& selection, std::string_view dateTime) {
    // One section at a time through one reused buffer.
    std::string buffer;
    buffer.reserve(SectionHeadingBytes + SpectrumPoints * RowBytes);
    AppendHeader(buffer, record, dateTime);
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    ForEachSelected(selection, [&](int m, int k) {
        buffer.clear();
        AppendSection(buffer, record, m, k);
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    });
}

}  // namespace pelmora
