// The spectrum plot's geometry against numbers worked out by hand for the 615 x 377
// plot of the measurement screen (Wp = 613, Hp = 375).
#include "model/plot_geometry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace pelmora {
namespace {

using ::testing::ElementsAre;

constexpr int W = 615;
constexpr int H = 377;
constexpr int Hp = H - 2;

std::vector<int> TickWavelengths(const PlotFrame& frame) {
    std::vector<int> wavelengths;
    for (const WavelengthTick& tick : WavelengthTicks(frame))
        wavelengths.push_back(tick.wavelength);
    return wavelengths;
}

std::vector<std::string> Labels(const std::vector<ValueTick>& ticks) {
    std::vector<std::string> labels;
    for (const ValueTick& tick : ticks)
        labels.push_back(tick.label);
    return labels;
}

TEST(WavelengthAxis, TickStepFollowsTheSpan) {
    struct Case {
        int span;
        int step;
    };
    const Case cases[] = {{600, 50}, {200, 50}, {199, 20}, {100, 20}, {99, 10}, {50, 10},
                          {49, 5},   {21, 5},   {20, 2},   {11, 2},   {10, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(WavelengthTickStep(c.span), c.step) << "span " << c.span;
}

TEST(WavelengthAxis, FullRangeTicksEvery50nmAndNoneNearTheRightEdge) {
    const PlotFrame frame = MakePlotFrame(W, H, 200, 800, 800);
    EXPECT_EQ(frame.usableWidth, 613);
    EXPECT_FLOAT_EQ(frame.xscale, 613.0F / 1200.0F);
    EXPECT_THAT(TickWavelengths(frame),
                ElementsAre(250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750));
    // 250 nm is index 100: 100 x 0.5108333 = 51.08 -> 51.
    EXPECT_EQ(WavelengthTicks(frame).front().x, 51);
}

TEST(WavelengthAxis, NarrowRangeTicksEveryNanometre) {
    const PlotFrame frame = MakePlotFrame(W, H, 300, 310, 300);
    EXPECT_THAT(TickWavelengths(frame), ElementsAre(301, 302, 303, 304, 305, 306, 307, 308, 309));
}

TEST(WavelengthAxis, TicksStartAboveTheRangeStart) {
    // 345..600: step 50 from 200 nm; 350 lies 12 pixels in and 600 on the right edge,
    // both too close to an edge for a label.
    const PlotFrame frame = MakePlotFrame(W, H, 345, 600, 345);
    EXPECT_THAT(TickWavelengths(frame), ElementsAre(400, 450, 500, 550));
}

TEST(ValueScale, ScaleFollowsTheLargestValueScanned) {
    std::array<float, 1201> values{};
    values[400] = 1.0F;  // 400 nm
    // Not yet scanned as far as the peak: the scale ignores it.
    EXPECT_FLOAT_EQ(PlotYMax(values, MakePlotFrame(W, H, 200, 800, 350), TransmittanceLimit),
                    0.02F * 1.05F);
    EXPECT_FLOAT_EQ(PlotYMax(values, MakePlotFrame(W, H, 200, 800, 400), TransmittanceLimit),
                    1.05F);
    // Above the mode's limit the scale stops at the limit.
    values[400] = 3.5F;
    EXPECT_FLOAT_EQ(PlotYMax(values, MakePlotFrame(W, H, 200, 800, 800), AbsorbanceLimit), 2.1F);
    // Nothing scanned (the start moved past the scan position): the minimum scale.
    EXPECT_FLOAT_EQ(PlotYMax(values, MakePlotFrame(W, H, 500, 800, 300), AbsorbanceLimit), 0.021F);
}

TEST(ValueScale, TransmittanceOfOneTicksEveryTenth) {
    const ValueAxisFormat format = ValueAxisFormatFor(1.05F);
    EXPECT_FLOAT_EQ(format.step, 0.1F);
    EXPECT_THAT(Labels(ValueTicks(1.05F, Hp)),
                ElementsAre("0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"));
}

TEST(ValueScale, AbsorbancePeakOf040TicksEvery005) {
    std::array<float, 1201> values{};
    values[300] = 0.40F;
    const float ymax = PlotYMax(values, MakePlotFrame(W, H, 200, 800, 800), AbsorbanceLimit);
    EXPECT_NEAR(ymax, 0.42F, 1e-6);
    EXPECT_THAT(Labels(ValueTicks(ymax, Hp)),
                ElementsAre("0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40"));
    // 0.05 of 0.42 on 375 rows: 44 rows up.
    EXPECT_EQ(ValueTicks(ymax, Hp).front().y, Hp - 44);
}

TEST(ValueScale, StepAndFormatByScale) {
    struct Case {
        float ymax;
        float step;
        int width;
        int decimals;
    };
    const Case cases[] = {{2.1F, 0.2F, 3, 1},   {1.11F, 0.2F, 3, 1},  {1.1F, 0.1F, 3, 1},
                          {0.56F, 0.1F, 3, 1},  {0.55F, 0.05F, 4, 2}, {0.23F, 0.05F, 4, 2},
                          {0.22F, 0.02F, 4, 2}, {0.12F, 0.02F, 4, 2}, {0.11F, 0.01F, 3, 2},
                          {0.021F, 0.01F, 3, 2}};
    for (const Case& c : cases) {
        const ValueAxisFormat format = ValueAxisFormatFor(c.ymax);
        EXPECT_FLOAT_EQ(format.step, c.step) << c.ymax;
        EXPECT_EQ(format.width, c.width) << c.ymax;
        EXPECT_EQ(format.decimals, c.decimals) << c.ymax;
    }
    // A flat spectrum at 0 keeps the smallest scale with ticks every 0.01.
    EXPECT_THAT(Labels(ValueTicks(0.021F, Hp)), ElementsAre("0.01", "0.02"));
}

TEST(ValueScale, RowsOfValues) {
    const float ymax = 0.42F;
    EXPECT_EQ(PlotY(0.0F, ymax, Hp), Hp - 1);  // zero: one pixel above the bottom line
    EXPECT_EQ(PlotY(ymax, ymax, Hp), 1);       // ymax: the top row
    EXPECT_EQ(PlotY(-0.3F, ymax, Hp), Hp - 1);
    EXPECT_EQ(PlotY(5.0F, ymax, Hp), 1);
    EXPECT_EQ(PlotY(0.21F, ymax, Hp), Hp - 187);  // half way: 187.5 rows, truncated
    // A damaged spectrum value draws somewhere on the plot, never undefined.
    EXPECT_EQ(PlotY(std::numeric_limits<float>::quiet_NaN(), ymax, Hp), Hp - 1);
    EXPECT_EQ(PlotY(std::numeric_limits<float>::infinity(), ymax, Hp), 1);
}

TEST(Curve, RunsFromTheRangeStartToTheScanPosition) {
    std::array<float, 1201> values{};
    values.fill(0.5F);
    const PlotFrame frame = MakePlotFrame(W, H, 250, 700, 300);
    const std::vector<CurvePoint> points = CurvePoints(values, frame, 1.0F);
    ASSERT_EQ(points.size(), 101U);  // 250.0 .. 300.0 nm in half nm
    EXPECT_EQ(points.front().x, 0);
    EXPECT_EQ(points.back().x, static_cast<int>(100.0F * (613.0F / 900.0F)));
    for (const CurvePoint& p : points)
        EXPECT_EQ(p.y, Hp - 187);
    // A start moved above the scan position draws nothing.
    EXPECT_TRUE(CurvePoints(values, MakePlotFrame(W, H, 400, 700, 300), 1.0F).empty());
}

TEST(Curve, DamagedRangesStayInsideTheGrid) {
    struct Case {
        int start, end, position;
    };
    const Case cases[] = {{-100000, 100000, 100000}, {900, 100, 900}, {500, 500, 500},
                          {200, 800, -2147483647},   {795, 805, 805}, {300, 210, 300}};
    for (const Case& c : cases) {
        const PlotFrame frame = MakePlotFrame(W, H, c.start, c.end, c.position);
        EXPECT_GE(frame.i0, 0);
        EXPECT_LE(frame.i1, LastGridIndex);
        EXPECT_GE(frame.i1 - frame.i0, 2 * NarrowestScanSpan);
        EXPECT_LE(frame.ic, frame.i1);
    }
    // The scan ran further than a range end moved down afterwards: drawn to the end.
    const PlotFrame frame = MakePlotFrame(W, H, 200, 210, 300);
    EXPECT_EQ(frame.ic, frame.i1);
    EXPECT_FALSE(frame.complete);
}

TEST(Cursor, LineSpansThePlotFromStartToEnd) {
    const PlotFrame frame = MakePlotFrame(W, H, 200, 800, 800);
    EXPECT_EQ(CursorX(0, frame), 0);
    EXPECT_EQ(CursorX(1200, frame), 613);
    EXPECT_EQ(CursorX(600, frame), 306);  // 600 x 613 / 1200 = 306.5
}

TEST(Cursor, ClickIsHeldWithinTheScannedRange) {
    struct Case {
        int x, start, end, index;
    };
    const Case cases[] = {
        {0, 200, 800, 0},      {-3, 200, 800, 0},  // on the left frame: would be below 200 nm
        {307, 200, 800, 599},                      // 307/615 x 600 + 200 = 499.51 nm
        {614, 200, 800, 1198}, {615, 200, 800, 1200},
        {900, 200, 800, 1200},  // dragged off the right edge
        {-50, 300, 600, 200},  {700, 300, 600, 800},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClickCursorIndex(c.x, W, c.start, c.end), c.index) << c.x << " " << c.start;
}

TEST(Cursor, TypedWavelengthRoundsToTheGridTiesToEven) {
    struct Case {
        std::optional<double> typed;
        int index;
    };
    const Case cases[] = {{150.0, 0},    {900.0, 1200}, {std::nullopt, 0}, {350.26, 301},
                          {350.25, 300}, {350.75, 302}, {350.5, 301},      {800.0, 1200}};
    for (const Case& c : cases)
        EXPECT_EQ(TypedCursorIndex(c.typed, 200, 800), c.index) << c.typed.value_or(-1);
    EXPECT_EQ(TypedCursorIndex(150.0, 300, 600), 200);
    EXPECT_EQ(TypedCursorIndex(std::nullopt, 300, 600), 200);
    EXPECT_EQ(TypedCursorIndex(std::numeric_limits<double>::infinity(), 300, 600), 800);
}

}  // namespace
}  // namespace pelmora
