#include "clock.h"

#include <cmath>

#include "numfmt.h"

namespace pelmora {
namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;

std::string TwoDigits(std::int64_t value) {
    std::string text = FormatWhole(value);
    return text.size() < 2 ? "0" + text : text;
}

// The end of a hand of `length` at angle `a` (radians, clockwise from 12 o'clock).
ClockPoint HandEnd(float a, int length) {
    const float x = static_cast<float>(ClockCentre.x + length * std::sin(static_cast<double>(a)));
    const float y = static_cast<float>(ClockCentre.y - length * std::cos(static_cast<double>(a)));
    return {static_cast<int>(x), static_cast<int>(y)};
}

// hours := minutes div 60 and minutes mod 60, truncating as integer division does.
std::int64_t HoursOf(std::int32_t waitMinutes) {
    return waitMinutes / 60;
}
std::int32_t MinutesOf(std::int32_t waitMinutes) {
    return waitMinutes % 60;
}

}  // namespace

std::int32_t AdvanceWait(std::int32_t minutes, std::int32_t rate) {
    const std::int64_t next = static_cast<std::int64_t>(minutes) + rate;
    return next > WaitLimitMinutes ? WaitLimitMinutes : static_cast<std::int32_t>(next);
}

bool WaitLongEnough(std::int32_t minutes) {
    return minutes >= WaitAdvisedMinutes;
}

std::string ClockText(std::int32_t minutes) {
    return TwoDigits(HoursOf(minutes)) + ":" + TwoDigits(MinutesOf(minutes));
}

ClockPoint MinuteHandEnd(std::int32_t waitMinutes) {
    const float a = static_cast<float>(MinutesOf(waitMinutes) * Pi / 30);
    return HandEnd(a, MinuteHandLength);
}

ClockPoint HourHandEnd(std::int32_t waitMinutes) {
    std::int64_t h = HoursOf(waitMinutes);
    if (h > 12)
        h = (h - 1) % 12 + 1;  // the same as taking 12 off while above 12
    const float a = static_cast<float>((MinutesOf(waitMinutes) / 60.0L + h) * Pi / 6);
    return HandEnd(a, HourHandLength);
}

bool HalfFillInRange(float levelPercent) {
    return !(levelPercent < 20.0F || levelPercent > 80.0F);
}

}  // namespace pelmora
