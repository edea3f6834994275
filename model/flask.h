// The volumetric flask both preparation screens draw: its inside columns per picture
// row, the volume table that turns a fill level into a drawn height, the spans of
// white that the liquid and its meniscus cover, and the size of the weighed heap.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pelmora {

// The picture is 151 x 391 pixels; rows 0..386 lie inside the flask (row 386 is its
// floor), rows 387..390 are the glass base.
constexpr int FlaskPictureWidth = 151;
constexpr int FlaskPictureHeight = 391;
constexpr int FlaskRows = 387;
constexpr int FlaskBottomRow = FlaskRows - 1;
constexpr int FlaskMarkRow = 145;        // the graduation mark: 100 % of the nominal volume
constexpr int FlaskNeckBottomRow = 232;  // the lowest row of the narrow neck, above the bulb

// For each row, the first column inside the flask; the inside of row y runs from
// FlaskProfile[y] to 150 - FlaskProfile[y].
extern const std::array<std::int32_t, FlaskRows> FlaskProfile;

// Entry y: the volume held from row y down to the floor, as a fraction of the volume
// up to the mark (entry 145 is exactly 1).
using FlaskVolumes = std::array<float, FlaskRows>;

// Each row is a disc one pixel high whose diameter is the inside width; the discs are
// stacked from the floor up and normalised at the mark, all in float32 as the
// program has always drawn it.
FlaskVolumes BuildFlaskVolumeTable();

// The row where the liquid of `fraction` (level / 100) ends: the first row above the
// floor whose entry reaches the fraction. Rows below it are liquid whole; the row
// itself carries the meniscus. A fraction the flask cannot hold ends at row 0.
int FlaskSurfaceRow(const FlaskVolumes& volumes, float fraction);

// Where the top of the liquid stands, as the eye sees it in the drawn flask. The level
// is judged by eye and never shown as a number, so this is all that is said of it to
// a user who cannot see the picture.
enum class FillRegion {
    Empty,          // no liquid drawn
    BelowTheNeck,   // the surface lies in the bulb
    InTheNeck,      // in the neck, below the mark
    AtOrAboveMark,  // the surface touches the mark or has passed it
};
FillRegion FlaskFillRegion(const FlaskVolumes& volumes, float fraction);

// One run of pixels on one picture row, both ends included.
struct PixelSpan {
    int row;
    int first;
    int last;
    friend bool operator==(const PixelSpan&, const PixelSpan&) = default;
};

// Everything the liquid of `fraction` paints white, bottom row first: the whole inside
// of the rows below the surface, then the meniscus creeping four rows up the walls.
// Empty when the fraction is not above 0.
std::vector<PixelSpan> LiquidSpans(const FlaskVolumes& volumes, float fraction);

// The mark line drawn black over the liquid across the inside of the neck.
constexpr PixelSpan FlaskMarkLine{FlaskMarkRow, 62, 88};

// The heap of weighed solid is 2c wide and c high, with c the natural logarithm of
// 100 x weight (held as float32) truncated toward zero; no weight gives no heap.
int HeapSize(float weightMilligrams);

// The heap sits on the floor centred below the neck: left column and top row in
// picture coordinates for a heap of size c.
constexpr int HeapLeft(int c) {
    return 76 - c;
}
constexpr int HeapTop(int c) {
    return FlaskBottomRow + 1 - c;
}

}  // namespace pelmora
