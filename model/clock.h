// The dissolution wait of a polymer solution: the simulated minutes, the dial's two
// hands and the "HH:MM" read-out, and the half-fill range the bench asks about.
#pragma once

#include <cstdint>
#include <string>

namespace pelmora {

constexpr std::int32_t WaitMinutesPerTick = 5;        // 50 simulated minutes per second
constexpr std::int32_t WaitLimitMinutes = 5989;       // 99:49, the most the read-out holds
constexpr std::int32_t WaitAdvisedMinutes = 2400;     // 40 hours; less draws a question
constexpr std::int32_t WaitInstructedMinutes = 2880;  // the 48 hours the instructions ask

// One tick of the wait clock: `rate` minutes more, stopping at 99:49.
std::int32_t AdvanceWait(std::int32_t minutes, std::int32_t rate);

bool WaitLongEnough(std::int32_t minutes);

// Hours and minutes, each at least two digits: 0 reads "00:00", 2880 "48:00".
std::string ClockText(std::int32_t minutes);

// The dial is 50 x 50 with its centre at (25, 25); the hands run clockwise from
// straight up. End points are computed in float32 and truncated toward zero.
struct ClockPoint {
    int x;
    int y;
    friend bool operator==(const ClockPoint&, const ClockPoint&) = default;
};
constexpr ClockPoint ClockCentre{25, 25};
constexpr int MinuteHandLength = 23;
constexpr int HourHandLength = 15;

ClockPoint MinuteHandEnd(std::int32_t waitMinutes);
// The hour is brought into 1..12 (12 stays 12, 24 gives 12) before the angle is taken.
ClockPoint HourHandEnd(std::int32_t waitMinutes);

// A half fill between 20 % and 80 % of the flask, both included, needs no question.
bool HalfFillInRange(float levelPercent);

}  // namespace pelmora
