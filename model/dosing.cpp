#include "dosing.h"

#include <array>
#include <cmath>

#include "numfmt.h"

namespace pelmora {
namespace {

constexpr std::array<float, FlaskSizeCount> FlaskMillilitresList = {5.0F, 10.0F, 25.0F, 50.0F,
                                                                    100.0F};
constexpr std::array<float, FlaskSizeCount> FlaskLitresList = {0.005F, 0.01F, 0.025F, 0.05F, 0.1F};
constexpr std::array<float, PipetteCount> PipetteLitresList = {
    0.000025F, 0.00005F, 0.000075F, 0.0001F, 0.000125F, 0.00015F, 0.000175F, 0.0002F};

template <std::size_t N>
float Lookup(const std::array<float, N>& list, std::int32_t index) {
    if (index < 1 || index > static_cast<std::int32_t>(N))
        return 0.0F;
    return list[static_cast<std::size_t>(index - 1)];
}

}  // namespace

float SpeedFactor(int position) {
    const float exponent = static_cast<float>(position / 1.5);
    return static_cast<float>(std::exp(static_cast<double>(exponent)));
}

float DoseTick(float quantity, float rate, float speedFactor, double u, float limit) {
    const float inc = rate * speedFactor;
    const float sum = inc + quantity;
    const float next = static_cast<float>(static_cast<double>(sum) + u * inc / 2.0);
    return next > limit ? limit : next;
}

float FlaskMillilitres(std::int32_t flaskIndex) {
    return Lookup(FlaskMillilitresList, flaskIndex);
}

float FlaskLitres(std::int32_t flaskIndex) {
    return Lookup(FlaskLitresList, flaskIndex);
}

float PipetteLitres(std::int32_t pipetteIndex) {
    return Lookup(PipetteLitresList, pipetteIndex);
}

bool WeightCheckPasses(float weightMilligrams) {
    return weightMilligrams >= 1.0F;
}

bool FillCheckPasses(float levelPercent, std::int32_t flaskIndex) {
    const float millilitres = static_cast<float>(static_cast<double>(levelPercent) *
                                                 FlaskMillilitres(flaskIndex) / 100.0);
    return millilitres >= 1.0F;
}

float SolutionConcentration(float weightMilligrams, std::int32_t flaskIndex, float levelPercent) {
    if (!IsFlaskSizeIndex(flaskIndex))
        return 0.0F;
    const long double perMillilitre =
        static_cast<long double>(weightMilligrams) / FlaskMillilitres(flaskIndex);
    return static_cast<float>(perMillilitre * (100.0L / levelPercent));
}

float DilutionFactor(std::int32_t pipetteIndex, std::int32_t flaskIndex, float levelPercent) {
    if (!IsPipetteIndex(pipetteIndex) || !IsFlaskSizeIndex(flaskIndex))
        return 0.0F;
    const long double ratio =
        static_cast<long double>(PipetteLitres(pipetteIndex)) / FlaskLitres(flaskIndex);
    return static_cast<float>(ratio * (100.0L / levelPercent));
}

std::string ReadOutFigure(float amount) {
    return FormatFixed(amount, 4, 2);
}

}  // namespace pelmora
