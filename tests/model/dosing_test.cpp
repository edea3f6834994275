// The balance and the tap: speed factors, one dosing tick, the volume lists, the OK
// checks, the stored concentrations and the read-outs.
#include "model/dosing.h"

#include <gtest/gtest.h>

#include <climits>

namespace pelmora {
namespace {

TEST(SpeedFactor, FromSlowToFast) {
    const double expected[] = {1.000, 1.948, 3.794, 7.389, 14.39, 28.03,
                               54.60, 106.3, 207.1, 403.4, 785.8};
    for (int position = 0; position <= SpeedPositions; ++position) {
        const double e = expected[position];
        // the table gives four significant digits
        EXPECT_NEAR(SpeedFactor(position), e, e * 5e-4) << "position " << position;
    }
    EXPECT_EQ(SpeedFactor(0), 1.0F);
}

TEST(DoseTick, FirstTickAtSlowAddsOneToOneAndAHalfTimesTheNominalAmount) {
    EXPECT_EQ(DoseTick(0.0F, WeighRatePerTick, SpeedFactor(0), 0.0, WeightLimit), 0.02F);
    const float most = DoseTick(0.0F, WeighRatePerTick, SpeedFactor(0), 0.999999, WeightLimit);
    EXPECT_NEAR(most, 0.03, 1e-7);
    EXPECT_EQ(ReadOutFigure(most), "0.03");
    EXPECT_NEAR(DoseTick(50.0F, FillRatePerTick, SpeedFactor(0), 0.5, LevelLimit), 50.0125, 1e-5);
    // at "Fast" a fill tick is about 7.9 to 11.8 %
    EXPECT_NEAR(DoseTick(0.0F, FillRatePerTick, SpeedFactor(10), 0.0, LevelLimit), 7.858, 1e-3);
    EXPECT_NEAR(DoseTick(0.0F, FillRatePerTick, SpeedFactor(10), 0.999999, LevelLimit), 11.787,
                1e-3);
}

TEST(DoseTick, NothingChangesWhileTheRateIsZero) {
    EXPECT_EQ(DoseTick(12.34F, 0.0F, SpeedFactor(10), 0.7, WeightLimit), 12.34F);
}

TEST(DoseTick, ClampsAtTheLimits) {
    EXPECT_EQ(DoseTick(999.0F, WeighRatePerTick, SpeedFactor(10), 0.9, WeightLimit), 1000.0F);
    EXPECT_EQ(ReadOutFigure(WeightLimit), "1000.00");
    EXPECT_EQ(DoseTick(100.0F, FillRatePerTick, SpeedFactor(10), 0.9, LevelLimit), 103.4F);
    EXPECT_EQ(DoseTick(103.4F, FillRatePerTick, SpeedFactor(0), 0.0, LevelLimit), 103.4F);
    EXPECT_EQ(ReadOutFigure(LevelLimit), "103.40");
}

TEST(VolumeLists, ValuesByIndexAndNothingOutsideTheLists) {
    EXPECT_EQ(FlaskMillilitres(1), 5.0F);
    EXPECT_EQ(FlaskMillilitres(5), 100.0F);
    EXPECT_EQ(FlaskLitres(1), 0.005F);
    EXPECT_EQ(FlaskLitres(3), 0.025F);
    EXPECT_EQ(PipetteLitres(1), 0.000025F);
    EXPECT_EQ(PipetteLitres(4), 0.0001F);
    EXPECT_EQ(PipetteLitres(8), 0.0002F);
    for (int bad : {INT_MIN, -1, 0, 6, 9, 100, INT_MAX}) {
        EXPECT_EQ(FlaskMillilitres(bad), 0.0F) << bad;
        EXPECT_EQ(FlaskLitres(bad), 0.0F) << bad;
        if (bad != 6) {
            EXPECT_EQ(PipetteLitres(bad), 0.0F) << bad;
        }
    }
    EXPECT_EQ(PipetteLitres(6), 0.00015F);
}

TEST(OkChecks, WeightAndFilledVolume) {
    EXPECT_TRUE(WeightCheckPasses(1.0F));
    EXPECT_FALSE(WeightCheckPasses(0.99F));
    struct Case {
        float level;
        int flask;
        bool passes;
    } cases[] = {{19.9F, 1, false}, {20.0F, 1, true},  {10.0F, 2, true},   {9.99F, 2, false},
                 {1.0F, 5, true},   {0.99F, 5, false}, {100.0F, 0, false}, {100.0F, 7, false}};
    for (const Case& c : cases)
        EXPECT_EQ(FillCheckPasses(c.level, c.flask), c.passes) << c.level << " % of " << c.flask;
}

TEST(StoredResults, WorkedExamples) {
    EXPECT_EQ(StockConcentration(10.0F, 2, 100.0F), 1.0F);
    EXPECT_NEAR(StockConcentration(10.0F, 2, 98.0F), 1.0204, 5e-5);
    EXPECT_EQ(StockConcentration(25.0F, 3, 100.0F), 1.0F);
    EXPECT_EQ(PolymerConcentration(20.0F, 2, 100.0F), 2.0F);
    EXPECT_EQ(DilutionFactor(4, 2, 100.0F), 0.01F);
    // float32 litres: 0.0002 and 0.1 are not exact, so the factor is 0.004 to the ulp
    EXPECT_FLOAT_EQ(DilutionFactor(8, 5, 50.0F), 0.004F);
}

// Cases where float32 arithmetic in the same grouping lands one step off the exact
// result rounded once: 6.50185585 and 0.00502512604.
TEST(StoredResults, AreRoundedToFloat32OnlyOnce) {
    EXPECT_EQ(StockConcentration(64.3737793F, 2, 99.0083084F), 6.50185633F);
    EXPECT_EQ(PolymerConcentration(64.3737793F, 2, 99.0083084F), 6.50185633F);
    EXPECT_EQ(DilutionFactor(5, 3, 99.5F), 0.00502512557F);  // 125 ul into 25 ml
}

TEST(StoredResults, NoValidListChoiceGivesZero) {
    EXPECT_EQ(StockConcentration(10.0F, 0, 100.0F), 0.0F);
    EXPECT_EQ(StockConcentration(10.0F, 6, 100.0F), 0.0F);
    EXPECT_EQ(DilutionFactor(0, 2, 100.0F), 0.0F);
    EXPECT_EQ(DilutionFactor(9, 2, 100.0F), 0.0F);
    EXPECT_EQ(DilutionFactor(1, -1, 100.0F), 0.0F);
}

TEST(ReadOuts, TwoDecimalsInAFieldOfFour) {
    EXPECT_EQ(ReadOutFigure(0.0F), "0.00");
    EXPECT_EQ(ReadOutFigure(12.344F), "12.34");
    EXPECT_EQ(ReadOutFigure(99.874F), "99.87");
    EXPECT_EQ(ReadOutFigure(5.5F), "5.50");
}

}  // namespace
}  // namespace pelmora
