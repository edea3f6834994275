// Disabled text must stay readable: a view of stored work shows the weight, the flask,
// the pipette and the clock in disabled controls. Readable means a contrast of at least
// 4.5:1 against the background (WCAG relative luminance), checked on every screen's
// palette and on the pixels of the view mode's controls as they are drawn.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <cstring>

#include "app/common.h"
#include "app/screen_form.h"
#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/f05_export.h"
#include "screens/f06_makesolution.h"
#include "screens/f07_measurement.h"
#include "screens/f08_makesolution_2.h"
#include "screens/screens.h"
#include "support/scripted.h"

namespace pelmora {
namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) +
           0.0722 * Linear(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Contrast, MatchesTheWorkedValues) {
    EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(QColor(190, 190, 190), Aqua), 1.48, 0.01);
    EXPECT_NEAR(Contrast(QColor(128, 128, 128), Aqua), 3.15, 0.01);
}

// What every label, group title, check box, radio button, edit and list of the aqua
// screens draws its disabled text with.
TEST(DisabledText, EveryScreenPaletteIsReadableOnAqua) {
    const ScreenForm* screens[] = {FRMSC, FRMSU, FRMEX, FRMMS, FRMME, FRMMX};
    for (const ScreenForm* screen : screens) {
        ASSERT_EQ(screen->palette().color(QPalette::Window), Aqua);
        for (const QWidget* w : screen->findChildren<QWidget*>()) {
            if (qobject_cast<const QPushButton*>(w) != nullptr || w == screen->EditFooter)
                continue;
            SCOPED_TRACE(w->objectName().toStdString());
            const QPalette& p = w->palette();
            QList<QPalette::ColorRole> roles = {QPalette::WindowText, QPalette::Text};
            if (qobject_cast<const QComboBox*>(w) != nullptr)
                roles << QPalette::ButtonText;
            for (QPalette::ColorRole role : roles) {
                // Red headings and blue step titles keep their colour in every state.
                const QColor disabled = p.color(QPalette::Disabled, role);
                if (disabled.red() != disabled.green() || disabled.green() != disabled.blue())
                    continue;
                EXPECT_GE(Contrast(disabled, Aqua), 4.5) << role;
                EXPECT_GE(Contrast(disabled, Qt::black), 2.5) << role << ": still told from black";
            }
        }
    }
}

// The darkest pixel of a control's text against aqua. Where the text stands on a list's
// lighter face, its contrast there is higher still.
double DrawnContrast(QWidget* w) {
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (Luminance(c) < Luminance(darkest))
                darkest = c;
        }
    }
    return Contrast(darkest, Aqua);
}

TEST(DisabledText, AViewOfAPolymerPreparationCanBeRead) {
    testing::ScriptedDialogs dialogs;
    std::memset(&SessionRecord, 0, sizeof SessionRecord);
    ResetSessionRecord(SessionRecord);
    SessionRecord.CurrentMaterial = 4;
    SessionRecord.CurrentMeasurement[4] = 2;
    SessionRecord.PolymerFlask[4][2] = 3;
    SessionRecord.PolymerWeight[4][2] = 12.5F;
    SessionRecord.PolymerWait[4][2] = 2880;
    PreparationMode = 4;
    ShowScreen(ScreenPolymer);
    TFRMMX& x = *FRMMX;
    // The flask list, the weight, the clock and a group's title.
    QWidget* shown[] = {x.ComboBoxA1, x.LabelB1, x.LabelD1, x.GroupBoxB};
    for (QWidget* w : shown) {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_FALSE(w->isEnabled());
        EXPECT_GE(DrawnContrast(w), 4.5);
    }
}

TEST(DisabledText, ABoxOfAMissingMeasurementCanBeRead) {
    testing::ScriptedDialogs dialogs;
    std::memset(&SessionRecord, 0, sizeof SessionRecord);
    ResetSessionRecord(SessionRecord);
    ShowScreen(ScreenExport);
    QCheckBox* box = FRMEX->findChild<QCheckBox*>("CheckBoxA01");
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->isEnabled());
    EXPECT_GE(DrawnContrast(box), 4.5);
}

}  // namespace
}  // namespace pelmora
