#include "plot_geometry.h"

#include <algorithm>
#include <cmath>

#include "model/numfmt.h"

namespace pelmora {
namespace {

// Truncation toward zero, as every pixel coordinate of the plot is formed; a value
// that is no number (a damaged spectrum) lands on 0 instead of undefined behaviour.
int Truncate(float value) {
    if (std::isnan(value))
        return 0;
    constexpr float limit = 1.0e9F;
    return static_cast<int>(std::clamp(value, -limit, limit));
}

}  // namespace

ScanRange ClampScanRange(int start, int end) {
    ScanRange range;
    range.start = std::clamp(start, LowestWavelength, HighestWavelength - NarrowestScanSpan);
    range.end = std::clamp(end, range.start + NarrowestScanSpan, HighestWavelength);
    return range;
}

int PlotFrame::X(int gridIndex) const {
    return Truncate(static_cast<float>(gridIndex - i0) * xscale);
}

PlotFrame MakePlotFrame(int width, int height, int rangeStart, int rangeEnd, int scanPosition) {
    PlotFrame frame;
    frame.width = width;
    frame.height = height;
    frame.usableWidth = width - 2;
    frame.usableHeight = height - 2;
    frame.range = ClampScanRange(rangeStart, rangeEnd);
    frame.i0 = GridIndexOf(frame.range.start);
    frame.i1 = GridIndexOf(frame.range.end);
    // A position behind the range end (the end was moved down after a scan) draws no
    // further than the end; one before the start draws nothing.
    const int reached = std::clamp(scanPosition, LowestWavelength - 1, frame.range.end);
    frame.ic = GridIndexOf(reached);
    frame.xscale = static_cast<float>(frame.usableWidth) / static_cast<float>(frame.i1 - frame.i0);
    frame.complete = scanPosition == frame.range.end;
    return frame;
}

int WavelengthTickStep(int span) {
    if (span >= 200)
        return 50;
    if (span >= 100)
        return 20;
    if (span >= 50)
        return 10;
    if (span >= 21)
        return 5;
    if (span >= 11)
        return 2;
    return 1;
}

std::vector<WavelengthTick> WavelengthTicks(const PlotFrame& frame) {
    std::vector<WavelengthTick> ticks;
    const int step = WavelengthTickStep(frame.range.end - frame.range.start);
    for (int wl = LowestWavelength; wl < frame.range.end;) {
        wl += step;
        if (wl <= frame.range.start)
            continue;
        const int x = frame.X(GridIndexOf(wl));
        if (x > 20 && x < frame.usableWidth - 20)
            ticks.push_back({x, wl});
    }
    return ticks;
}

float PlotYMax(std::span<const float> values, const PlotFrame& frame, float limit) {
    float ymax = 0.0F;
    if (frame.HasCurve()) {
        for (int i = frame.i0; i <= frame.ic; ++i) {
            const float v = values[static_cast<std::size_t>(i)];
            if (v > ymax)
                ymax = v;
        }
    }
    if (ymax < 0.02F)
        ymax = 0.02F;
    if (ymax > limit)
        ymax = limit;
    return ymax * 1.05F;
}

int PlotY(float value, float ymax, int usableHeight) {
    float v = std::isnan(value) ? 0.0F : value;
    if (v < 0.0F)
        v = 0.0F;
    if (v > ymax)
        v = ymax;
    int y = usableHeight - Truncate(static_cast<float>(usableHeight) * v / ymax);
    if (y < 1)
        y = 1;
    if (y == usableHeight)
        y = usableHeight - 1;
    return y;
}

std::vector<CurvePoint> CurvePoints(std::span<const float> values, const PlotFrame& frame,
                                    float ymax) {
    std::vector<CurvePoint> points;
    if (!frame.HasCurve())
        return points;
    points.reserve(static_cast<std::size_t>(frame.ic - frame.i0 + 1));
    for (int i = frame.i0; i <= frame.ic; ++i)
        points.push_back(
            {frame.X(i), PlotY(values[static_cast<std::size_t>(i)], ymax, frame.usableHeight)});
    return points;
}

ValueAxisFormat ValueAxisFormatFor(float ymax) {
    if (ymax > 1.1F)
        return {0.2F, 3, 1};
    if (ymax > 0.55F)
        return {0.1F, 3, 1};
    if (ymax > 0.22F)
        return {0.05F, 4, 2};
    if (ymax > 0.11F)
        return {0.02F, 4, 2};
    return {0.01F, 3, 2};
}

std::vector<ValueTick> ValueTicks(float ymax, int usableHeight) {
    std::vector<ValueTick> ticks;
    const ValueAxisFormat format = ValueAxisFormatFor(ymax);
    for (float v = 0.0F; v < ymax;) {
        v += format.step;
        const int y = usableHeight - Truncate(static_cast<float>(usableHeight) * v / ymax);
        if (y > 10 && y < usableHeight - 10)
            ticks.push_back({y, FormatFixed(v, format.width, format.decimals)});
    }
    return ticks;
}

int CursorX(int cursorIndex, const PlotFrame& frame) {
    const double x = static_cast<double>(cursorIndex - frame.i0) * frame.usableWidth /
                     static_cast<double>(frame.i1 - frame.i0);
    return static_cast<int>(x);
}

int ClickCursorIndex(int x, int width, int rangeStart, int rangeEnd) {
    const ScanRange range = ClampScanRange(rangeStart, rangeEnd);
    const float span = static_cast<float>(range.end - range.start);
    const float wl = static_cast<float>(x) / static_cast<float>(std::max(width, 1)) * span +
                     static_cast<float>(range.start);
    const int index = Truncate((wl - 200.0F) * 2.0F);
    return std::clamp(index, GridIndexOf(range.start), GridIndexOf(range.end));
}

int TypedCursorIndex(std::optional<double> wavelength, int rangeStart, int rangeEnd) {
    const ScanRange range = ClampScanRange(rangeStart, rangeEnd);
    double wl = wavelength.value_or(range.start);
    if (std::isnan(wl))
        wl = range.start;
    if (wl < range.start)
        wl = range.start;
    if (wl > range.end)
        wl = range.end;
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return static_cast<int>(std::nearbyint((wl - 200.0) * 2.0));
}

}  // namespace pelmora
