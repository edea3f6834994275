// The report as values: the numbers the workbook holds are the ones the CSV writes,
// and the wavelength grid spans exactly the spectra that have rows.
#include "model/report_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "model/numfmt.h"

namespace pelmora {
namespace {

TEST(ReportTable, NumbersAreTheValuesTheCsvWrites) {
    struct Case {
        float stored;
        double number;
    };
    for (const Case& c :
         {Case{0.0123F, 0.01229999959}, Case{-0.0123F, -0.01229999959},
          Case{0.9720755219F, 0.9720755219}, Case{1.0F, 1.0}, Case{-0.0F, 0.0},
          Case{std::numeric_limits<float>::max(), 3.402823466e38}, Case{1e-40F, 9.999946101e-41}}) {
        ASSERT_TRUE(ReportNumber(c.stored).has_value()) << c.stored;
        EXPECT_EQ(*ReportNumber(c.stored), c.number) << FormatScientific16(c.stored);
        EXPECT_EQ(ParseReal(FormatScientific16(c.stored)), c.number);
    }
    EXPECT_FALSE(std::signbit(*ReportNumber(-0.0F))) << "the CSV writes -0 as 0";
    for (const float bad :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()})
        EXPECT_FALSE(ReportNumber(bad).has_value());

    EXPECT_EQ(ReportFixedNumber(25.3F, WeightDecimals), 25.3);
    EXPECT_EQ(ReportFixedNumber(3.757F, WeightDecimals), 3.76);
    EXPECT_EQ(ReportFixedNumber(-0.001, WeightDecimals), 0.0);
    EXPECT_FALSE(ReportFixedNumber(std::numeric_limits<double>::quiet_NaN(), 2).has_value());
}

TEST(ReportTable, GridSpansTheSpectraThatHaveRows) {
    auto record = std::make_unique<TSessionRecord>();
    ResetSessionRecord(*record);
    const auto scan = [&](int m, int k, int start, int end) {
        record->ScanStart[m][k] = start;
        record->ScanEnd[m][k] = end;
    };
    scan(1, 3, 300, 310);
    scan(2, 1, 805, 790);  // nothing to write
    scan(4, 1, 250, 260);
    scan(5, 10, 700, 790);
    scan(5, 9, 200, 800);  // not selected

    ReportSelection selection{};
    EXPECT_TRUE(SelectedSpectra(*record, selection).empty());
    ReportRowRange grid = WavelengthGrid(SelectedSpectra(*record, selection));
    EXPECT_LT(grid.last, grid.first) << "empty";

    selection[2][1] = true;
    grid = WavelengthGrid(SelectedSpectra(*record, selection));
    EXPECT_LT(grid.last, grid.first) << "a spectrum without rows adds none";

    selection[1][3] = true;
    grid = WavelengthGrid(SelectedSpectra(*record, selection));
    EXPECT_EQ(ReportWavelength(grid.first), 300.0);
    EXPECT_EQ(ReportWavelength(grid.last), 310.0);

    selection[5][10] = selection[4][1] = true;
    const std::vector<ReportSpectrum> spectra = SelectedSpectra(*record, selection);
    ASSERT_EQ(spectra.size(), 4U);
    const char* headings[] = {"AMMP 3", "Acenaphthene 1", "Copolymer-2 1", "Copolymer-3 10"};
    for (std::size_t j = 0; j < spectra.size(); ++j)
        EXPECT_EQ(SpectrumHeading(spectra[j].material, spectra[j].measurement), headings[j]);
    EXPECT_FALSE(spectra[1].hasRows());
    grid = WavelengthGrid(spectra);
    EXPECT_EQ(ReportWavelength(grid.first), 250.0);
    EXPECT_EQ(ReportWavelength(grid.last), 790.0);
}

// The grid's ends are the extremes over all spectra, not those of the first or last
// one: an earlier spectrum may end higher, or a later one start lower.
TEST(ReportTable, GridReachesTheHighestEndWhicheverSpectrumHasIt) {
    auto record = std::make_unique<TSessionRecord>();
    ResetSessionRecord(*record);
    struct Scan {
        int m, k, start, end;
    };
    struct Case {
        std::vector<Scan> scans;
        double first, last;
    };
    for (const Case& c :
         {Case{{{1, 1, 200, 800}, {1, 2, 300, 500}}, 200.0, 800.0},
          Case{{{1, 1, 300, 500}, {1, 2, 200, 800}}, 200.0, 800.0},
          Case{{{1, 1, 300, 700}, {2, 1, 250, 400}, {3, 1, 350, 360}}, 250.0, 700.0}}) {
        ReportSelection selection{};
        for (const Scan& s : c.scans) {
            record->ScanStart[s.m][s.k] = s.start;
            record->ScanEnd[s.m][s.k] = s.end;
            selection[s.m][s.k] = true;
        }
        const ReportRowRange grid = WavelengthGrid(SelectedSpectra(*record, selection));
        EXPECT_EQ(ReportWavelength(grid.first), c.first) << c.scans.front().start;
        EXPECT_EQ(ReportWavelength(grid.last), c.last) << c.scans.front().end;
    }
}

}  // namespace
}  // namespace pelmora
