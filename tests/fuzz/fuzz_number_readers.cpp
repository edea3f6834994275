// Whatever a user types into a number edit: the readers accept it or refuse it, and
// what they accept writes back without trouble.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/numfmt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = pelmora::ParseReal(text)) {
        if (std::isnan(*value))
            std::abort();
        if (std::isfinite(*value)) {
            (void)pelmora::FormatFixed(*value, 6, 2);
            (void)pelmora::FormatScientific16(static_cast<float>(*value));
        }
    }
    if (const auto whole = pelmora::ParseInteger(text))
        (void)pelmora::FormatWhole(*whole);
    return 0;
}
