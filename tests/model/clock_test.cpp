// The dissolution wait: minutes per tick and the limit, the read-out, and the end
// points of both hands with their float32 arithmetic and truncation.
#include "model/clock.h"

#include <gtest/gtest.h>

#include <climits>

namespace pelmora {
namespace {

std::int32_t AfterTicks(int ticks) {
    std::int32_t minutes = 0;
    for (int i = 0; i < ticks; ++i)
        minutes = AdvanceWait(minutes, WaitMinutesPerTick);
    return minutes;
}

TEST(WaitClock, FiveMinutesATickUpTo9949) {
    EXPECT_EQ(ClockText(AfterTicks(1)), "00:05");
    EXPECT_EQ(ClockText(AfterTicks(12)), "01:00");
    EXPECT_EQ(AfterTicks(480), 2400);
    EXPECT_EQ(ClockText(AfterTicks(480)), "40:00");
    EXPECT_EQ(AfterTicks(576), 2880);
    EXPECT_EQ(ClockText(AfterTicks(576)), "48:00");
    EXPECT_EQ(AfterTicks(1197), 5985);
    EXPECT_EQ(AfterTicks(1198), WaitLimitMinutes);
    EXPECT_EQ(ClockText(AfterTicks(5000)), "99:49");
    EXPECT_EQ(AdvanceWait(100, 0), 100);  // a stopped clock stands still
    EXPECT_EQ(AdvanceWait(INT_MAX, 5), WaitLimitMinutes);
}

TEST(WaitClock, FortyHoursIsLongEnough) {
    EXPECT_FALSE(WaitLongEnough(0));
    EXPECT_FALSE(WaitLongEnough(2395));  // 39:55
    EXPECT_TRUE(WaitLongEnough(2400));
}

TEST(WaitClock, ReadOutHasTwoDigitsEach) {
    struct Case {
        std::int32_t minutes;
        const char* text;
    } cases[] = {{0, "00:00"},    {5, "00:05"},    {300, "05:00"},  {599, "09:59"},
                 {2880, "48:00"}, {5989, "99:49"}, {6000, "100:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(ClockText(c.minutes), c.text) << c.minutes;
    // a damaged file may hold anything; the text is still written
    EXPECT_FALSE(ClockText(INT_MIN).empty());
    EXPECT_FALSE(ClockText(-7).empty());
}

TEST(ClockHands, EndPointsAfterFloat32Truncation) {
    struct Case {
        std::int32_t minutes;
        ClockPoint minute;
        ClockPoint hour;
    } cases[] = {
        {0, {25, 2}, {25, 10}},     // both hands straight up
        {15, {48, 25}, {26, 10}},   // quarter past: minute hand right
        {30, {24, 48}, {28, 10}},   // half past: sin(float pi) < 0 truncates to 24
        {180, {25, 2}, {40, 25}},   // 03:00: hour hand right
        {2880, {25, 2}, {25, 10}},  // 48:00: both hands at 12
        {2160, {25, 2}, {25, 10}},  // 36:00
        {5989, {3, 15}, {38, 31}},  // 99:49: 294 degrees; 99 hours point as 3 does
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MinuteHandEnd(c.minutes), c.minute) << c.minutes;
        EXPECT_EQ(HourHandEnd(c.minutes), c.hour) << c.minutes;
    }
}

TEST(HalfFill, TwentyToEightyPercentIncluded) {
    struct Case {
        float level;
        bool inRange;
    } cases[] = {{19.99F, false}, {20.0F, true}, {50.0F, true}, {80.0F, true}, {80.01F, false}};
    for (const Case& c : cases)
        EXPECT_EQ(HalfFillInRange(c.level), c.inRange) << c.level;
}

}  // namespace
}  // namespace pelmora
