// The geometry of the spectrum plot on the measurement screen: where the wavelength
// ticks go, how a grid index and a value become pixels, the autoscaled value axis, and
// where the cursor stands. Pixel coordinates are truncated toward zero throughout.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pelmora {

constexpr int LowestWavelength = 200;   // nm, grid index 0
constexpr int HighestWavelength = 800;  // nm, grid index 1200
constexpr int NarrowestScanSpan = 10;   // nm between the ends of a scan range
constexpr int LastGridIndex = 1200;

// Grid index of a whole wavelength in nm: 2 points per nm from 200 nm.
constexpr int GridIndexOf(int wavelength) {
    return (wavelength - LowestWavelength) * 2;
}

// A scan range that the plot can draw: start in 200..790, end in start+10..800.
// Ranges the screen sets are left as they are; a damaged one is pulled into shape.
struct ScanRange {
    int start = LowestWavelength;
    int end = HighestWavelength;
};
ScanRange ClampScanRange(int start, int end);

// The drawing area and the part of the grid it shows.
struct PlotFrame {
    int width = 0;         // W
    int height = 0;        // H
    int usableWidth = 0;   // Wp = W - 2
    int usableHeight = 0;  // Hp = H - 2
    ScanRange range;
    int i0 = 0;             // grid index of the range start
    int i1 = 0;             // grid index of the range end
    int ic = 0;             // last grid index scanned so far, at most i1; below i0: none
    float xscale = 0.0F;    // pixels per grid index
    bool complete = false;  // the scan has reached the range end: the value axis shows

    int X(int gridIndex) const;
    bool HasCurve() const { return ic >= i0; }
};
PlotFrame MakePlotFrame(int width, int height, int rangeStart, int rangeEnd, int scanPosition);

// nm between wavelength ticks for a range of `span` nm.
int WavelengthTickStep(int span);

struct WavelengthTick {
    int x;
    int wavelength;
};
// Ticks at whole multiples of the step inside the range, none within 20 pixels of
// either side.
std::vector<WavelengthTick> WavelengthTicks(const PlotFrame& frame);

// Upper end of the value axis for the values i0..ic: their largest value, at least
// 0.02 and at most `limit`, times 1.05. Nothing scanned yet gives 0.021.
float PlotYMax(std::span<const float> values, const PlotFrame& frame, float limit);
constexpr float AbsorbanceLimit = 2.0F;
constexpr float TransmittanceLimit = 1.0F;

// The row of a value: 0 sits one pixel above the bottom line, ymax on row 1.
int PlotY(float value, float ymax, int usableHeight);

struct CurvePoint {
    int x;
    int y;
};
// The curve from i0 up to ic, one point per grid index.
std::vector<CurvePoint> CurvePoints(std::span<const float> values, const PlotFrame& frame,
                                    float ymax);

struct ValueAxisFormat {
    float step;
    int width;
    int decimals;
};
ValueAxisFormat ValueAxisFormatFor(float ymax);

struct ValueTick {
    int y;
    std::string label;
};
// Ticks from the first step above 0 up to ymax, none within 10 pixels of the top or
// the bottom; the values add up in single precision as the axis is walked.
std::vector<ValueTick> ValueTicks(float ymax, int usableHeight);

// Column of the cursor line.
int CursorX(int cursorIndex, const PlotFrame& frame);

// The grid index under a click `x` pixels from the plot's left edge, held within the
// scanned range so a click on the frame cannot leave it.
int ClickCursorIndex(int x, int width, int rangeStart, int rangeEnd);

// The grid index of a wavelength typed for the cursor: held within the range (text
// that is no number means the range start), to the nearest half nm, ties to even.
int TypedCursorIndex(std::optional<double> wavelength, int rangeStart, int rangeEnd);

}  // namespace pelmora
