// The drawn flask as the student sees it: Image1 rendered to an image for several
// levels, the mark line, and the heap of weighed solid. Both preparation screens show
// the same picture for the same state.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <limits>

#include "model/flask.h"
#include "screens/f06_makesolution.h"
#include "screens/screens.h"

namespace pelmora {
namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

QImage Render(TFRMMS& screen, std::int32_t step, float weight, float level) {
    screen.PreparationStep = step;
    screen.SoluteWeight = weight;
    screen.StockLevel = level;
    screen.DilutionLevel = level;
    screen.DrawFlask();
    return screen.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Columns of row y the liquid should whiten, worked out from the surface row alone:
// whole rows below it, and 10, 6, 3 and 1 pixels at each wall on the surface row and
// the three rows above it.
bool ExpectedWhite(int y, int x, int surface) {
    const int p = FlaskProfile[static_cast<std::size_t>(y)];
    if (y > surface)
        return true;
    const int reach[] = {10, 6, 3, 1};
    const int above = surface - y;
    if (above > 3)
        return false;
    return x < p + reach[above] || x > 150 - p - reach[above];
}

struct LevelCase {
    float level;
    int surface;
};

class PictureAtLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(PictureAtLevel, LiquidMeniscusAndMarkInEveryInsidePixel) {
    const LevelCase c = GetParam();
    const QImage image = Render(*FRMMS, 3, 5.0F, c.level);
    ASSERT_EQ(image.size(), QSize(151, 391));
    int mismatches = 0;
    for (int y = 0; y <= FlaskBottomRow; ++y) {
        const int p = FlaskProfile[static_cast<std::size_t>(y)];
        // the glass next to the inside is black on every row below the lip
        if (y >= 11) {
            EXPECT_EQ(image.pixel(p - 1, y), Black) << "row " << y;
        }
        for (int x = p; x <= 150 - p; ++x) {
            if (y == FlaskMarkRow && x >= 62 && x <= 88) {
                if (image.pixel(x, y) != Black)
                    ++mismatches;
                continue;
            }
            // the joint and the lip are solid glass, drawn black across the neck
            if (y < 47 && image.pixel(x, y) == Black)
                continue;
            const bool white = image.pixel(x, y) == White;
            if (white != ExpectedWhite(y, x, c.surface)) {
                if (mismatches++ < 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y
                                  << (white ? " white" : " not white");
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, PictureAtLevel,
                         ::testing::Values(LevelCase{0.01F, 385}, LevelCase{20.0F, 360},
                                           LevelCase{50.0F, 329}, LevelCase{97.0F, 229},
                                           LevelCase{100.0F, 145}, LevelCase{101.0F, 116},
                                           LevelCase{103.4F, 49}));

TEST(FlaskPictureAtTheMark, LastWholeRowIs146AndTheMarkIsBlack) {
    const QImage image = Render(*FRMMS, 3, 5.0F, 100.0F);
    for (int x = 62; x <= 88; ++x) {
        EXPECT_EQ(image.pixel(x, 146), White) << x;
        EXPECT_EQ(image.pixel(x, 145), Black) << x;
    }
    // the meniscus creeps up the walls above the mark
    EXPECT_EQ(image.pixel(62, 142), White);
    EXPECT_NE(image.pixel(62, 141), White);
}

TEST(FlaskPictureWithoutLiquid, StepsWithoutALevelShowTheBareOutline) {
    const QImage bare = Render(*FRMMS, 1, 0.0F, 0.0F);
    // a level left over from a fill is not drawn in a step that has none
    EXPECT_EQ(Render(*FRMMS, 4, 0.0F, 60.0F), bare);
    EXPECT_EQ(Render(*FRMMS, 3, 0.0F, 0.0F), bare);
    EXPECT_EQ(bare.pixel(75, 386), qRgb(0, 255, 255));  // the form's aqua shows through
    EXPECT_EQ(bare.pixel(75, FlaskMarkRow), Black);
}

TEST(Heap, SizedByTheWeightAndStandingOnTheFloor) {
    struct Case {
        float weight;
        QRect geometry;  // on the form
    } cases[] = {{1.0F, QRect(234 + 72, 29 + 383, 8, 4)},
                 {10.0F, QRect(234 + 70, 29 + 381, 12, 6)},
                 {1000.0F, QRect(234 + 65, 29 + 376, 22, 11)},
                 {0.02F, QRect(234 + 76, 29 + 387, 0, 0)}};
    for (const Case& c : cases) {
        Render(*FRMMS, 2, c.weight, 0.0F);
        EXPECT_EQ(FRMMS->Shape1->geometry(), c.geometry) << c.weight << " mg";
        EXPECT_FALSE(FRMMS->Shape1->isHidden());
    }
    EXPECT_TRUE(FRMMS->Shape1->testAttribute(Qt::WA_TransparentForMouseEvents));

    // the 1000 mg heap is white on the flask's floor, centred below the neck
    Render(*FRMMS, 2, 1000.0F, 0.0F);
    const QImage form = FRMMS->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(form.pixel(234 + 76, 29 + 386), White);
    EXPECT_EQ(form.pixel(234 + 66, 29 + 386), White);
    EXPECT_NE(form.pixel(234 + 64, 29 + 386), White);
    EXPECT_EQ(form.pixel(234 + 76, 29 + 377), White);  // the apex
    EXPECT_NE(form.pixel(234 + 66, 29 + 377), White);
}

TEST(Heap, StaysUntilTheFirstLiquidCoversIt) {
    Render(*FRMMS, 2, 20.0F, 0.0F);
    Render(*FRMMS, 3, 20.0F, 0.0F);
    EXPECT_FALSE(FRMMS->Shape1->isHidden());
    Render(*FRMMS, 3, 20.0F, 0.01F);
    EXPECT_TRUE(FRMMS->Shape1->isHidden());
}

TEST(FlaskPictureFromAFile, ImpossibleLevelsNeitherCrashNorLeaveThePicture) {
    for (float level : {1e30F, -5.0F, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity()}) {
        const QImage image = Render(*FRMMS, 6, 0.0F, level);
        EXPECT_EQ(image.size(), QSize(151, 391));
        EXPECT_EQ(image.pixel(75, FlaskMarkRow), Black);
    }
}

}  // namespace
}  // namespace pelmora
