// Writing and reading numbers the same way in every locale: "." is always the
// decimal separator, whatever the C library locale or the regional settings say.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// Fixed-point notation with exactly `decimals` decimals, rounded to the nearest,
// "-" before a negative value, padded with leading blanks to at least `width`.
std::string FormatFixed(double value, int width, int decimals);

// A whole number in plain decimal, no padding.
std::string FormatWhole(std::int64_t value);

// The 16-character scientific format of the measurement report: a blank or "-",
// one digit, ".", nine digits, "E", the exponent's sign and two digits; ten
// significant digits of the value, rounded to the nearest.
std::string FormatScientific16(float value);
// The same 16 characters written at `out`, which must have room for 32; returns the
// end. For writers that put out many values without a string for each.
char* WriteScientific16(char* out, float value);

// Optional leading blanks or tabs, an optional sign, digits with an optional "."
// fraction (at least one digit in all), an optional exponent, and nothing after it.
std::optional<double> ParseReal(std::string_view text);

// An optional sign and decimal digits, nothing else; it must fit in 32 bits.
std::optional<std::int32_t> ParseInteger(std::string_view text);

}  // namespace pelmora
