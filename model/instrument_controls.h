// The rules behind the measurement screen's edits and its cell temperature, free of
// any widget: the scan range corrections and the temperature's step and read-out.
#pragma once

#include <cstdint>
#include <string>

namespace pelmora {

// A typed range start held at least the narrowest span below the end and not below
// the lowest wavelength; a typed end likewise above the start and not above the highest.
std::int32_t CorrectedRangeStart(std::int32_t typed, std::int32_t rangeEnd);
std::int32_t CorrectedRangeEnd(std::int32_t typed, std::int32_t rangeStart);

// A typed target temperature (whole degrees) held to minimum..maximum.
std::int32_t ClampedTargetTemperature(std::int32_t typed, std::int32_t minimum,
                                      std::int32_t maximum);

// One timer tick of the cell temperature (in 0.01 degC), moving 0.01 degC towards the
// target, and the read-out after it: "24.9" while moving, "25" on arrival.
struct CellTemperatureStep {
    std::int32_t temperature;
    bool reached;
    std::string readout;
};
CellTemperatureStep StepCellTemperature(std::int32_t temperature, std::int32_t target);

}  // namespace pelmora
