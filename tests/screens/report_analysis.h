// What a student does with an exported measurement report in a spreadsheet: split it
// into its sections, read the preparation lines and the rows, work out the molar
// concentrations from the weights and volumes (a perfect fill assumed), fit Beer-Lambert
// calibration lines for both chromophores and recover the four label percentages of
// the copolymers. Reads the report's bytes only; no Qt and nothing of the program's
// own number readers, so the report is judged the way an outside program would read it.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace pelmora::testing {

// Molar masses a student takes from the laboratory script, g/mol.
constexpr double AmmpGramsPerMole = 278.33;
constexpr double AcenaphtheneGramsPerMole = 154.21;
constexpr double AmmaGramsPerMole = 276.33;
constexpr double AceGramsPerMole = 152.19;

// Bands a student reads: the anthracene chromophore's 379 nm band, where acenaphthene
// absorbs little, and acenaphthene's strongest band at 293 nm. The anthracene
// chromophore absorbs everywhere acenaphthene does, so Copolymer-3 needs both.
constexpr double AnthraceneBandNm = 379.0;
constexpr double AcenaphtheneBandNm = 293.0;

struct ReportRow {
    double wavelength = 0;
    double absorbance = 0;
    double transmittance = 0;
};

struct ReportSection {
    std::string material;  // "AMMP", "Acenaphthene", "Copolymer-1" .. "Copolymer-3"
    int measurement = 0;
    // The values after the commas of the four preparation lines; NaN where empty.
    double soluteMilligrams = std::numeric_limits<double>::quiet_NaN();
    double flask1Millilitres = std::numeric_limits<double>::quiet_NaN();
    double pipetteMicrolitres = std::numeric_limits<double>::quiet_NaN();
    double flask2Millilitres = std::numeric_limits<double>::quiet_NaN();
    std::vector<ReportRow> rows;

    // The absorbance of the row at `nm`; NaN when the scan did not cover it.
    double AbsorbanceAt(double nm) const {
        for (const ReportRow& row : rows)
            if (row.wavelength == nm)
                return row.absorbance;
        return std::numeric_limits<double>::quiet_NaN();
    }
};

struct ParsedReport {
    std::vector<std::string> header;  // the six header lines
    std::vector<ReportSection> sections;
    // Whatever a spreadsheet would trip over, one text each; empty for a good report.
    std::vector<std::string> problems;

    const ReportSection* Find(std::string_view material, int measurement) const {
        for (const ReportSection& s : sections)
            if (s.material == material && s.measurement == measurement)
                return &s;
        return nullptr;
    }
};

namespace report_detail {

// A number as a spreadsheet reads a cell: leading blanks skipped, "." as the decimal
// point, nothing after the number.
inline bool ReadCell(std::string_view cell, double& value) {
    while (!cell.empty() && cell.front() == ' ')
        cell.remove_prefix(1);
    if (cell.empty())
        return false;
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, value);
    return error == std::errc() && stop == end;
}

inline std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    for (;;) {
        const std::size_t comma = line.find(',');
        cells.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos)
            return cells;
        line.remove_prefix(comma + 1);
    }
}

// The report's lines without their CR LF; a line without one is a problem.
inline std::vector<std::string_view> SplitLines(std::string_view bytes,
                                                std::vector<std::string>& problems) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find("\r\n");
        if (end == std::string_view::npos) {
            problems.push_back("the last line has no CR LF");
            lines.push_back(bytes);
            break;
        }
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 2);
    }
    return lines;
}

// "AMMP. Measurement number: 3" -> "AMMP", 3.
inline bool ReadTitle(std::string_view line, ReportSection& section) {
    constexpr std::string_view marker = ". Measurement number: ";
    const std::size_t at = line.find(marker);
    if (at == std::string_view::npos)
        return false;
    section.material = std::string(line.substr(0, at));
    const std::string_view number = line.substr(at + marker.size());
    const auto [stop, error] =
        std::from_chars(number.data(), number.data() + number.size(), section.measurement);
    return error == std::errc() && stop == number.data() + number.size();
}

// "Solute weight (mg),12.34": the label must match; an empty value leaves NaN.
inline void ReadPreparation(std::string_view line, std::string_view label, double& value,
                            std::vector<std::string>& problems) {
    const std::vector<std::string_view> cells = SplitCells(line);
    if (cells.size() != 2 || cells[0] != label) {
        problems.push_back("expected \"" + std::string(label) + "\", found \"" + std::string(line) +
                           "\"");
        return;
    }
    if (!cells[1].empty() && !ReadCell(cells[1], value))
        problems.push_back("unreadable value in \"" + std::string(line) + "\"");
}

inline void ReadRow(std::string_view line, ReportSection& section,
                    std::vector<std::string>& problems) {
    const std::vector<std::string_view> cells = SplitCells(line);
    ReportRow row;
    if (cells.size() != 3 || !ReadCell(cells[0], row.wavelength) ||
        !ReadCell(cells[1], row.absorbance) || !ReadCell(cells[2], row.transmittance)) {
        problems.push_back("unreadable row \"" + std::string(line) + "\"");
        return;
    }
    section.rows.push_back(row);
}

}  // namespace report_detail

inline ParsedReport ParseReport(std::string_view bytes) {
    using namespace report_detail;
    ParsedReport report;
    const std::vector<std::string_view> lines = SplitLines(bytes, report.problems);
    std::size_t at = 0;
    for (; at < lines.size() && at < 6; ++at)
        report.header.emplace_back(lines[at]);
    while (at < lines.size()) {
        ReportSection section;
        if (!ReadTitle(lines[at], section)) {
            report.problems.push_back("not a section title: \"" + std::string(lines[at]) + "\"");
            return report;
        }
        if (at + 6 > lines.size()) {
            report.problems.push_back("section cut short: " + section.material);
            return report;
        }
        ReadPreparation(lines[at + 1], "Solute weight (mg)", section.soluteMilligrams,
                        report.problems);
        ReadPreparation(lines[at + 2], "Flask 1 volume (ml)", section.flask1Millilitres,
                        report.problems);
        ReadPreparation(lines[at + 3], "Pipette volume (ul)", section.pipetteMicrolitres,
                        report.problems);
        ReadPreparation(lines[at + 4], "Flask 2 volume (ml)", section.flask2Millilitres,
                        report.problems);
        if (lines[at + 5] != "Wavelength,Absorbance,Transmittance")
            report.problems.push_back("no column headings in " + section.material);
        at += 6;
        while (at < lines.size() && !lines[at].empty())
            ReadRow(lines[at++], section, report.problems);
        if (at == lines.size())
            report.problems.push_back("no empty line after " + section.material);
        ++at;
        report.sections.push_back(std::move(section));
    }
    return report;
}

// mol/L in the cuvette for a dilution of a model compound's stock: the stock is the
// weight in flask 1, diluted by the pipetted volume into flask 2.
inline double DilutionMolarity(const ReportSection& s, double gramsPerMole) {
    const double stockGramsPerLitre = s.soluteMilligrams / s.flask1Millilitres;
    const double dilution = s.pipetteMicrolitres / (1000.0 * s.flask2Millilitres);
    return stockGramsPerLitre * dilution / gramsPerMole;
}

// g/L of copolymer: the weight made up to the mark of its one flask.
inline double PolymerGramsPerLitre(const ReportSection& s) {
    return s.soluteMilligrams / s.flask1Millilitres;
}

// Least squares through the origin: absorbance per mol/L.
inline double SlopeThroughOrigin(const std::vector<double>& concentrations,
                                 const std::vector<double>& absorbances) {
    double cc = 0;
    double ca = 0;
    for (std::size_t i = 0; i < concentrations.size(); ++i) {
        cc += concentrations[i] * concentrations[i];
        ca += concentrations[i] * absorbances[i];
    }
    return ca / cc;
}

// Calibration slopes of one model compound at both bands, from all its sections.
struct Calibration {
    double atAnthraceneBand = 0;
    double atAcenaphtheneBand = 0;
    int solutions = 0;
};

inline Calibration Calibrate(const ParsedReport& report, std::string_view material,
                             double gramsPerMole) {
    std::vector<double> c;
    std::vector<double> a1;
    std::vector<double> a2;
    for (const ReportSection& s : report.sections) {
        if (s.material != material)
            continue;
        c.push_back(DilutionMolarity(s, gramsPerMole));
        a1.push_back(s.AbsorbanceAt(AnthraceneBandNm));
        a2.push_back(s.AbsorbanceAt(AcenaphtheneBandNm));
    }
    return {SlopeThroughOrigin(c, a1), SlopeThroughOrigin(c, a2), static_cast<int>(c.size())};
}

// The student's answers, in the supervisor's order: AMMA in Copolymer-1, ACE in
// Copolymer-2, AMMA and ACE in Copolymer-3; NaN where a section is missing.
struct LabelAnalysis {
    Calibration anthracene;    // from AMMP
    Calibration acenaphthene;  // from Acenaphthene
    std::array<double, 4> percent{};
};

inline LabelAnalysis AnalyseLabels(const ParsedReport& report) {
    LabelAnalysis out;
    out.anthracene = Calibrate(report, "AMMP", AmmpGramsPerMole);
    out.acenaphthene = Calibrate(report, "Acenaphthene", AcenaphtheneGramsPerMole);
    out.percent.fill(std::numeric_limits<double>::quiet_NaN());
    // Weight percent of a label: its mass concentration over the polymer's.
    const auto percentOf = [](double molar, double gramsPerMole, double polymer) {
        return 100.0 * molar * gramsPerMole / polymer;
    };
    if (const ReportSection* s = report.Find("Copolymer-1", 1)) {
        const double cA = s->AbsorbanceAt(AnthraceneBandNm) / out.anthracene.atAnthraceneBand;
        out.percent[0] = percentOf(cA, AmmaGramsPerMole, PolymerGramsPerLitre(*s));
    }
    if (const ReportSection* s = report.Find("Copolymer-2", 1)) {
        const double cN = s->AbsorbanceAt(AcenaphtheneBandNm) / out.acenaphthene.atAcenaphtheneBand;
        out.percent[1] = percentOf(cN, AceGramsPerMole, PolymerGramsPerLitre(*s));
    }
    if (const ReportSection* s = report.Find("Copolymer-3", 1)) {
        // A(379) = eA379 cA + eN379 cN and A(293) = eA293 cA + eN293 cN, by Cramer's rule.
        const double a1 = s->AbsorbanceAt(AnthraceneBandNm);
        const double a2 = s->AbsorbanceAt(AcenaphtheneBandNm);
        const double eA1 = out.anthracene.atAnthraceneBand;
        const double eN1 = out.acenaphthene.atAnthraceneBand;
        const double eA2 = out.anthracene.atAcenaphtheneBand;
        const double eN2 = out.acenaphthene.atAcenaphtheneBand;
        const double determinant = eA1 * eN2 - eN1 * eA2;
        const double cA = (a1 * eN2 - eN1 * a2) / determinant;
        const double cN = (eA1 * a2 - a1 * eA2) / determinant;
        const double polymer = PolymerGramsPerLitre(*s);
        out.percent[2] = percentOf(cA, AmmaGramsPerMole, polymer);
        out.percent[3] = percentOf(cN, AceGramsPerMole, polymer);
    }
    return out;
}

}  // namespace pelmora::testing
