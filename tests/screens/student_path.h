// A student's whole path, login to export, driven by a pair of hands: the keyboard
// (the focus moves by Tab in each screen's own order, buttons and check boxes answer
// Space, lists and the speed slider the arrow keys, edits are typed into and Enter runs
// them) or the mouse. No handler is called by the test.
//
// The 100 ms timers of the tap and of the spectrometer tick only when the test
// delivers their timer event, exactly as the event loop delivers it when the
// interval has passed: real waiting would make the number of ticks, and with it
// the weighed amounts and the levels, depend on the machine's speed, and two
// walks could not be compared byte for byte. Their intervals are set long for the
// run so that the event processing of the mouse clicks cannot deliver one too.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "app/common.h"
#include "model/dosing.h"
#include "model/random.h"
#include "screens/f03_session.h"
#include "screens/f05_export.h"
#include "screens/f06_makesolution.h"
#include "screens/f07_measurement.h"
#include "screens/f07_measurement_widgets.h"
#include "screens/f08_makesolution_2.h"
#include "screens/screens.h"
#include "support/scripted.h"
#include "tests/screens/class_driver.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora::testing {

// How the student works the controls.
class Hands {
public:
    virtual ~Hands() = default;
    virtual void Press(QAbstractButton* button) = 0;  // buttons, check boxes, radio buttons
    virtual void Choose(QComboBox* list, int item) = 0;
    virtual void Type(QLineEdit* edit, const QString& text) = 0;  // then Enter
    virtual void SetSpeed(QSlider* slider, int position) = 0;
};

inline void ExpectUsable(QWidget* w) {
    ASSERT_TRUE(w->window()->isVisible() && w->isVisible() && w->isEnabled())
        << w->objectName().toStdString() << " cannot be used now";
}

// Keys go where a keyboard sends them: to the focus of the active window.
inline void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

class Keyboard : public Hands {
public:
    void Press(QAbstractButton* button) override {
        ASSERT_NO_FATAL_FAILURE(FocusByTab(button));
        Key(Qt::Key_Space);
    }
    void Choose(QComboBox* list, int item) override {
        ASSERT_NO_FATAL_FAILURE(FocusByTab(list));
        while (list->currentIndex() < item)
            Key(Qt::Key_Down);
        while (list->currentIndex() > item)
            Key(Qt::Key_Up);
        ASSERT_EQ(QApplication::focusWidget(), list) << "the list lost the focus";
    }
    void Type(QLineEdit* edit, const QString& text) override {
        ASSERT_NO_FATAL_FAILURE(FocusByTab(edit));
        Key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(static_cast<QWidget*>(nullptr), text);
        Key(Qt::Key_Return);
    }
    void SetSpeed(QSlider* slider, int position) override {
        if (slider->value() == position)
            return;
        ASSERT_NO_FATAL_FAILURE(FocusByTab(slider));
        while (slider->value() < position)
            Key(Qt::Key_Right);
        while (slider->value() > position)
            Key(Qt::Key_Left);
    }

private:
    // Tab until the control has the focus; a radio button of a group is reached by
    // tabbing into its group and moving along it with the arrow keys.
    static void FocusByTab(QWidget* target) {
        ASSERT_NO_FATAL_FAILURE(ExpectUsable(target));
        auto* radio = qobject_cast<QRadioButton*>(target);
        for (int presses = 0; presses < 200; ++presses) {
            QWidget* focus = QApplication::focusWidget();
            if (focus == target)
                return;
            if (radio != nullptr && focus != nullptr &&
                focus->parentWidget() == radio->parentWidget() &&
                qobject_cast<QRadioButton*>(focus) != nullptr) {
                for (int step = 0; step < 4 && QApplication::focusWidget() != target; ++step)
                    Key(Qt::Key_Right);
                ASSERT_EQ(QApplication::focusWidget(), target);
                return;
            }
            Key(Qt::Key_Tab);
        }
        FAIL() << target->objectName().toStdString() << " cannot be reached with Tab";
    }
};

class Mouse : public Hands {
public:
    void Press(QAbstractButton* button) override {
        ASSERT_NO_FATAL_FAILURE(ExpectUsable(button));
        QTest::mouseClick(button, Qt::LeftButton, {},
                          QPoint(button->width() / 2, button->height() / 2));
    }
    void Choose(QComboBox* list, int item) override {
        ASSERT_NO_FATAL_FAILURE(ExpectUsable(list));
        if (list->currentIndex() == item)
            return;
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView* items = list->view();
        ASSERT_TRUE(items->isVisible()) << "the list did not open";
        const QRect row = items->visualRect(list->model()->index(item, 0));
        // A narrow list's rows are laid out wider than its open view shows.
        const QPoint at(std::min(row.center().x(), items->viewport()->width() / 2),
                        row.center().y());
        // An open list ignores a release that comes as quickly as a double click
        // would; the hand then rests on the item before clicking it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseMove(items->viewport(), at);
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, at);
        ASSERT_EQ(list->currentIndex(), item);
    }
    void Type(QLineEdit* edit, const QString& text) override {
        ASSERT_NO_FATAL_FAILURE(ExpectUsable(edit));
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // One click on the groove beside the handle moves it one position.
    void SetSpeed(QSlider* slider, int position) override {
        ASSERT_NO_FATAL_FAILURE(ExpectUsable(slider));
        for (int guard = 0; slider->value() != position && guard < 20; ++guard) {
            QStyleOptionSlider option;
            option.initFrom(slider);
            option.orientation = slider->orientation();
            option.minimum = slider->minimum();
            option.maximum = slider->maximum();
            option.sliderPosition = slider->sliderPosition();
            option.sliderValue = slider->value();
            option.tickPosition = slider->tickPosition();
            option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
            const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                                 QStyle::SC_SliderHandle, slider);
            const int x = slider->value() < position ? handle.right() + 6 : handle.left() - 6;
            QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(x, handle.center().y()));
        }
        ASSERT_EQ(slider->value(), position);
    }
};

// One tick of a running timer, delivered as the event loop delivers it.
inline void Tick(QTimer* timer) {
    ASSERT_TRUE(timer->isActive()) << "the timer is not running";
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

// The careful student at the tap: fast far from the target, slower nearer, and
// stopping once less than half the smallest step is left.
inline void DoseTo(Hands& hands, PreparationScreen& s, const float& quantity, float nominal,
                   float target) {
    for (int ticks = 0; target - quantity >= 0.5F * nominal && ticks < 10000; ++ticks) {
        const float remaining = target - quantity;
        int position = 0;
        while (position < SpeedPositions &&
               1.5F * nominal * SpeedFactor(position + 1) <= remaining / 2.0F)
            ++position;
        ASSERT_NO_FATAL_FAILURE(hands.SetSpeed(s.TrackBar1, position));
        ASSERT_NO_FATAL_FAILURE(Tick(s.Timer1));
    }
}

inline void Fill(Hands& hands, PreparationScreen& s, QPushButton* add, QPushButton* stop,
                 QPushButton* ok, const float& level) {
    ASSERT_NO_FATAL_FAILURE(hands.Press(add));
    ASSERT_NO_FATAL_FAILURE(DoseTo(hands, s, level, FillRatePerTick, 100.0F));
    ASSERT_NO_FATAL_FAILURE(hands.Press(stop));
    ASSERT_NO_FATAL_FAILURE(hands.Press(ok));
}

inline void ScanToTheEnd(Hands& hands) {
    TFRMME& me = *FRMME;
    ASSERT_NO_FATAL_FAILURE(hands.Press(me.ButtonS1));
    ASSERT_TRUE(me.Scanning);
    for (int guard = 0; me.Scanning && guard < 2000; ++guard)
        ASSERT_NO_FATAL_FAILURE(Tick(me.Timer1));
    ASSERT_FALSE(me.Scanning);
}

// What the student saw on the way where a number has decimals, as the screens showed it.
struct PathSightings {
    QString weight;      // the balance's read-out once the stock's solid is weighed
    QString cursor;      // the cursor's wavelength after three steps up from 280 nm
    QString absorbance;  // the absorbance read-out there
};

// The cursor wavelength the student types at the end, and the grid index it gives.
struct TypedCursor {
    QString text = QStringLiteral("300");
    int index = 200;
};

// Acenaphthene: stock, dilution 02, its reference and sample scans, the export.
inline void StudentPath(Hands& hands, ScriptedDialogs& dialogs, const QString& reportPath,
                        PathSightings& seen, const TypedCursor& cursor = {}) {
    TFRMSC& sc = *FRMSC;
    ASSERT_NO_FATAL_FAILURE(hands.Type(sc.EditA1, QStringLiteral("keys1")));
    ASSERT_NO_FATAL_FAILURE(hands.Type(sc.EditA2, QStringLiteral("pw")));
    ASSERT_NO_FATAL_FAILURE(hands.Press(sc.ButtonA2));
    ASSERT_TRUE(LoggedIn) << "the student login failed";
    ASSERT_NO_FATAL_FAILURE(hands.Choose(sc.ComboBoxB1, 1));
    ASSERT_EQ(SessionRecord.CurrentMaterial, 2);

    TFRMMS& s = *FRMMS;
    ASSERT_NO_FATAL_FAILURE(hands.Press(sc.ButtonB1G));
    ASSERT_TRUE(s.isVisible());
    ASSERT_NO_FATAL_FAILURE(hands.Choose(s.ComboBoxA1, 2));  // 10 ml
    ASSERT_NO_FATAL_FAILURE(hands.Press(s.ButtonA1));
    ASSERT_NO_FATAL_FAILURE(hands.Press(s.ButtonB1));
    ASSERT_NO_FATAL_FAILURE(DoseTo(hands, s, s.SoluteWeight, WeighRatePerTick, 10.0F));
    ASSERT_NO_FATAL_FAILURE(hands.Press(s.ButtonB2));
    ASSERT_NO_FATAL_FAILURE(hands.Press(s.ButtonB3));
    ASSERT_EQ(s.PreparationStep, 3);
    seen.weight = s.LabelB1->text();
    ASSERT_NO_FATAL_FAILURE(Fill(hands, s, s.ButtonC1, s.ButtonC2, s.ButtonC3, s.StockLevel));
    ASSERT_NO_FATAL_FAILURE(hands.Press(s.ButtonM4));
    ASSERT_TRUE(SessionRecord.StockPrepared[2]);

    ASSERT_NO_FATAL_FAILURE(hands.Choose(sc.ComboBoxB2, 1));
    ASSERT_EQ(SessionRecord.CurrentMeasurement[2], 2);
    ASSERT_NO_FATAL_FAILURE(hands.Press(sc.ButtonB2G));
    ASSERT_NO_FATAL_FAILURE(hands.Choose(s.ComboBoxD1, 2));
    ASSERT_NO_FATAL_FAILURE(hands.Press(s.ButtonD1));
    ASSERT_NO_FATAL_FAILURE(hands.Choose(s.ComboBoxE1, 4));  // 100 ul
    ASSERT_NO_FATAL_FAILURE(hands.Press(s.ButtonE1));
    ASSERT_EQ(s.PreparationStep, 6);
    ASSERT_NO_FATAL_FAILURE(Fill(hands, s, s.ButtonF1, s.ButtonF2, s.ButtonF3, s.DilutionLevel));
    ASSERT_NO_FATAL_FAILURE(hands.Press(s.ButtonM4));
    ASSERT_TRUE(SessionRecord.SolutionPrepared[2][2]);

    TFRMME& me = *FRMME;
    ASSERT_NO_FATAL_FAILURE(hands.Press(sc.ButtonB3G));
    ASSERT_TRUE(me.isVisible());
    ASSERT_NO_FATAL_FAILURE(hands.Press(me.CheckBoxL1));
    ASSERT_NO_FATAL_FAILURE(hands.Press(me.CheckBoxL2));
    ASSERT_NO_FATAL_FAILURE(hands.Press(me.ButtonT2));  // Load Reference
    ASSERT_NO_FATAL_FAILURE(hands.Press(me.ButtonT3));  // Wavelength Scan
    ASSERT_TRUE(me.Panel2->isVisible()) << "a lamp was off";
    ASSERT_NO_FATAL_FAILURE(hands.Type(me.EditW1, QStringLiteral("280")));
    ASSERT_NO_FATAL_FAILURE(hands.Type(me.EditW2, QStringLiteral("330")));
    ASSERT_EQ(me.RangeStart, 280);
    ASSERT_EQ(me.RangeEnd, 330);
    ASSERT_NO_FATAL_FAILURE(hands.Press(me.RadioButtonS2));  // Medium
    ASSERT_NO_FATAL_FAILURE(ScanToTheEnd(hands));
    ASSERT_NO_FATAL_FAILURE(hands.Press(me.ButtonS3));  // the reference is kept
    ASSERT_TRUE(me.ReferenceMeasured);
    ASSERT_NO_FATAL_FAILURE(hands.Press(me.ButtonT1));  // Load Sample
    ASSERT_NO_FATAL_FAILURE(hands.Press(me.ButtonT3));
    ASSERT_NO_FATAL_FAILURE(ScanToTheEnd(hands));
    for (int step = 0; step < 3; ++step)
        ASSERT_NO_FATAL_FAILURE(hands.Press(me.UpDown1->RightArrow));
    ASSERT_EQ(me.CursorIndex, 163);
    seen.cursor = me.EditC1->text();
    seen.absorbance = me.LabelC1->text();
    ASSERT_NO_FATAL_FAILURE(hands.Type(me.EditC1, cursor.text));
    ASSERT_EQ(me.CursorIndex, cursor.index);
    ASSERT_NO_FATAL_FAILURE(hands.Press(me.RadioButtonM2));  // Transmittance
    ASSERT_NO_FATAL_FAILURE(hands.Press(me.ButtonS3));       // Save and Return
    ASSERT_TRUE(SessionRecord.SpectrumMeasured[2][2]);

    TFRMEX& ex = *FRMEX;
    ASSERT_NO_FATAL_FAILURE(hands.Press(sc.ButtonM1));  // Export
    ASSERT_TRUE(ex.isVisible());
    ASSERT_NO_FATAL_FAILURE(hands.Press(ex.CheckBox(2, 2)));
    ASSERT_TRUE(ex.CheckBox(2, 2)->isChecked());
    ASSERT_NO_FATAL_FAILURE(hands.Press(ex.ButtonS1));  // Select all
    dialogs.ChooseSavePath(reportPath);
    ASSERT_NO_FATAL_FAILURE(hands.Press(ex.ButtonM1));  // Export: the save dialog
    ASSERT_NO_FATAL_FAILURE(hands.Press(ex.ButtonM2));  // Return
    ASSERT_TRUE(sc.isVisible());
}

// The 100 ms timers tick only when the path delivers their events; the program as it
// starts; the same noise on every walk.
class StudentPathTest : public ::testing::Test {
protected:
    void SetUp() override { SlowTimers(); }
    // Set for the screens there are now; a test that builds them anew sets them again.
    static void SlowTimers() {
        for (QTimer* timer : Timers())
            timer->setInterval(60 * 60 * 1000);
        FRMME->Timer1->start();
    }
    void TearDown() override {
        for (QTimer* timer : Timers()) {
            timer->stop();
            timer->setInterval(100);
        }
        ScriptRandom({});
        StartOfProgram();
        ShowScreen(ScreenSessionControl);
    }
    static std::array<QTimer*, 3> Timers() { return {FRMMS->Timer1, FRMME->Timer1, FRMMX->Timer1}; }

    // The program as it starts, with the same noise.
    static void FreshStart() {
        FreshProgram();
        SeedRandom(4711);
        FRMSC->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FRMSC));
    }
};

// The report's third line holds the date and time of writing.
inline QList<QByteArray> WithoutTime(const QByteArray& report) {
    QList<QByteArray> lines = report.split('\n');
    if (lines.size() > 2)
        lines.removeAt(2);
    return lines;
}

}  // namespace pelmora::testing
