// A supervisor and a student at the real screens: typing, clicking only what is shown
// and enabled, choosing from lists, and standing at the tap of a preparation screen
// tick by tick the way a careful student does (fast while far from the mark, slower
// as it nears, "Slow" for the last drops). Every step checks where it lands, so a
// run that goes astray stops at the step that went wrong.
//
// Use each step inside ASSERT_NO_FATAL_FAILURE.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <cstdint>
#include <utility>

#include "app/common.h"
#include "model/dosing.h"
#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/f05_export.h"
#include "screens/f06_makesolution.h"
#include "screens/f07_measurement.h"
#include "screens/f07_measurement_widgets.h"
#include "screens/f08_makesolution_2.h"
#include "screens/screens.h"
#include "support/scripted.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora::testing {

inline const QString LampQuestion =
    QStringLiteral("One or more lamps is off.\r\nAre you sure you want to continue?");

// Only what the user can see and reach can be clicked.
inline void Click(QAbstractButton* button) {
    ASSERT_TRUE(button->window()->isVisible() && button->isVisible())
        << button->objectName().toStdString() << " is not on the screen";
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString() << " is disabled";
    button->click();
}

// Picks an item of a drop-down list, as choosing it with the mouse does.
inline void Choose(QComboBox* list, int item) {
    ASSERT_TRUE(list->window()->isVisible() && list->isVisible() && list->isEnabled())
        << list->objectName().toStdString() << " cannot be opened";
    ASSERT_LT(item, list->count());
    list->setCurrentIndex(item);
    emit list->activated(item);
}

// Replaces the edit's text by typing over it.
inline void TypeOver(QLineEdit* edit, const QString& text) {
    ASSERT_TRUE(edit->isVisible() && edit->isEnabled()) << edit->objectName().toStdString();
    edit->selectAll();
    TypeInto(edit, text);
}

inline void ExpectShown(ScreenForm* screen) {
    ASSERT_TRUE(screen->isVisible() && screen->isEnabled())
        << screen->windowTitle().toStdString() << " is not the screen in use";
}

// One tick of a preparation screen's tap: only while its timer runs, as the real
// timer would fire only then.
template <typename Screen>
void TapTick(Screen& screen) {
    ASSERT_TRUE(screen.Timer1->isActive()) << "the tap is not running";
    screen.Timer1Timer();
}

// The student at the tap until `quantity` reaches `target`: each tick at the fastest
// slider position whose largest step (1.5 x the nominal amount x the speed factor)
// covers at most half of what is left, and stopping once what is left is less than
// half the smallest step. The level variable stands in for the student's eye on the
// meniscus. Returns the number of ticks.
template <typename Screen>
int DoseTo(Screen& screen, const float& quantity, float nominal, float target) {
    int ticks = 0;
    while (target - quantity >= 0.5F * nominal) {
        const float remaining = target - quantity;
        int position = 0;
        while (position < SpeedPositions &&
               1.5F * nominal * SpeedFactor(position + 1) <= remaining / 2.0F)
            ++position;
        screen.TrackBar1->setValue(position);
        TapTick(screen);
        if (::testing::Test::HasFatalFailure() || ++ticks > 100000)
            return ticks;
    }
    return ticks;
}

class ClassDriver {
public:
    explicit ClassDriver(ScriptedDialogs& dialogs) : dialogs(dialogs) {}

    // --- Supervisor ------------------------------------------------------------------

    void SupervisorLogsIn(const QString& userName, const QString& password) {
        ExpectShown(FRMSC);
        TypeOver(FRMSC->EditA1, userName);
        TypeOver(FRMSC->EditA2, password);
        Click(FRMSC->ButtonA1);
        ExpectShown(FRMSU);
    }

    void SupervisorCreatesSession(const QString& reference, const QString& password,
                                  const QString& name, const QStringList& percentages) {
        ExpectShown(FRMSU);
        TypeOver(FRMSU->EditB1, reference);
        TypeOver(FRMSU->EditB2, password);
        TypeOver(FRMSU->EditB3, name);
        QLineEdit* edits[] = {FRMSU->EditC1, FRMSU->EditC2, FRMSU->EditC3, FRMSU->EditC4};
        for (int n = 0; n < 4; ++n)
            TypeOver(edits[n], percentages.value(n));
        if (!FRMSU->CheckBox1->isChecked())
            Click(FRMSU->CheckBox1);
        Click(FRMSU->Button1);
        Click(FRMSU->Button2);
        ExpectShown(FRMSC);
    }

    // --- Session control ---------------------------------------------------------------

    void StudentLogsIn(const QString& reference, const QString& password) {
        ExpectShown(FRMSC);
        TypeOver(FRMSC->EditA1, reference);
        TypeOver(FRMSC->EditA2, password);
        Click(FRMSC->ButtonA2);
        ASSERT_TRUE(LoggedIn) << "the student login failed";
    }

    void LogsOut() {
        dialogs.AnswerYes();
        Click(FRMSC->ButtonM3);
        ASSERT_FALSE(LoggedIn);
    }

    void Select(int material, int measurement) {
        ExpectShown(FRMSC);
        if (SessionRecord.CurrentMaterial != material)
            Choose(FRMSC->ComboBoxB1, material - 1);
        if (SessionRecord.CurrentMeasurement[material] != measurement)
            Choose(FRMSC->ComboBoxB2, measurement - 1);
        ASSERT_EQ(SessionRecord.CurrentMaterial, material);
        ASSERT_EQ(SessionRecord.CurrentMeasurement[material], measurement);
    }

    // --- Stock solution and dilutions (materials 1 and 2) -----------------------------

    void PrepareStock(int material, int flask, float milligrams) {
        Select(material, 1);
        Click(FRMSC->ButtonB1G);
        TFRMMS& s = *FRMMS;
        ExpectShown(&s);
        Choose(s.ComboBoxA1, flask);
        Click(s.ButtonA1);
        Click(s.ButtonB1);
        DoseTo(s, s.SoluteWeight, WeighRatePerTick, milligrams);
        Click(s.ButtonB2);
        Click(s.ButtonB3);
        ASSERT_EQ(s.PreparationStep, 3) << "the weighing was not accepted";
        FillToTheMark(s, s.ButtonC1, s.ButtonC2, s.StockLevel);
        Click(s.ButtonC3);
        Click(s.ButtonM4);
        ExpectShown(FRMSC);
        ASSERT_TRUE(SessionRecord.StockPrepared[material]);
    }

    void PrepareDilution(int material, int measurement, int flask, int pipette) {
        Select(material, measurement);
        Click(FRMSC->ButtonB2G);
        TFRMMS& s = *FRMMS;
        ExpectShown(&s);
        Choose(s.ComboBoxD1, flask);
        Click(s.ButtonD1);
        Choose(s.ComboBoxE1, pipette);
        Click(s.ButtonE1);
        ASSERT_EQ(s.PreparationStep, 6);
        FillToTheMark(s, s.ButtonF1, s.ButtonF2, s.DilutionLevel);
        Click(s.ButtonF3);
        Click(s.ButtonM4);
        ExpectShown(FRMSC);
        ASSERT_TRUE(SessionRecord.SolutionPrepared[material][measurement]);
    }

    // --- Copolymer solution (materials 3 to 5) -----------------------------------------

    void PreparePolymer(int material, int measurement, int flask, float milligrams) {
        Select(material, measurement);
        Click(FRMSC->ButtonB2G);
        TFRMMX& x = *FRMMX;
        ExpectShown(&x);
        Choose(x.ComboBoxA1, flask);
        Click(x.ButtonA1);
        Click(x.ButtonB1);
        DoseTo(x, x.SoluteWeight, WeighRatePerTick, milligrams);
        Click(x.ButtonB2);
        Click(x.ButtonB3);
        ASSERT_EQ(x.PreparationStep, 3);
        // About half full: the range question must not come.
        FillToTheMark(x, x.ButtonC1, x.ButtonC2, x.HalfFillLevel, 50.0F);
        Click(x.ButtonC3);
        ASSERT_EQ(x.PreparationStep, 4);
        // 48 hours at five simulated minutes a tick.
        Click(x.ButtonD1);
        for (int tick = 0; tick < 576; ++tick)
            ASSERT_NO_FATAL_FAILURE(TapTick(x));
        EXPECT_EQ(x.LabelD1->text(), "48:00");
        Click(x.ButtonD3);
        ASSERT_EQ(x.PreparationStep, 5);
        FillToTheMark(x, x.ButtonE1, x.ButtonE2, x.FinalFillLevel);
        Click(x.ButtonE3);
        Click(x.ButtonM4);
        ExpectShown(FRMSC);
        ASSERT_TRUE(SessionRecord.SolutionPrepared[material][measurement]);
    }

    // --- Spectrometer ------------------------------------------------------------------

    // The reference, then the sample, each scanned over `range` nm to its end at `speed`
    // and saved.
    void MeasureSpectrum(int material, int measurement, QRadioButton* speed,
                         std::pair<int, int> range) {
        Select(material, measurement);
        Click(FRMSC->ButtonB3G);
        TFRMME& me = *FRMME;
        ExpectShown(&me);
        Click(me.ButtonT2);  // Load Reference
        ScanToTheEnd(speed, range);
        Click(me.ButtonS3);
        ASSERT_TRUE(me.ReferenceMeasured);
        ASSERT_TRUE(me.Panel1->isVisible());
        Click(me.ButtonT1);  // Load Sample: no question, the reference is measured
        ScanToTheEnd(speed, range);
        Click(me.ButtonS3);
        ExpectShown(FRMSC);
        ASSERT_TRUE(SessionRecord.SpectrumMeasured[material][measurement]);
    }

    void ViewSpectrum(int material, int measurement) {
        Select(material, measurement);
        Click(FRMSC->ButtonB3V);
        TFRMME& me = *FRMME;
        ExpectShown(&me);
        ASSERT_TRUE(me.Panel2->isVisible());
        EXPECT_FALSE(me.ButtonS1->isEnabled());
        for (int i = 0; i < SpectrumPoints; ++i)
            ASSERT_EQ(me.Spectra.measuredAbsorbance[static_cast<std::size_t>(i)],
                      SessionRecord.SavedAbsorbance[material][measurement][i]);
        EXPECT_GT(LimePixels(me.PaintBox1->Image()), 600) << "no curve on the plot";
        Click(me.ButtonS2);
        ExpectShown(FRMSC);
    }

    // --- Export ------------------------------------------------------------------------

    void ExportEverything(const QString& path) {
        Click(FRMSC->ButtonM1);
        ExpectShown(FRMEX);
        Click(FRMEX->ButtonS1);
        dialogs.ChooseSavePath(path);
        Click(FRMEX->ButtonM1);
        Click(FRMEX->ButtonM2);
        ExpectShown(FRMSC);
    }

    int scanTicks = 0;  // timer ticks the scans took, all together

private:
    // Add solvent, dose to the mark (or to `target` percent), Stop.
    template <typename Screen>
    void FillToTheMark(Screen& screen, QPushButton* add, QPushButton* stop, const float& level,
                       float target = 100.0F) {
        Click(add);
        DoseTo(screen, level, FillRatePerTick, target);
        Click(stop);
    }

    // Wavelength Scan with both lamps on; a student who finds a lamp off says No to the
    // question, switches it on and tries again. Then the range (typed only where the
    // edits do not already show it), Scan at `speed`, and the screen's clock ticked
    // until the scan has reached its end.
    void ScanToTheEnd(QRadioButton* speed, std::pair<int, int> range) {
        TFRMME& me = *FRMME;
        if (!me.CheckBoxL1->isChecked() || !me.CheckBoxL2->isChecked()) {
            dialogs.AnswerNo();
            Click(me.ButtonT3);
            ASSERT_EQ(dialogs.questions.value(dialogs.questions.size() - 1), LampQuestion);
            ASSERT_TRUE(me.Panel1->isVisible()) << "No must leave the scan panel closed";
            for (QCheckBox* lamp : {me.CheckBoxL1, me.CheckBoxL2})
                if (!lamp->isChecked())
                    Click(lamp);
        }
        Click(me.ButtonT3);
        ASSERT_TRUE(me.Panel2->isVisible());
        TypeRangeEdge(me.EditW1, range.first, me.RangeStart);
        TypeRangeEdge(me.EditW2, range.second, me.RangeEnd);
        Click(speed);
        Click(me.ButtonS1);
        ASSERT_TRUE(me.Scanning);
        for (int guard = 0; me.Scanning && guard < 1000; ++guard) {
            me.Timer1Timer();
            ++scanTicks;
        }
        ASSERT_FALSE(me.Scanning);
        ASSERT_EQ(me.ButtonS1->text(), "Clear");
    }

    // Types the wavelength and presses Enter, which runs the edit's exit handler.
    static void TypeRangeEdge(QLineEdit* edit, int nm, const std::int32_t& rangeEdge) {
        if (edit->text() == QString::number(nm) && rangeEdge == nm)
            return;
        TypeOver(edit, QString::number(nm));
        PressEnter(edit);
        ASSERT_EQ(rangeEdge, nm) << edit->objectName().toStdString();
    }

    static int LimePixels(const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(0, 255, 0) ? 1 : 0;
        return count;
    }

    ScriptedDialogs& dialogs;
};

// What lasts from one run of the program to the next is put back to the program's
// start: nobody logged in, nothing loaded, the lamps off, Fast and Absorbance chosen,
// nothing ticked for export, the default export name.
inline void FreshProgram() {
    StartOfProgram();
    LastScanStart = 200;
    LastScanEnd = 800;
    FRMME->CheckBoxL1->setChecked(false);
    FRMME->CheckBoxL2->setChecked(false);
    FRMME->RadioButtonS1->setChecked(true);
    FRMME->RadioButtonM1->setChecked(true);
    FRMSU->CheckBox1->setChecked(false);
    for (int m = 1; m <= MaterialCount; ++m)
        for (int k = 1; k <= MeasurementCount; ++k)
            FRMEX->CheckBox(m, k)->setChecked(false);
    FRMEX->SaveDialogFileName.clear();
    ShowScreen(ScreenSessionControl);
}

}  // namespace pelmora::testing
