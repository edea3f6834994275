#include "model/instrument_controls.h"

#include <gtest/gtest.h>

#include <climits>

namespace pelmora {
namespace {

TEST(RangeCorrections, KeepTenNanometresWithinTwoHundredToEightHundred) {
    struct Case {
        std::int32_t typed, rangeEnd, start;
    } const cases[] = {
        {195, 800, 200}, {795, 800, 790}, {350, 800, 350}, {INT_MIN, 800, 200}, {INT_MAX, 800, 790},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CorrectedRangeStart(c.typed, c.rangeEnd), c.start) << c.typed;
    EXPECT_EQ(CorrectedRangeEnd(350, 345), 355);
    EXPECT_EQ(CorrectedRangeEnd(900, 345), 800);
    EXPECT_EQ(CorrectedRangeEnd(600, 345), 600);
    EXPECT_EQ(CorrectedRangeEnd(INT_MIN, 200), 210);
}

TEST(TargetTemperature, HeldToItsLimits) {
    EXPECT_EQ(ClampedTargetTemperature(35, 10, 30), 30);
    EXPECT_EQ(ClampedTargetTemperature(-5, 10, 30), 10);
    EXPECT_EQ(ClampedTargetTemperature(25, 10, 30), 25);
}

TEST(CellTemperature, ClimbsOneHundredthPerTickAndReadsWholeOnArrival) {
    std::int32_t t = 2000;
    CellTemperatureStep step{};
    int ticks = 0;
    do {
        step = StepCellTemperature(t, 3000);
        t = step.temperature;
        ++ticks;
        if (ticks == 10) {
            EXPECT_EQ(step.readout, "20.1");
        }
    } while (!step.reached);
    EXPECT_EQ(ticks, 1000);
    EXPECT_EQ(step.readout, "30");
    const CellTemperatureStep down = StepCellTemperature(2491, 2490);
    EXPECT_TRUE(down.reached);
    EXPECT_EQ(down.readout, "25");  // 24.90 written with no decimals
}

}  // namespace
}  // namespace pelmora
