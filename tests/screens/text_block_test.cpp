// Multi-line texts as they come out on the screen: lines 13 px apart at the 11 px screen
// font, so that no descender touches the line below, measured on the rendered pixels.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMap>
#include <vector>

#include "app/screen_form.h"
#include "screens/f01_splash.h"
#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/f05_export.h"
#include "screens/f06_makesolution.h"
#include "screens/f07_measurement.h"
#include "screens/f08_makesolution_2.h"
#include "screens/screens.h"

namespace pelmora {
namespace {

struct Band {
    int top;
    int bottom;  // inclusive
};

// The runs of pixel rows that hold ink, anything other than the label's background.
std::vector<Band> InkBands(QWidget* label) {
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    std::vector<Band> bands;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixel(x, y) != background;
        if (!ink)
            continue;
        if (!bands.empty() && bands.back().bottom == y - 1)
            bands.back().bottom = y;
        else
            bands.push_back({y, y});
    }
    return bands;
}

std::vector<int> Tops(const std::vector<Band>& bands) {
    std::vector<int> tops;
    for (const Band& band : bands)
        tops.push_back(band.top - bands.front().top);
    return tops;
}

class TextBlock : public ::testing::Test {
protected:
    QWidget parent;
    void SetUp() override {
        parent.setFont(ScreenFont(11));
        parent.resize(300, 200);
    }
};

TEST_F(TextBlock, LinesStand13PixelsApartWithRoomBetweenThem) {
    // "p" above "A" is where a tight pitch shows first.
    QLabel* label = MakeTextBlock(&parent, "Lines", QStringLiteral("Ap\nAp\n\nAp"), QPoint(0, 0));
    EXPECT_EQ(label->text(), QStringLiteral("Ap\nAp\n\nAp"));
    EXPECT_EQ(label->height(), 4 * 13);
    const std::vector<Band> bands = InkBands(label);
    EXPECT_EQ(Tops(bands), std::vector<int>({0, 13, 39}));
}

TEST_F(TextBlock, WrappedLinesKeepThePitch) {
    QLabel* label =
        MakeTextBlock(&parent, "Wrapped", QStringLiteral("Ap Ap Ap Ap Ap Ap"), QRect(0, 0, 60, 80));
    label->setWordWrap(true);
    const std::vector<Band> bands = InkBands(label);
    ASSERT_GE(bands.size(), 2U);
    for (std::size_t i = 1; i < bands.size(); ++i)
        EXPECT_EQ(bands[i].top - bands[i - 1].top, 13) << i;
    EXPECT_EQ(label->heightForWidth(60), static_cast<int>(bands.size()) * 13);
}

// Every text of several lines on the seven screens: each line's ink stands apart from
// the next one's, a line's pitch further on.
TEST(ScreenTexts, NoLineTouchesTheNext) {
    const QWidget* screens[] = {FRMSP, FRMSC, FRMSU, FRMEX, FRMMS, FRMME, FRMMX};
    int checked = 0;
    for (const QWidget* screen : screens) {
        for (QLabel* label : screen->findChildren<QLabel*>()) {
            if (!label->text().contains(QLatin1Char('\n')) || label->font().pixelSize() != 11)
                continue;
            SCOPED_TRACE(label->objectName().toStdString());
            ++checked;
            const std::vector<Band> bands = InkBands(label);
            ASSERT_GE(bands.size(), 2U);
            for (std::size_t i = 0; i < bands.size(); ++i) {
                EXPECT_LE(bands[i].bottom - bands[i].top + 1, 13) << "lines run together";
                if (i > 0) {
                    EXPECT_GE(bands[i].top - bands[i - 1].top, 12) << i;
                }
            }
        }
    }
    // The help texts, the instructions and the splash's three lines.
    EXPECT_GE(checked, 6);
}

}  // namespace
}  // namespace pelmora
