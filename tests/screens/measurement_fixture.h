// A student logged in to a session whose AMMP measurement 3 is prepared (stock 0.1 mg/ml
// diluted 1:10), standing on the measurement screen with both lamps on, Fast speed and
// the absorbance display; the screen's clock is stopped and ticked by hand.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstring>

#include "app/common.h"
#include "model/random.h"
#include "model/session_record.h"
#include "screens/f07_measurement.h"
#include "screens/f07_measurement_widgets.h"
#include "screens/screens.h"
#include "support/scripted.h"

namespace pelmora::testing {

inline bool On(QWidget* w) {
    return w->isEnabledTo(w->window());
}

// Columns of the plot between x = from and x = to where the curve shows.
inline int CurveColumns(const QImage& plot, int from, int to) {
    int columns = 0;
    for (int x = from; x <= to; ++x)
        for (int y = 1; y < plot.height() - 1; ++y)
            if (plot.pixelColor(x, y) == QColor(0, 255, 0)) {
                ++columns;
                break;
            }
    return columns;
}

// Whether the value axis is drawn at the plot's left edge.
inline bool HasValueAxis(const QImage& plot) {
    for (int y = 11; y < plot.height() - 12; ++y)
        if (plot.pixelColor(2, y) == QColor(128, 128, 128))
            return true;
    return false;
}

class MeasurementScreenTest : public ::testing::Test {
protected:
    TFRMME& me = *FRMME;
    ScriptedDialogs dialogs;
    TemporaryWorkingDirectory directory;

    void SetUp() override {
        me.Timer1->stop();
        // Three draws in four subtract a count, one in four adds one.
        ScriptRandom({0.1, 0.6, 0.3, 0.95});
        LastScanStart = 200;
        LastScanEnd = 800;
        std::memset(&SessionRecord, 0, sizeof(SessionRecord));
        ResetSessionRecord(SessionRecord);
        SessionRecord.SessionReference.assign("GROUP7");
        SessionRecord.SessionPassword.assign("secret");
        SessionRecord.CurrentMaterial = 1;
        SessionRecord.CurrentMeasurement[1] = 3;
        SessionRecord.StockPrepared[1] = 1;
        SessionRecord.StockConcentration[1] = 0.1F;
        for (int k = 3; k <= 4; ++k) {
            SessionRecord.SolutionPrepared[1][k] = 1;
            SessionRecord.DilutionFactor[1][k] = 0.1F;
        }
        me.CheckBoxL1->setChecked(true);
        me.CheckBoxL2->setChecked(true);
        me.RadioButtonS1->setChecked(true);
        me.RadioButtonM1->setChecked(true);
        ShowScreen(ScreenMeasurement);
    }

    void TearDown() override {
        me.Timer1->stop();
        ScriptRandom({});
    }

    // One tick of the screen's clock, as the timer would run it.
    void Tick(int times = 1) {
        for (int i = 0; i < times; ++i) {
            me.Timer1Timer();
            me.Timer1->stop();
        }
    }

    // Ticks until the running scan ends; returns how many it took.
    int TicksToFinish() {
        int ticks = 0;
        while (me.Scanning && ticks < 10000) {
            Tick();
            ++ticks;
        }
        return ticks;
    }

    static void Type(QLineEdit* edit, const QString& text) { edit->setText(text); }

    // The user leaves the edit with Tab.
    static void Leave(QLineEdit* edit) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
    }

    static void PressEnter(QLineEdit* edit) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(edit, &press);
    }

    // Opens the scan panel on what is loaded and runs a scan at `speed` to its end.
    int ScanToTheEnd(QRadioButton* speed) {
        me.ButtonT3Click();
        speed->setChecked(true);
        me.ButtonS1Click();
        return TicksToFinish();
    }

    // Load Reference, scan it over `start`..`end` at Fast, save it as the reference.
    void MeasureReference(int start = 200, int end = 800) {
        me.ButtonT2Click();
        me.ButtonT3Click();
        Type(me.EditW1, QString::number(start));
        me.EditW1Exit();
        Type(me.EditW2, QString::number(end));
        me.EditW2Exit();
        me.ButtonS1Click();
        TicksToFinish();
        me.ButtonS3Click();
    }
};

}  // namespace pelmora::testing
