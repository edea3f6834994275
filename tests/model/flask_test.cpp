// The flask's volume table, where a level's surface lies, what the liquid paints and
// how big the weighed heap is, against the worked figures of the flask drawing.
#include "model/flask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pelmora {
namespace {

const FlaskVolumes& Volumes() {
    static const FlaskVolumes volumes = BuildFlaskVolumeTable();
    return volumes;
}

TEST(FlaskProfile, InsideWidthsAtTellingRows) {
    struct Case {
        int row, profile, width;
    } cases[] = {{0, 60, 31},   {4, 59, 33},   {38, 64, 23},   {50, 62, 27},   {145, 62, 27},
                 {232, 62, 27}, {233, 61, 29}, {260, 41, 69},  {300, 16, 119}, {330, 4, 143},
                 {350, 4, 143}, {351, 5, 141}, {380, 17, 117}, {386, 22, 107}};
    for (const Case& c : cases) {
        EXPECT_EQ(FlaskProfile[static_cast<std::size_t>(c.row)], c.profile) << "row " << c.row;
        EXPECT_EQ(151 - 2 * FlaskProfile[static_cast<std::size_t>(c.row)], c.width);
    }
    // The bulb is widest at rows 330..350 and nowhere wider.
    EXPECT_EQ(*std::min_element(FlaskProfile.begin(), FlaskProfile.end()), 4);
}

TEST(FlaskVolumeTable, MatchesTellingValues) {
    struct Case {
        int row;
        double entry;
        double halfLastDigit;
    } cases[] = {{0, 1.05095, 5e-6},   {50, 1.03374, 5e-6},   {100, 1.01598, 5e-6},
                 {146, 0.99964, 5e-6}, {200, 0.98047, 5e-6},  {232, 0.96910, 5e-6},
                 {260, 0.93794, 5e-6}, {300, 0.75705, 5e-6},  {340, 0.40026, 5e-6},
                 {380, 0.04292, 5e-6}, {386, 0.0055778, 5e-8}};
    for (const Case& c : cases)
        EXPECT_NEAR(Volumes()[static_cast<std::size_t>(c.row)], c.entry, c.halfLastDigit)
            << "row " << c.row;
    EXPECT_EQ(Volumes()[FlaskMarkRow], 1.0F);
    EXPECT_TRUE(std::is_sorted(Volumes().rbegin(), Volumes().rend()));
}

TEST(FlaskSurfaceRow, WorkedPositions) {
    struct Case {
        float level;
        int surface;
    } cases[] = {{0.01F, 385}, {1.0F, 385},  {20.0F, 360},  {50.0F, 329},  {80.0F, 293},
                 {97.0F, 229}, {99.0F, 173}, {100.0F, 145}, {101.0F, 116}, {103.4F, 49}};
    for (const Case& c : cases)
        EXPECT_EQ(FlaskSurfaceRow(Volumes(), c.level / 100.0F), c.surface) << c.level << " %";
}

TEST(FlaskSurfaceRow, FractionBeyondTheFlaskStopsAtTheTopRow) {
    EXPECT_EQ(FlaskSurfaceRow(Volumes(), 5.0F), 0);
    EXPECT_EQ(FlaskSurfaceRow(Volumes(), std::nanf("")), 0);
    EXPECT_EQ(FlaskSurfaceRow(Volumes(), INFINITY), 0);
}

// What is said of the level is what the drawing shows: the region the surface row of
// the drawn liquid falls in, with the boundaries at the neck's lowest row and the mark.
TEST(FlaskFillRegion, FollowsTheDrawnSurfaceRow) {
    const auto justAbove = [](float entry) { return std::nextafter(entry, 2.0F); };
    struct Case {
        float fraction;
        FillRegion region;
    } cases[] = {
        {0.0F, FillRegion::Empty},
        {-0.5F, FillRegion::Empty},
        {std::nanf(""), FillRegion::Empty},
        {0.0001F, FillRegion::BelowTheNeck},  // the floor row is drawn
        {0.50F, FillRegion::BelowTheNeck},
        {Volumes()[FlaskNeckBottomRow + 1], FillRegion::BelowTheNeck},          // surface row 233
        {justAbove(Volumes()[FlaskNeckBottomRow + 1]), FillRegion::InTheNeck},  // row 232
        {0.97F, FillRegion::InTheNeck},
        {Volumes()[FlaskMarkRow + 1], FillRegion::InTheNeck},  // row 146, just under the mark
        {justAbove(Volumes()[FlaskMarkRow + 1]), FillRegion::AtOrAboveMark},  // row 145
        {1.0F, FillRegion::AtOrAboveMark},
        {1.034F, FillRegion::AtOrAboveMark},  // the dosing limit
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlaskFillRegion(Volumes(), c.fraction), c.region) << c.fraction;
}

int LowestRowTouched(const std::vector<PixelSpan>& spans) {
    int top = FlaskPictureHeight;
    for (const PixelSpan& s : spans)
        top = std::min(top, s.row);
    return top;
}

TEST(LiquidSpans, NothingWithoutALevel) {
    EXPECT_TRUE(LiquidSpans(Volumes(), 0.0F).empty());
    EXPECT_TRUE(LiquidSpans(Volumes(), -0.5F).empty());
    EXPECT_TRUE(LiquidSpans(Volumes(), std::nanf("")).empty());
}

TEST(LiquidSpans, TinyLevelFillsTheFloorAndCreepsUpFourRows) {
    const std::vector<PixelSpan> spans = LiquidSpans(Volumes(), 0.0001F);
    const std::vector<PixelSpan> expected = {
        {386, 22, 128},                   // the floor row, whole
        {385, 21, 30},  {385, 120, 129},  // surface: 10 pixels at each wall
        {384, 20, 25},  {384, 125, 130},  // 6
        {383, 19, 21},  {383, 129, 131},  // 3
        {382, 19, 19},  {382, 131, 131},  // 1
    };
    EXPECT_EQ(spans, expected);
}

TEST(LiquidSpans, AtTheMarkTheLastWholeRowIs146) {
    const std::vector<PixelSpan> spans = LiquidSpans(Volumes(), 1.0F);
    ASSERT_FALSE(spans.empty());
    // Whole rows 386 up to 146, each over the full inside.
    int whole = 0;
    for (const PixelSpan& s : spans)
        if (s.first == FlaskProfile[static_cast<std::size_t>(s.row)] && s.last == 150 - s.first &&
            s.last - s.first + 1 > 10)
            ++whole;
    EXPECT_EQ(whole, 386 - 146 + 1);
    EXPECT_EQ(LowestRowTouched(spans), 142);
    // The meniscus on the mark row lies wholly under the black mark line.
    for (const PixelSpan& s : spans)
        if (s.row == FlaskMarkRow) {
            EXPECT_GE(s.first, FlaskMarkLine.first);
            EXPECT_LE(s.last, FlaskMarkLine.last);
        }
}

TEST(LiquidSpans, TheDosingLimitStaysBelowTheJoint) {
    EXPECT_EQ(LowestRowTouched(LiquidSpans(Volumes(), 1.034F)), 46);
    // A damaged level never leaves the picture.
    EXPECT_EQ(LowestRowTouched(LiquidSpans(Volumes(), 9.0F)), 0);
}

TEST(HeapSize, GrowsWithTheLogarithmOfTheWeight) {
    struct Case {
        float weight;
        int c;
    } cases[] = {{0.0F, 0},     {-3.0F, 0},         {0.001F, 0}, {0.027F, 0},
                 {0.0272F, 1},  {1.0F, 4},          {10.0F, 6},  {100.0F, 9},
                 {1000.0F, 11}, {std::nanf(""), 0}, {1e30F, 73}};
    for (const Case& c : cases)
        EXPECT_EQ(HeapSize(c.weight), c.c) << c.weight << " mg";
    EXPECT_EQ(HeapLeft(4), 72);
    EXPECT_EQ(HeapTop(4), 383);
}

}  // namespace
}  // namespace pelmora
