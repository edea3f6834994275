// Walks every screen through the states a student or a supervisor can bring it to,
// and hands each state to a visitor: the screen reader's walk and the languages' walk
// look at the same states.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <string>

#include "app/common.h"
#include "model/random.h"
#include "screens/f03_session.h"
#include "screens/f05_export.h"
#include "screens/f06_makesolution.h"
#include "screens/f07_measurement.h"
#include "screens/f07_measurement_widgets.h"
#include "screens/f08_makesolution_2.h"
#include "screens/screens.h"
#include "support/scripted.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora::testing {

// What a screen reader reads of `object`, and the name it reads.
inline QAccessibleInterface* Read(QObject* object) {
    // Qt creates the interface on first request, caches it and keeps ownership, so callers must
    // not delete it. The result is null for a null object or one without accessibility support.
    return QAccessible::queryAccessibleInterface(object);
}

// Uses the interface unchecked, so `object` must be one for which Read finds an interface.
inline QString NameOf(QObject* object) {
    return Read(object)->text(QAccessible::Name);
}

// The one screen in use.
inline QWidget* ScreenInUse() {
    // Relies on the screen numbers running without a gap from ScreenSessionControl to
    // ScreenPolymer. The lowest-numbered visible screen wins, and with none visible the result is
    // null.
    for (int n = ScreenSessionControl; n <= ScreenPolymer; ++n)
        if (Screen(n)->isVisible())
            return Screen(n);
    return nullptr;
}

using StateVisitor = std::function<void(const std::string& state)>;

// A student "Ada" logged out of session "EAR1" (password "pw"), the screens' clocks
// stopped and ticked by hand.
class ScreenStates : public ::testing::Test {
protected:
    // These members are built before SetUp and destroyed after TearDown, so both still run with
    // the scripted dialogs and the temporary folder and settings in place.
    ScriptedDialogs dialogs;
    TemporaryWorkingDirectory directory;
    TemporarySettings settings;

    void SetUp() override {
        FRMME->Timer1->stop();
        ScriptRandom({0.5});
        StartOfProgram();
        // The reset comes before the three assignments, so that they stand on an otherwise fresh
        // record. WalkSessionScreens later types the same reference and password to log in.
        ResetSessionRecord(SessionRecord);
        SessionRecord.SessionReference.assign("EAR1");
        SessionRecord.SessionPassword.assign("pw");
        SessionRecord.StudentName.assign("Ada");
        LastScanStart = 200;
        LastScanEnd = 800;
    }
    // The screens are reached through global pointers and outlive the fixture. What a walk leaves
    // behind, such as RadioButtonM2 checked by the measurement walk, has to be put back here or
    // the next test would start from it.
    void TearDown() override {
        FRMMS->Timer1->stop();
        FRMMX->Timer1->stop();
        FRMME->Timer1->stop();
        FRMME->RadioButtonS1->setChecked(true);
        FRMME->RadioButtonM1->setChecked(true);
        ScriptRandom({});
        StartOfProgram();
        ShowScreen(ScreenSessionControl);
    }

    // Calls the timer's handler directly, so 60 ticks take no real waiting. The timer is stopped
    // afterwards because the clicks before may have started it, and a tick of its own would change
    // the state about to be visited.
    static void Tick(PreparationScreen& s, int times) {
        for (int i = 0; i < times; ++i)
            s.Timer1Timer();
        s.Timer1->stop();
    }

    static void ScanToTheEnd(TFRMME& me) {
        // The cap of 1000 ticks keeps a scan that doesn't finish from hanging the test.
        for (int guard = 0; me.Scanning && guard < 1000; ++guard)
            me.Timer1Timer();
        me.Timer1->stop();
    }

    // The session control screen logged out and in, the export and the supervisor screen.
    void WalkSessionScreens(const StateVisitor& visit) {
        ShowScreen(ScreenSessionControl);
        visit("login block");
        // The session has to be saved before the login below can find it. A failed ASSERT leaves
        // only this walk, not the test that called it.
        ASSERT_TRUE(SaveSession());
        TypeInto(FRMSC->EditA1, QStringLiteral("EAR1"));
        TypeInto(FRMSC->EditA2, QStringLiteral("pw"));
        FRMSC->ButtonA2Click();
        ASSERT_TRUE(LoggedIn);
        visit("workflow, no stock");
        // From here the record is changed behind the screen's back, so the screen is entered again
        // before each visit. The changes add up: the copolymer state still carries the stock and
        // spectrum of material 1.
        SessionRecord.StockPrepared[1] = 1;
        FRMSC->EnterSessionControlScreen();
        visit("workflow, stock prepared");
        SessionRecord.SolutionPrepared[1][1] = 1;
        SessionRecord.SpectrumMeasured[1][1] = 1;
        FRMSC->EnterSessionControlScreen();
        visit("workflow, spectrum measured");
        SessionRecord.CurrentMaterial = 4;
        FRMSC->EnterSessionControlScreen();
        visit("workflow, a copolymer");

        ShowScreen(ScreenExport);
        visit("export");
        FRMEX->ButtonS1Click();
        visit("export, all selected");
        ShowScreen(ScreenSupervisor);
        visit("supervisor");
    }

    // Acenaphthene's stock solution and its tenth dilution, made and viewed.
    void WalkStockAndDilutionBench(const StateVisitor& visit) {
        TFRMMS& s = *FRMMS;
        SessionRecord.CurrentMaterial = 2;
        SessionRecord.CurrentMeasurement[2] = 10;
        // The mode is set before ShowScreen in each part of this walk, since the same screen
        // serves all four: 1 makes the stock, 2 views it, 3 makes the dilution and 4 views that.
        // Each part builds on the one before, so the order matters.
        PreparationMode = 1;
        ShowScreen(ScreenSolutions);
        visit("stock step 1");
        s.ComboBoxA1->setCurrentIndex(2);
        s.ButtonA1Click();
        visit("stock step 2, weighing");
        s.ButtonB1Click();
        Tick(s, 60);
        visit("stock step 2, weighed");
        s.ButtonB3Click();
        // Guards the labels that follow: without the move to step 3, the filling state would be
        // visited on the wrong step.
        ASSERT_EQ(s.PreparationStep, 3);
        visit("stock step 3, filling");
        // The level is written straight into the field, so no filling has to be played out.
        s.StockLevel = 100.0F;
        s.ButtonC3Click();
        visit("stock finished");
        s.ButtonM4Click();

        PreparationMode = 2;
        ShowScreen(ScreenSolutions);
        visit("stock view");
        PreparationMode = 3;
        ShowScreen(ScreenSolutions);
        visit("dilution step 4");
        s.ComboBoxD1->setCurrentIndex(3);
        s.ButtonD1Click();
        visit("dilution step 5");
        s.ComboBoxE1->setCurrentIndex(4);
        s.ButtonE1Click();
        visit("dilution step 6");
        s.DilutionLevel = 100.0F;
        s.ButtonF3Click();
        visit("dilution finished");
        s.ButtonM4Click();
        PreparationMode = 4;
        ShowScreen(ScreenSolutions);
        visit("dilution view");
    }

    // A copolymer solution made with a short wait (the question answered Yes), and viewed.
    void WalkPolymerBench(const StateVisitor& visit) {
        TFRMMX& x = *FRMMX;
        SessionRecord.CurrentMaterial = 3;
        PreparationMode = 3;
        ShowScreen(ScreenPolymer);
        visit("polymer step 1");
        x.ComboBoxA1->setCurrentIndex(2);
        x.ButtonA1Click();
        x.ButtonB1Click();
        Tick(x, 60);
        visit("polymer weighed");
        x.ButtonB3Click();
        visit("polymer half fill");
        x.HalfFillLevel = 50.0F;
        x.ButtonC3Click();
        ASSERT_EQ(x.PreparationStep, 4);
        visit("polymer wait");
        x.ButtonD1Click();
        Tick(x, 12);
        visit("polymer clock running");
        // The answer is scripted before the click because the question is asked while
        // ButtonD3Click runs.
        dialogs.AnswerYes();
        x.ButtonD3Click();
        visit("polymer final fill");
        x.ButtonE3Click();
        visit("polymer finished");
        x.ButtonM4Click();
        PreparationMode = 4;
        ShowScreen(ScreenPolymer);
        visit("polymer view");
    }

    // A reference and a sample measured and saved, with the mistakes a student can
    // type on the way, then the saved spectrum viewed.
    void WalkMeasurementScreen(const StateVisitor& visit) {
        TFRMME& me = *FRMME;
        SessionRecord.CurrentMaterial = 1;
        // Stock and solution are entered in the record by hand, so this walk does not need the
        // bench walks to run first.
        SessionRecord.StockPrepared[1] = 1;
        SessionRecord.StockConcentration[1] = 0.1F;
        SessionRecord.SolutionPrepared[1][1] = 1;
        SessionRecord.DilutionFactor[1][1] = 0.1F;
        me.CheckBoxL1->setChecked(true);
        me.CheckBoxL2->setChecked(true);
        ShowScreen(ScreenMeasurement);
        visit("load panel");
        me.ButtonT2Click();
        visit("reference loaded");
        me.ButtonT3Click();
        visit("scan panel");
        me.EditW1->setText(QStringLiteral("x"));
        // Setting the text moves no focus, so the exit handler is called by hand. The valid start
        // of 200 is put back the same way before the scan.
        me.EditW1Exit();
        visit("scan range mistyped");
        me.EditW1->setText(QStringLiteral("200"));
        me.EditW1Exit();
        me.ButtonS1Click();
        // Had the scan not started, ScanToTheEnd would return at once and "scan complete" would be
        // visited without a scan.
        ASSERT_TRUE(me.Scanning);
        visit("scanning");
        ScanToTheEnd(me);
        visit("scan complete");
        me.ButtonS3Click();
        visit("reference saved");
        me.EditT1->setText(QStringLiteral("25"));
        me.EditT1Exit();
        // One tick by hand with the target at 25, then the bad entry, so that a single visit shows
        // the warming cell and the mistyped target together.
        me.Timer1Timer();
        me.Timer1->stop();
        me.EditT1->setText(QStringLiteral("x"));
        me.EditT1Exit();
        visit("cell warming, target mistyped");
        me.ButtonT1Click();
        me.ButtonT3Click();
        // The sample is scanned with the other mode button checked, so one visit covers the second
        // scan, the changed mode and the moved cursor.
        me.RadioButtonM2->setChecked(true);
        me.ButtonS1Click();
        ScanToTheEnd(me);
        me.UpDown1->RightArrow->click();
        visit("sample scanned, transmittance, cursor moved");
        me.ButtonS3Click();
        // The same call opened the load panel at the start of this walk; now that the sample's
        // spectrum is saved, it brings up the view instead.
        ShowScreen(ScreenMeasurement);
        visit("view of a saved spectrum");
    }
};

}  // namespace pelmora::testing
