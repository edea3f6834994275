// The measurement report, byte for byte.
#include "model/report.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/numfmt.h"

namespace pelmora {
namespace {

constexpr std::string_view DateTime = "05.03.2024 14:07:09 CET";

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    EXPECT_EQ(from, text.size()) << "text after the last CR LF";
    return lines;
}

std::unique_ptr<TSessionRecord> FreshRecord() {
    auto record = std::make_unique<TSessionRecord>();
    ResetSessionRecord(*record);
    record->SessionReference.assign("CHEM-07");
    record->StudentName.assign("Ana Lima");
    return record;
}

// AMMP measurement 3 over 300..310 nm with a negative absorbance; an Acenaphthene
// measurement whose indexes lie outside the volume tables and whose range is empty;
// Copolymer-2 measurement 1 and Copolymer-3 measurement 10.
std::unique_ptr<TSessionRecord> FixtureRecord() {
    auto r = FreshRecord();
    r->StockWeight[1] = 25.3F;
    r->StockFlask[1] = 2;
    r->DilutionPipette[1][3] = 4;
    r->DilutionFlask[1][3] = 3;
    r->ScanStart[1][3] = 300;
    r->ScanEnd[1][3] = 310;
    Spectrum& a = r->SavedAbsorbance[1][3];
    Spectrum& t = r->SavedTransmittance[1][3];
    for (int i = 199; i <= 221; ++i) {
        a[i] = 0.25F;
        t[i] = 0.5F;
    }
    a[199] = a[221] = t[199] = t[221] = 9.0F;  // just outside the range: never written
    a[200] = 0.0123F;
    t[200] = 0.9720755219F;
    a[201] = -0.0123F;
    t[201] = 1.0F;
    a[202] = 1.0F;
    t[202] = 0.1F;

    r->StockWeight[2] = 3.75F;
    r->StockFlask[2] = 0;
    r->DilutionPipette[2][1] = 99;
    r->DilutionFlask[2][1] = -1;
    r->ScanStart[2][1] = 805;
    r->ScanEnd[2][1] = 790;

    r->PolymerWeight[4][1] = 12.5F;
    r->PolymerFlask[4][1] = 1;
    r->ScanStart[4][1] = 200;
    r->ScanEnd[4][1] = 201;

    r->PolymerWeight[5][10] = 7.5F;
    r->PolymerFlask[5][10] = 9;
    r->ScanStart[5][10] = 800;
    r->ScanEnd[5][10] = 800;
    r->SavedAbsorbance[5][10][1200] = std::numeric_limits<float>::max();
    r->SavedTransmittance[5][10][1200] = 1e-40F;
    return r;
}

ReportSelection FixtureSelection() {
    ReportSelection selection{};
    selection[5][10] = true;  // ticked first, written last
    selection[4][1] = true;
    selection[2][1] = true;
    selection[1][3] = true;
    return selection;
}

std::string FixtureReport() {
    std::vector<std::string> lines = {
        "Quarv - Software Development Template",
        "",
        "Report  : 05.03.2024 14:07:09 CET.",
        "Session : CHEM-07",
        "Student : Ana Lima",
        "",
        "AMMP. Measurement number: 3",
        "Solute weight (mg),25.30",
        "Flask 1 volume (ml),10.0",
        "Pipette volume (ul),100.0",
        "Flask 2 volume (ml),25.0",
        "Wavelength,Absorbance,Transmittance",
        "300.0, 1.229999959E-02, 9.720755219E-01",
        "300.5,-1.229999959E-02, 1.000000000E+00",
        "301.0, 1.000000000E+00, 1.000000015E-01",
    };
    for (const char* nm :
         {"301.5", "302.0", "302.5", "303.0", "303.5", "304.0", "304.5", "305.0", "305.5", "306.0",
          "306.5", "307.0", "307.5", "308.0", "308.5", "309.0", "309.5", "310.0"})
        lines.push_back(std::string(nm) + ", 2.500000000E-01, 5.000000000E-01");
    for (const char* line : {"",
                             "Acenaphthene. Measurement number: 1",
                             "Solute weight (mg),3.75",
                             "Flask 1 volume (ml),",
                             "Pipette volume (ul),",
                             "Flask 2 volume (ml),",
                             "Wavelength,Absorbance,Transmittance",
                             "",
                             "Copolymer-2. Measurement number: 1",
                             "Solute weight (mg),12.50",
                             "Flask 1 volume (ml),5.0",
                             "Pipette volume (ul),",
                             "Flask 2 volume (ml),",
                             "Wavelength,Absorbance,Transmittance",
                             "200.0, 0.000000000E+00, 1.000000000E+00",
                             "200.5, 0.000000000E+00, 1.000000000E+00",
                             "201.0, 0.000000000E+00, 1.000000000E+00",
                             "",
                             "Copolymer-3. Measurement number: 10",
                             "Solute weight (mg),7.50",
                             "Flask 1 volume (ml),",
                             "Pipette volume (ul),",
                             "Flask 2 volume (ml),",
                             "Wavelength,Absorbance,Transmittance",
                             "800.0, 3.402823466E+38, 9.999946101E-41",
                             ""})
        lines.emplace_back(line);
    return Lines(lines);
}

TEST(MeasurementReport, MatchesTheFixtureByteForByte) {
    const auto record = FixtureRecord();
    const std::string report = MeasurementReport(*record, FixtureSelection(), DateTime);
    EXPECT_EQ(report, FixtureReport());

    std::ostringstream stream;
    WriteMeasurementReport(stream, *record, FixtureSelection(), DateTime);
    EXPECT_EQ(stream.str(), report);
}

TEST(MeasurementReport, EmptySelectionGivesTheHeaderOnly) {
    const auto record = FixtureRecord();
    EXPECT_EQ(MeasurementReport(*record, ReportSelection{}, "1/2/24 9:05:00 AM"),
              Lines({"Quarv - Software Development Template", "", "Report  : 1/2/24 9:05:00 AM.",
                     "Session : CHEM-07", "Student : Ana Lima", ""}));
}

TEST(MeasurementReport, TextsAreWrittenAsStoredWithoutByteOrderMark) {
    auto record = FreshRecord();
    record->StudentName.assign("Jos\xE9 M\xFCller");  // Latin-1, as the record holds it
    const std::string report = MeasurementReport(*record, ReportSelection{}, "x");
    EXPECT_TRUE(report.starts_with("Quarv"));
    EXPECT_NE(report.find("Student : Jos\xE9 M\xFCller\r\n"), std::string::npos);
}

// Each column of the export screen selects its own material; the copolymers carry
// their weighed polymer and its flask.
TEST(MeasurementReport, EachMaterialWritesItsOwnSection) {
    struct Case {
        int m;
        const char* firstLine;
        const char* weight;
    };
    auto record = FreshRecord();
    record->StockWeight[1] = 1.0F;
    record->StockWeight[2] = 2.0F;
    for (int m = 3; m <= 5; ++m)
        record->PolymerWeight[m][4] = static_cast<float>(m);
    for (const Case& c : {Case{1, "AMMP. Measurement number: 4", "1.00"},
                          Case{2, "Acenaphthene. Measurement number: 4", "2.00"},
                          Case{3, "Copolymer-1. Measurement number: 4", "3.00"},
                          Case{4, "Copolymer-2. Measurement number: 4", "4.00"},
                          Case{5, "Copolymer-3. Measurement number: 4", "5.00"}}) {
        ReportSelection selection{};
        selection[c.m][4] = true;
        const std::vector<std::string> lines =
            SplitLines(MeasurementReport(*record, selection, "now"));
        ASSERT_EQ(lines.size(), 6U + 7U + 1201U) << c.m;
        EXPECT_EQ(lines[6], c.firstLine);
        EXPECT_EQ(lines[7], std::string("Solute weight (mg),") + c.weight);
        EXPECT_EQ(lines[12], "200.0, 0.000000000E+00, 1.000000000E+00");
        EXPECT_EQ(lines[12 + 1200], "800.0, 0.000000000E+00, 1.000000000E+00");
        EXPECT_EQ(lines.back(), "");
    }
}

TEST(MeasurementReport, ScanLimitsFromADamagedFileStayInsideTheSpectrum) {
    struct Case {
        std::int32_t start, end;
        int first, last;
    };
    for (const Case& c : {
             Case{200, 800, 0, 1200},
             Case{300, 310, 200, 220},
             Case{250, 250, 100, 100},
             Case{500, 400, 600, 400},  // empty
             Case{0, 250, 0, 100},
             Case{-7, 5000, 0, 1200},
             Case{900, 1000, 1200, 1200},
             Case{std::numeric_limits<std::int32_t>::min(),
                  std::numeric_limits<std::int32_t>::max(), 0, 1200},
             Case{std::numeric_limits<std::int32_t>::max(),
                  std::numeric_limits<std::int32_t>::min(), 1200, 0},
         }) {
        const ReportRowRange rows = ReportRows(c.start, c.end);
        EXPECT_EQ(rows.first, c.first) << c.start << ".." << c.end;
        EXPECT_EQ(rows.last, c.last) << c.start << ".." << c.end;
    }

    auto record = FreshRecord();
    record->ScanStart[3][2] = std::numeric_limits<std::int32_t>::min();
    record->ScanEnd[3][2] = std::numeric_limits<std::int32_t>::max();
    ReportSelection selection{};
    selection[3][2] = true;
    EXPECT_EQ(SplitLines(MeasurementReport(*record, selection, "now")).size(), 6U + 7U + 1201U);
}

// The report writes its values without a string per value; every one of them must
// still read exactly as the program's 16-character format writes it.
TEST(MeasurementReport, EveryValueReadsAsTheSixteenCharacterFormat) {
    auto record = FreshRecord();
    std::mt19937 bits(20240305);
    Spectrum& a = record->SavedAbsorbance[1][1];
    Spectrum& t = record->SavedTransmittance[1][1];
    for (int i = 0; i < SpectrumPoints; ++i) {
        a[i] = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        t[i] = std::uniform_real_distribution<float>(0.0F, 1.0F)(bits);
    }
    const float specials[] = {0.0F,
                              -0.0F,
                              1.0F,
                              -1.0F,
                              9.9999999e-10F,
                              std::numeric_limits<float>::denorm_min(),
                              -std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::lowest(),
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()};
    for (std::size_t s = 0; s < std::size(specials); ++s)
        a[static_cast<int>(s)] = t[1200 - static_cast<int>(s)] = specials[s];

    ReportSelection selection{};
    selection[1][1] = true;
    const std::vector<std::string> lines = SplitLines(MeasurementReport(*record, selection, "."));
    ASSERT_EQ(lines.size(), 6U + 7U + 1201U);
    for (int i = 0; i < SpectrumPoints; ++i) {
        const std::string expected = FormatFixed(200 + i / 2.0, 5, 1) + "," +
                                     FormatScientific16(a[i]) + "," + FormatScientific16(t[i]);
        ASSERT_EQ(lines[12 + static_cast<std::size_t>(i)], expected) << "index " << i;
    }
    EXPECT_EQ(lines[12].substr(0, 22), "200.0, 0.000000000E+00");
    EXPECT_EQ(lines[13].substr(5, 17), ", 0.000000000E+00");  // -0 is not written "-0"
}

TEST(MeasurementReport, DecimalCommaLocaleStillWritesPoints) {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed here";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    const std::string probeText = probe;
    const auto record = FixtureRecord();
    const std::string report = MeasurementReport(*record, FixtureSelection(), DateTime);
    std::setlocale(LC_ALL, "C");

    ASSERT_EQ(probeText, "0,5") << "the locale did not switch to a decimal comma";
    EXPECT_EQ(report, FixtureReport());
}

}  // namespace
}  // namespace pelmora
