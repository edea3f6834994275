#include "model/instrument_controls.h"

#include "model/numfmt.h"
#include "model/plot_geometry.h"

namespace pelmora {

std::int32_t CorrectedRangeStart(std::int32_t typed, std::int32_t rangeEnd) {
    std::int32_t value = typed;
    if (value > rangeEnd - NarrowestScanSpan)
        value = rangeEnd - NarrowestScanSpan;
    if (value < LowestWavelength)
        value = LowestWavelength;
    return value;
}

std::int32_t CorrectedRangeEnd(std::int32_t typed, std::int32_t rangeStart) {
    std::int32_t value = typed;
    if (value < rangeStart + NarrowestScanSpan)
        value = rangeStart + NarrowestScanSpan;
    if (value > HighestWavelength)
        value = HighestWavelength;
    return value;
}

std::int32_t ClampedTargetTemperature(std::int32_t typed, std::int32_t minimum,
                                      std::int32_t maximum) {
    if (typed < minimum)
        return minimum;
    if (typed > maximum)
        return maximum;
    return typed;
}

CellTemperatureStep StepCellTemperature(std::int32_t temperature, std::int32_t target) {
    if (temperature < target)
        ++temperature;
    else if (temperature > target)
        --temperature;
    const double degrees = temperature / 100.0;
    const bool reached = temperature == target;
    return {temperature, reached,
            reached ? FormatFixed(degrees, 2, 0) : FormatFixed(degrees, 3, 1)};
}

}  // namespace pelmora
