#include "flask.h"

#include <cmath>
#include <cstddef>

namespace pelmora {
namespace {

// The bulb from the shoulder down (rows 233..386), one value per row.
constexpr std::array<std::int32_t, FlaskRows - 233> BulbProfile = {
    61, 61, 60, 60, 59, 58, 58,                                                      // 233-239
    57, 57, 56, 55, 54, 53, 52, 51, 51, 50, 49, 48, 47, 46, 46, 45, 44, 43, 43, 42,  // 240-259
    41, 40, 40, 39, 38, 37, 37, 36, 35, 34, 34, 33, 33, 32, 31, 31, 30, 29, 28, 28,  // 260-279
    27, 27, 26, 25, 25, 24, 24, 23, 22, 22, 21, 20, 20, 19, 19, 18, 18, 17, 17, 16,  // 280-299
    16, 15, 15, 14, 14, 13, 13, 12, 12, 11, 11, 10, 10, 9,  9,  8,  8,  8,  7,  7,   // 300-319
    7,  6,  6,  6,  6,  5,  5,  5,  5,  5,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,   // 320-339
    4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  5,  5,  5,  5,  6,  6,  6,  6,  7,   // 340-359
    7,  7,  8,  8,  8,  9,  9,  10, 10, 10, 11, 11, 12, 13, 13, 14, 14, 15, 16, 16,  // 360-379
    17, 18, 19, 19, 20, 21, 22,                                                      // 380-386
};

struct ProfileRun {
    int first;
    int last;
    std::int32_t value;
};

// The lip, the ground-glass joint and the neck down to its shoulder.
constexpr ProfileRun NeckRuns[] = {
    {0, 3, 60},   {4, 5, 59},   {6, 10, 60},  {11, 37, 63},  {38, 40, 64},
    {41, 41, 63}, {42, 42, 62}, {43, 46, 63}, {47, 232, 62},
};

constexpr std::array<std::int32_t, FlaskRows> MakeProfile() {
    std::array<std::int32_t, FlaskRows> profile{};
    for (const ProfileRun& run : NeckRuns)
        for (int y = run.first; y <= run.last; ++y)
            profile[static_cast<std::size_t>(y)] = run.value;
    for (std::size_t i = 0; i < BulbProfile.size(); ++i)
        profile[233 + i] = BulbProfile[i];
    return profile;
}

constexpr long double Pi = 3.141592653589793238462643383279502884L;

constexpr int MeniscusRows = 4;
// Pixels of liquid next to each wall on the surface row and the three rows above it.
constexpr int MeniscusReach[MeniscusRows] = {10, 6, 3, 1};

}  // namespace

const std::array<std::int32_t, FlaskRows> FlaskProfile = MakeProfile();

FlaskVolumes BuildFlaskVolumeTable() {
    FlaskVolumes volumes{};
    for (int y = 0; y < FlaskRows; ++y) {
        const int width = FlaskPictureWidth - 2 * FlaskProfile[static_cast<std::size_t>(y)];
        const float radius = static_cast<float>(width / 2.0);
        volumes[static_cast<std::size_t>(y)] = static_cast<float>(Pi * radius * radius);
    }
    float sum = 0.0F;
    for (int y = FlaskBottomRow; y >= 0; --y) {
        sum = sum + volumes[static_cast<std::size_t>(y)];
        volumes[static_cast<std::size_t>(y)] = sum;
    }
    const float divisor = volumes[FlaskMarkRow];
    for (int y = FlaskBottomRow; y >= 0; --y)
        volumes[static_cast<std::size_t>(y)] = volumes[static_cast<std::size_t>(y)] / divisor;
    return volumes;
}

int FlaskSurfaceRow(const FlaskVolumes& volumes, float fraction) {
    // The floor row is always liquid; the surface is looked for from the row above it.
    int y = FlaskBottomRow - 1;
    while (y > 0 && !(volumes[static_cast<std::size_t>(y)] >= fraction))
        --y;
    return y;
}

std::vector<PixelSpan> LiquidSpans(const FlaskVolumes& volumes, float fraction) {
    std::vector<PixelSpan> spans;
    if (!(fraction > 0.0F))
        return spans;
    const int surface = FlaskSurfaceRow(volumes, fraction);
    spans.reserve(static_cast<std::size_t>(FlaskBottomRow - surface + 2 * MeniscusRows));
    for (int y = FlaskBottomRow; y > surface; --y) {
        const int p = FlaskProfile[static_cast<std::size_t>(y)];
        spans.push_back({y, p, FlaskPictureWidth - 1 - p});
    }
    for (int i = 0; i < MeniscusRows && surface - i >= 0; ++i) {
        const int y = surface - i;
        const int p = FlaskProfile[static_cast<std::size_t>(y)];
        const int reach = MeniscusReach[i];
        spans.push_back({y, p, p + reach - 1});
        spans.push_back({y, FlaskPictureWidth - p - reach, FlaskPictureWidth - 1 - p});
    }
    return spans;
}

FillRegion FlaskFillRegion(const FlaskVolumes& volumes, float fraction) {
    // The same test as the drawing: what is not drawn is not there.
    if (!(fraction > 0.0F))
        return FillRegion::Empty;
    const int surface = FlaskSurfaceRow(volumes, fraction);
    if (surface <= FlaskMarkRow)
        return FillRegion::AtOrAboveMark;
    return surface <= FlaskNeckBottomRow ? FillRegion::InTheNeck : FillRegion::BelowTheNeck;
}

int HeapSize(float weightMilligrams) {
    if (!(weightMilligrams > 0.0F))
        return 0;
    const float c = static_cast<float>(std::log(100.0 * static_cast<double>(weightMilligrams)));
    // A trace below 1/e hundredths of a milligram would give a negative size, and a
    // weight from a damaged file could give a huge one; neither is a heap.
    if (!(c > 0.0F))
        return 0;
    if (c > 100.0F)
        return 100;
    return static_cast<int>(c);
}

}  // namespace pelmora
