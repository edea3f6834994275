// The built-in spectra checked from the tables themselves: the promised values, the
// zero and flat stretches, where the maxima lie, and how the two lamps share the work.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "model/monotone_cubic.h"
#include "model/numfmt.h"
#include "model/spectra_csv.h"
#include "model/spectrometer.h"

namespace pelmora {
namespace {

// Tables have a point every 0.5 nm from 200 nm: 359 nm gives (359 - 200) x 2 = 318, and 800 nm
// gives 1200. Rounding instead of truncating keeps a product slightly below a whole number from
// landing one point too low.
int Index(double nm) {
    return static_cast<int>(std::lround((nm - 200.0) * 2.0));
}

// Does no range check, so nm must lie within the table: up to 800 nm for absorption and 1000 nm
// for the lamps.
float At(std::span<const float> table, double nm) {
    return table[static_cast<std::size_t>(Index(nm))];
}

// Lets test data name a table. Failure messages print the number, counted from 0 in this order, so
// table 3 is the UV lamp.
enum class Table { Ammp, Acenaphthene, Solvent, UvLamp, VisibleLamp };

std::span<const float> Get(Table t) {
    // There is no default case, so that a compiler can warn when a new enumerator is left out
    // here.
    switch (t) {
        case Table::Ammp:
            return AmmpAbsorptivity();
        case Table::Acenaphthene:
            return AcenaphtheneAbsorptivity();
        case Table::Solvent:
            return SolventAbsorbance();
        case Table::UvLamp:
            return UvLampIntensity();
        case Table::VisibleLamp:
            return VisibleLampIntensity();
    }
    // Reached only with a value outside the enumeration. The empty span must not be indexed.
    return {};
}

struct Point {
    Table table;
    double nm;
    float value;
};

// Values are float literals because the tables hold floats and the comparison is exact; a double
// such as 0.05 would not equal the float nearest to it.
const Point kTellingValues[] = {
    {Table::Ammp, 270.0, 1129.43F},         {Table::Ammp, 280.0, 413.574F},
    {Table::Ammp, 300.0, 590.0F},           {Table::Ammp, 312.5, 1481.61F},
    {Table::Ammp, 326.0, 3342.82F},         {Table::Ammp, 332.5, 2590.02F},
    {Table::Ammp, 342.5, 6365.09F},         {Table::Ammp, 350.0, 3488.12F},
    {Table::Ammp, 359.0, 9469.58F},         {Table::Ammp, 374.0, 4703.96F},
    {Table::Ammp, 379.0, 8685.0F},          {Table::Ammp, 390.0, 241.617F},
    {Table::Ammp, 400.0, 47.2647F},         {Table::Ammp, 450.0, 6.33675F},
    {Table::Acenaphthene, 270.0, 321.901F}, {Table::Acenaphthene, 290.0, 6438.02F},
    {Table::Acenaphthene, 293.0, 6633.06F}, {Table::Acenaphthene, 300.0, 4653.82F},
    {Table::Acenaphthene, 302.0, 4870.91F}, {Table::Acenaphthene, 307.5, 3948.29F},
    {Table::Acenaphthene, 321.5, 1984.32F}, {Table::Acenaphthene, 350.0, 268.816F},
    {Table::Acenaphthene, 400.0, 21.1722F}, {Table::Solvent, 258.0, 1.95884F},
    {Table::Solvent, 280.0, 1.79334F},      {Table::Solvent, 285.0, 0.84986F},
    {Table::Solvent, 290.0, 0.3608F},       {Table::Solvent, 300.0, 0.15732F},
    {Table::Solvent, 310.0, 0.09694F},      {Table::Solvent, 350.0, 0.04738F},
    {Table::Solvent, 359.0, 0.04216F},      {Table::Solvent, 400.0, 0.03418F},
    {Table::UvLamp, 200.0, 0.999687F},      {Table::UvLamp, 210.0, 0.685403F},
    {Table::UvLamp, 220.0, 0.456169F},      {Table::UvLamp, 230.0, 0.304204F},
    {Table::UvLamp, 250.0, 0.153769F},      {Table::UvLamp, 300.0, 0.053956F},
    {Table::UvLamp, 350.0, 0.037032F},      {Table::UvLamp, 400.0, 0.018017F},
    {Table::UvLamp, 450.0, 0.010699F},      {Table::UvLamp, 474.0, 0.016673F},
    {Table::UvLamp, 500.0, 0.008718F},      {Table::UvLamp, 565.5, 0.020897F},
    {Table::UvLamp, 600.0, 0.012987F},      {Table::UvLamp, 650.0, 0.029272F},
    {Table::UvLamp, 651.5, 0.030742F},      {Table::UvLamp, 667.0, 0.0011766F},
    {Table::VisibleLamp, 250.0, 0.018949F}, {Table::VisibleLamp, 300.0, 0.050347F},
    {Table::VisibleLamp, 350.0, 0.105978F}, {Table::VisibleLamp, 400.0, 0.174114F},
    {Table::VisibleLamp, 450.0, 0.269956F}, {Table::VisibleLamp, 500.0, 0.397238F},
    {Table::VisibleLamp, 550.0, 0.552235F}, {Table::VisibleLamp, 600.0, 0.743399F},
    {Table::VisibleLamp, 650.0, 0.94565F},  {Table::VisibleLamp, 700.0, 1.173572F},
    {Table::VisibleLamp, 750.0, 1.390936F}, {Table::VisibleLamp, 800.0, 1.608112F},
    {Table::VisibleLamp, 1000.0, 2.0657F},
};

TEST(SpectraTables, HitEveryTellingValueExactly) {
    for (const Point& p : kTellingValues)
        EXPECT_EQ(At(Get(p.table), p.nm), p.value)
            << "table " << static_cast<int>(p.table) << " at " << p.nm << " nm";
}

TEST(SpectraTables, HaveTheirSizes) {
    // Both end points count: 200 to 800 nm in half steps is 600 x 2 + 1 = 1201 points, and the
    // lamps, reaching 1000 nm, have 800 x 2 + 1 = 1601.
    EXPECT_EQ(AmmpAbsorptivity().size(), 1201U);
    EXPECT_EQ(SolventAbsorbance().size(), 1201U);
    EXPECT_EQ(UvLampIntensity().size(), 1601U);
    EXPECT_EQ(VisibleLampIntensity().size(), 1601U);
}

// Every value of [fromNm, toNm] equals `value` exactly.
void ExpectConstant(Table t, double fromNm, double toNm, float value) {
    const auto table = Get(t);
    // Both ends are included. A failed ASSERT leaves just this helper, so the caller still goes on
    // to check its other stretches.
    for (int i = Index(fromNm); i <= Index(toNm); ++i)
        ASSERT_EQ(table[static_cast<std::size_t>(i)], value)
            << "table " << static_cast<int>(t) << " at " << GridWavelength(i) << " nm";
}

TEST(SpectraTables, ZeroAndFlatStretchesAreExact) {
    // The edges are sharp: 269.5 nm is the last zero point, and the next one, 270 nm, already
    // reads 1129.43.
    ExpectConstant(Table::Ammp, 200.0, 269.5, 0.0F);
    ExpectConstant(Table::Ammp, 468.5, 800.0, 0.0F);
    ExpectConstant(Table::Acenaphthene, 200.0, 269.5, 0.0F);
    ExpectConstant(Table::Acenaphthene, 400.5, 800.0, 0.0F);
    ExpectConstant(Table::Solvent, 200.0, 253.0, 2.0F);
    ExpectConstant(Table::Solvent, 262.0, 273.0, 2.0F);
    ExpectConstant(Table::Solvent, 400.5, 800.0, 0.034F);
    ExpectConstant(Table::VisibleLamp, 200.0, 220.0, 0.01F);
    ExpectConstant(Table::UvLamp, 714.0, 1000.0, 0.002002428F);
}

TEST(SpectraTables, AbsorptionIsPositiveBetweenItsZeroRegions) {
    // The upper end is excluded, so the last point checked is 467.5 nm. The zero region is checked
    // from 468.5 nm, which leaves 468 nm itself open.
    for (int i = Index(270.0); i < Index(468.0); ++i)
        EXPECT_GT(AmmpAbsorptivity()[static_cast<std::size_t>(i)], 0.0F) << GridWavelength(i);
    for (int i = Index(270.0); i <= Index(400.0); ++i)
        EXPECT_GT(AcenaphtheneAbsorptivity()[static_cast<std::size_t>(i)], 0.0F)
            << GridWavelength(i);
}

// Searches a wavelength range with both ends included but returns the index in the whole table, so
// the result can be compared directly with Index(). Among equal values the first one wins.
int IndexOfLargest(std::span<const float> table, double fromNm, double toNm) {
    const auto first = table.begin() + Index(fromNm);
    // The extra 1 turns the included last point into the past-the-end iterator that the algorithm
    // expects.
    const auto last = table.begin() + Index(toNm) + 1;
    return static_cast<int>(std::max_element(first, last) - table.begin());
}

int IndexOfSmallest(std::span<const float> table, double fromNm, double toNm) {
    const auto first = table.begin() + Index(fromNm);
    const auto last = table.begin() + Index(toNm) + 1;
    return static_cast<int>(std::min_element(first, last) - table.begin());
}

TEST(SpectraTables, OverallExtremaLieWhereStated) {
    EXPECT_EQ(IndexOfLargest(AmmpAbsorptivity(), 200.0, 800.0), Index(359.0));
    EXPECT_EQ(IndexOfLargest(AcenaphtheneAbsorptivity(), 200.0, 800.0), Index(293.0));
    // The search is limited to the dip between the two flat stretches at 2.0. Over the whole table
    // the smallest value would lie elsewhere, since the solvent falls to 0.034 at long
    // wavelengths.
    EXPECT_EQ(IndexOfSmallest(SolventAbsorbance(), 253.0, 262.0), Index(258.0));
    // The dip at 667 nm, 0.0011766, is lower than the flat tail of 0.002002428 that begins at 714
    // nm.
    EXPECT_EQ(IndexOfSmallest(UvLampIntensity(), 200.0, 800.0), Index(667.0));
}

// Strictly above both grid neighbours.
void ExpectPeak(Table t, double nm) {
    const auto table = Get(t);
    // nm must not be the first or last point of the table, because both neighbours are read. At
    // 200 nm the unsigned i - 1 would wrap round to a huge index.
    const auto i = static_cast<std::size_t>(Index(nm));
    EXPECT_GT(table[i], table[i - 1]) << "table " << static_cast<int>(t) << " at " << nm;
    EXPECT_GT(table[i], table[i + 1]) << "table " << static_cast<int>(t) << " at " << nm;
}

TEST(SpectraTables, BandMaximaAndLampLinesAreLocalMaxima) {
    // These are local maxima of very different height: 374 nm reads 4703.96, less than half of the
    // 9469.58 at 359 nm, so a search for the largest value would not find it.
    for (double nm : {379.0, 359.0, 342.5, 374.0, 326.0, 332.5, 312.5})
        ExpectPeak(Table::Ammp, nm);
    for (double nm : {293.0, 302.0, 307.5, 321.5})
        ExpectPeak(Table::Acenaphthene, nm);
    for (double nm : {474.0, 565.5, 651.5})
        ExpectPeak(Table::UvLamp, nm);
}

TEST(SpectraTables, AcenaphthenePlateauStaysLow) {
    const auto table = AcenaphtheneAbsorptivity();
    // The upper limit is tight: the value at 350 nm, 268.816, comes within 0.2 of it.
    for (int i = Index(333.0); i <= Index(371.0); ++i) {
        EXPECT_GE(table[static_cast<std::size_t>(i)], 222.0F) << GridWavelength(i);
        EXPECT_LE(table[static_cast<std::size_t>(i)], 269.0F) << GridWavelength(i);
    }
}

// Distance from a band maximum to where the red flank first falls to half its height.
double RedHalfWidth(Table t, double peakNm) {
    const auto table = Get(t);
    const float half = At(table, peakNm) / 2.0F;
    int i = Index(peakNm);
    // There is no check for the end of the table, so the band must fall to half height somewhere
    // to its red. For 379 nm half is 4342.5, and the value at 390 nm is 241.617, so the walk ends
    // there at the latest.
    while (table[static_cast<std::size_t>(i)] > half)
        ++i;
    // The result is a whole number of grid steps, rounded up to the first point at or below half.
    // A true width of 2.6 nm is therefore reported as 3.0.
    return GridWavelength(i) - peakNm;
}

// Anthracene's strong bands fall to half height 2.5 to 4 nm to their red; the sharp
// acenaphthene band near 320 nm is about 4 nm wide.
TEST(SpectraTables, BandsHaveRealisticWidths) {
    EXPECT_GE(RedHalfWidth(Table::Ammp, 379.0), 2.5);
    EXPECT_LE(RedHalfWidth(Table::Ammp, 379.0), 4.0);
    EXPECT_GE(RedHalfWidth(Table::Ammp, 359.0), 2.5);
    EXPECT_LE(RedHalfWidth(Table::Ammp, 359.0), 4.0);
    // Just the red side is measured, so the limits lie around half of the full width of about 4
    // nm.
    EXPECT_GE(RedHalfWidth(Table::Acenaphthene, 321.5), 1.5);
    EXPECT_LE(RedHalfWidth(Table::Acenaphthene, 321.5), 2.5);
}

TEST(SpectraTables, UvEmissionLinesAreNarrow) {
    const auto uv = UvLampIntensity();
    for (double nm : {474.0, 565.5}) {
        // Three nanometres away on either side a line must have lost more than 30 percent: for 474
        // nm, 0.7 x 0.016673 = 0.01167.
        EXPECT_LT(At(uv, nm - 3.0), 0.7F * At(uv, nm)) << nm;
        EXPECT_LT(At(uv, nm + 3.0), 0.7F * At(uv, nm)) << nm;
    }
    // This line is tested towards the red alone, 4 nm from its maximum. On its blue side the lamp
    // is still strong, with 0.029272 at 650 nm against 0.030742 at the top.
    EXPECT_LT(At(uv, 655.5), 0.5F * At(uv, 651.5));
}

TEST(SpectraTables, UvLampLeadsBelow303NmAndVisibleFromThere) {
    const auto uv = UvLampIntensity();
    const auto visible = VisibleLampIntensity();
    // Stops at SpectrumPoints, the range up to 800 nm that is scanned, although the lamp tables go
    // on to 1000 nm.
    for (int i = 0; i < SpectrumPoints; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The point at 303.0 nm itself already belongs to the visible lamp. At 300 nm the UV lamp
        // still leads, 0.053956 to 0.050347.
        if (GridWavelength(i) < 303.0)
            EXPECT_GT(uv[k], visible[k]) << GridWavelength(i);
        else
            EXPECT_GT(visible[k], uv[k]) << GridWavelength(i);
    }
}

TEST(SpectraTables, LampSumIsLargestAt800Nm) {
    std::vector<float> sum;
    // The sum ends at 800 nm on purpose. The visible lamp keeps rising to 2.0657 at 1000 nm, so a
    // longer sum would have its maximum beyond the range that is scanned.
    for (std::size_t k = 0; k < SpectrumPoints; ++k)
        sum.push_back(UvLampIntensity()[k] + VisibleLampIntensity()[k]);
    EXPECT_EQ(IndexOfLargest(sum, 200.0, 800.0), Index(800.0));
    // The last element is the 800 nm point: 1.608112 + 0.002002428 = 1.610114, inside the
    // tolerance.
    EXPECT_NEAR(sum.back(), 1.610115, 1e-6);
}

// A plain split at commas without quoting, enough for a file of numbers. An empty last field is
// dropped, so a row with its final value missing yields five fields and fails the size check
// below.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

// What a teacher plots must be the tables themselves, and must read the same in a
// spreadsheet set to a comma-decimal language.
TEST(SpectraCsv, ListsEveryGridPointOfTheFiveTables) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The name is copied because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.utf8");  // when present; the text must not change
    const std::string csv = SpectraTablesCsv();
    // Restored before the first ASSERT, since a failing one returns at once and would leave the
    // other tests running in the German locale.
    std::setlocale(LC_ALL, saved.c_str());

    std::istringstream in(csv);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line,
              "wavelength_nm,ammp_absorptivity,acenaphthene_absorptivity,solvent_absorbance,"
              "uv_lamp_intensity,visible_lamp_intensity");
    // Has to follow the column order of the header above, because values are matched to tables by
    // position.
    const Table columns[] = {Table::Ammp, Table::Acenaphthene, Table::Solvent, Table::UvLamp,
                             Table::VisibleLamp};
    // The row number doubles as the grid index: row 0 is 200 nm and row 1200 is 800 nm.
    int row = 0;
    for (; std::getline(in, line); ++row) {
        const std::vector<std::string> fields = Split(line);
        ASSERT_EQ(fields.size(), 6U) << line;
        EXPECT_EQ(ParseReal(fields[0]), GridWavelength(row)) << line;
        // Each value reads back, as a float, to the table's own value to the last bit.
        for (std::size_t c = 0; c < 5; ++c) {
            const std::string& text = fields[c + 1];
            float value = -1.0F;
            // from_chars ignores the locale and reads straight to a float, so no rounding through
            // double can blur the comparison.
            const std::from_chars_result read =
                std::from_chars(text.data(), text.data() + text.size(), value);
            ASSERT_EQ(read.ec, std::errc()) << line;
            // Having read to the end shows that nothing follows the number, such as a unit or a
            // stray carriage return.
            EXPECT_EQ(read.ptr, text.data() + text.size()) << line;
            EXPECT_EQ(value, Get(columns[c])[static_cast<std::size_t>(row)]) << line;
        }
    }
    EXPECT_EQ(row, SpectrumPoints);
}

// Whole rows, each value in the shortest text that reads back to it: 6.33675 at
// 450 nm, where four decimals gave 6.3368, another float; eight significant digits
// where a value needs them, and no trailing zeros.
TEST(SpectraCsv, WritesTheShortestExactTextOfEachValue) {
    const std::string csv = SpectraTablesCsv();
    // The newlines at both ends make the search match a whole row. Without them a longer number in
    // the first or last column could match as well.
    for (const char* row : {"\n200.0,0,0,2,0.999687,0.01\n",
                            "\n359.0,9469.58,259.15164,0.04216,0.033417486,0.11720954\n",
                            "\n450.0,6.33675,0,0.034,0.010699,0.269956\n",
                            "\n800.0,0,0,0.034,0.002002428,1.608112\n"})
        EXPECT_NE(csv.find(row), std::string::npos) << row;
    // Shows that the exact text matters: the value rounded to four decimals reads back as a
    // different float.
    EXPECT_NE(std::strtof("6.3368", nullptr), At(AmmpAbsorptivity(), 450.0));
}

TEST(MonotoneCubic, PassesKnotsWithoutOvershootAndKeepsFlatRunsFlat) {
    // Knots turn into positions on the half-nanometre grid: 201 nm is out[2], 202 is out[4], 204
    // is out[8], 205 is out[10] and 207 is out[14]. The data has a flat run at 0, a steep step, a
    // flat run at 100 and a minimum, which are the places where an ordinary cubic would swing past
    // its knots.
    const Knot knots[] = {{200.0, 0.0F},   {201.0, 0.0F}, {202.0, 100.0F},
                          {204.0, 100.0F}, {205.0, 3.0F}, {207.0, 50.0F}};
    // The buffer is longer than the 15 points the knots span, and -1 lies outside the range of the
    // data, so untouched elements can be recognised.
    std::vector<float> out(20, -1.0F);
    FillMonotoneCubic(knots, out);
    EXPECT_EQ(out[0], 0.0F);
    EXPECT_EQ(out[1], 0.0F);
    EXPECT_EQ(out[2], 0.0F);
    // Covers the knots at both ends of the flat run and the three points between them, which must
    // equal 100 exactly and not just nearly.
    for (int i = 4; i <= 8; ++i)
        EXPECT_EQ(out[static_cast<std::size_t>(i)], 100.0F) << i;
    EXPECT_EQ(out[10], 3.0F);
    EXPECT_EQ(out[14], 50.0F);
    // The step from 0 to 100 rises without dipping or overshooting.
    EXPECT_GT(out[3], 0.0F);
    EXPECT_LT(out[3], 100.0F);
    // Falling to the minimum at 205 and rising after it, never below it.
    EXPECT_LT(out[9], 100.0F);
    EXPECT_GT(out[9], 3.0F);
    // Checks the three points between the knots at 205 and 207 nm. Each must be above the one
    // before it, starting from the minimum of 3, and still below 50.
    for (int i = 11; i < 14; ++i) {
        EXPECT_GT(out[static_cast<std::size_t>(i)], out[static_cast<std::size_t>(i - 1)]);
        EXPECT_LT(out[static_cast<std::size_t>(i)], 50.0F);
    }
    // Beyond the last knot nothing is written.
    EXPECT_EQ(out[15], -1.0F);
}

}  // namespace
}  // namespace pelmora
