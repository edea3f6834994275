// The simulated balance and tap shared by both preparation screens: the speed slider,
// one dosing tick with its random part and limits, the flask and pipette volumes,
// the checks an OK button makes, and the concentrations stored on saving.
#pragma once

#include <cstdint>
#include <string>

namespace pelmora {

// Nominal amounts per 100 ms tick while an Add button runs.
constexpr float WeighRatePerTick = 0.02F;  // mg of solid
constexpr float FillRatePerTick = 0.01F;   // percent of the flask's nominal volume

// Weighing and filling stop silently here; 103.4 % keeps the liquid in the neck,
// below the ground-glass joint.
constexpr float WeightLimit = 1000.0F;
constexpr float LevelLimit = 103.4F;

// Slider positions 0 ("Slow") .. 10 ("Fast").
constexpr int SpeedPositions = 10;

// exp(position / 1.5), the quotient and the result each held as float32: 1 at
// "Slow", about 785.8 at "Fast".
float SpeedFactor(int position);

// One tick of an Add button: inc = rate x speed (float32), then
// (inc + quantity) + u x inc / 2, clamped at `limit`. So a tick adds 1.0 to 1.5 times
// the nominal amount, and nothing while the rate is zero.
float DoseTick(float quantity, float rate, float speedFactor, double u, float limit);

// The flask list: 0 "None", 1 5 ml, 2 10 ml, 3 25 ml, 4 50 ml, 5 100 ml. The pipette
// list: 0 "None", 1 25 ul .. 8 200 ul in steps of 25 ul.
constexpr int FlaskSizeCount = 5;
constexpr int PipetteCount = 8;
constexpr bool IsFlaskSizeIndex(std::int32_t i) {
    return i >= 1 && i <= FlaskSizeCount;
}
constexpr bool IsPipetteIndex(std::int32_t i) {
    return i >= 1 && i <= PipetteCount;
}

// Volumes by list index (float32 nearest the decimal values). An index outside the
// list, such as 0 "None" or a number from a damaged session file, gives 0.
float FlaskMillilitres(std::int32_t flaskIndex);
float FlaskLitres(std::int32_t flaskIndex);
float PipetteLitres(std::int32_t pipetteIndex);

// The weighing passes from 1.0 mg on.
bool WeightCheckPasses(float weightMilligrams);
// The filled volume (level x flask volume / 100, float32) passes from 1.0 ml on.
bool FillCheckPasses(float levelPercent, std::int32_t flaskIndex);

// (weight / flask ml) x (100 / level), evaluated in long double in that grouping and
// rounded to float32: mg per ml of a weighed solution (stock or polymer). Without a
// valid flask the result is 0.
float SolutionConcentration(float weightMilligrams, std::int32_t flaskIndex, float levelPercent);
inline float StockConcentration(float weight, std::int32_t flaskIndex, float level) {
    return SolutionConcentration(weight, flaskIndex, level);
}
inline float PolymerConcentration(float weight, std::int32_t flaskIndex, float level) {
    return SolutionConcentration(weight, flaskIndex, level);
}

// (pipette litres / flask litres) x (100 / level), in the same manner. Without a
// valid pipette or flask the result is 0.
float DilutionFactor(std::int32_t pipetteIndex, std::int32_t flaskIndex, float levelPercent);

// The figure of the weight and volume read-outs: two decimals, width 4 ("12.34",
// "0.00"). The screens put it into their words, in their language.
std::string ReadOutFigure(float amount);

}  // namespace pelmora
