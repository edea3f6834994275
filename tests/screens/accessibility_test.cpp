// Every screen read the way a screen reader reads it, through QAccessible: in each
// state a screen can be in, every control the user can reach with the focus has a
// name; the key controls are named and described as a table says; the flask and the
// spectrum plot read as pictures that say what they show; message boxes carry their
// texts as written.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstring>

#include "app/common.h"
#include "model/random.h"
#include "screens/f01_splash.h"
#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/f05_export.h"
#include "screens/f06_makesolution.h"
#include "screens/f07_measurement.h"
#include "screens/f07_measurement_widgets.h"
#include "screens/f08_makesolution_2.h"
#include "screens/screens.h"
#include "support/scripted.h"
#include "tests/screens/screen_state_walks.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora::testing {
namespace {

QString DescriptionOf(QWidget* w) {
    return Read(w)->text(QAccessible::Description);
}

// The texts of the labels a screen reader reads as the control's caption (the buddy
// label, or the group box around it).
QStringList CaptionsOf(QWidget* w) {
    QStringList captions;
    for (const auto& [label, relation] : Read(w)->relations(QAccessible::Label))
        captions << label->text(QAccessible::Name);
    return captions;
}

// The controls of the visible screen that the user can reach with the focus but a
// screen reader could not name.
QStringList UnnamedReachableControls(QWidget* window) {
    QStringList unnamed;
    int reachable = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
            continue;
        ++reachable;
        if (NameOf(w).trimmed().isEmpty())
            unnamed << window->windowTitle() + QStringLiteral(": ") + w->objectName();
    }
    if (reachable == 0)
        unnamed << QStringLiteral("(no control can take the focus)");
    return unnamed;
}

#define EXPECT_ALL_NAMED(state) \
    EXPECT_EQ(UnnamedReachableControls(ScreenInUse()), QStringList()) << "state: " << (state)

using Accessibility = ScreenStates;

TEST_F(Accessibility, KeyControlsAreNamedAndDescribedAsTheirCaptionsAndRolesSay) {
    // Qt names a list by its chosen item on this platform and reads the label or the
    // group box beside it as its caption, as it does for the other toolkits' lists.
    struct Row {
        QWidget* control;
        const char* name;  // nullptr: a list, named by its item
        const char* caption;
        const char* description;
    };
    const Row rows[] = {
        {FRMSC->EditA1, "Session reference:", "Session reference:", ""},
        {FRMSC->EditA2, "Password:", "Password:", ""},
        {FRMSC->ComboBoxB1, nullptr, "Step 1 - Select the material", ""},
        {FRMSC->ComboBoxB2, nullptr, "Measurement number (01 to 10)", ""},
        {FRMSC->ButtonA2, "Student Login", "", ""},
        {FRMSC->ButtonB1G, "Go", "", "prepare the stock solution"},
        {FRMSC->ButtonB2V, "View", "", "view the solution"},
        {FRMSC->ButtonB3D, "Delete", "", "delete the spectrum"},
        {FRMSC->ButtonM2, "Reset", "", "erase all data of the session"},
        {FRMSU->EditB1, "Session reference", "Session reference", ""},
        {FRMSU->EditC2, "Percentage be weight of  ACE   in \"Copolymer-2\"   (0.1 - 3.0)",
         "Percentage be weight of  ACE   in \"Copolymer-2\"   (0.1 - 3.0)", ""},
        {FRMSU->CheckBox1, "Save Text Record", "", ""},
        {FRMMS->ComboBoxA1, nullptr, "Select Flask Size", ""},
        {FRMMS->ComboBoxE1, nullptr, "Pipette Stock Solution", ""},
        {FRMMS->ButtonA1, "OK", "Select Flask Size", ""},
        {FRMMS->ButtonB2, "Stop", "Weigh Solute (mg)", ""},
        {FRMMS->ButtonF3, "OK", "Fill Flask", ""},
        {FRMMS->TrackBar1, "Dosing speed", "", "Slow to Fast"},
        {FRMMX->ButtonC1, "Add solvent", "Half Fill Flask (approx.)", ""},
        {FRMMX->ButtonD1, "Start", "Wait", ""},
        {FRMME->CheckBoxL1, "Ultraviolet", "Lamps On/Off", ""},
        {FRMME->EditT1, "Target", "Target\nTemperature Control", "Min: 10    Max: 30"},
        {FRMME->EditW1, "Scan from (nm)", "Wavelength Scan Control (nm)", ""},
        {FRMME->EditW2, "Scan to (nm)", "Wavelength Scan Control (nm)", ""},
        {FRMME->RadioButtonS2, "Medium", "Scan Speed", ""},
        {FRMME->RadioButtonM2, "Transmittance", "Measurement Mode", ""},
        {FRMME->EditC1, "Cursor (nm)", "Cursor (nm)", ""},
        {FRMME->UpDown1->LeftArrow, "Cursor down 0.5 nm", "", "Cursor (nm)"},
        {FRMME->UpDown1->RightArrow, "Cursor up 0.5 nm", "", "Cursor (nm)"},
        {FRMME->ButtonS1, "Scan", "", ""},
        {FRMEX->CheckBox(1, 1), "01", "", "AMMP"},
        {FRMEX->CheckBox(5, 10), "10", "", "Coolymer-3"},
        {FRMEX->ButtonS1, "Select all", "", ""},
    };
    for (const Row& row : rows) {
        const std::string control = row.control->objectName().toStdString();
        if (row.name != nullptr)
            EXPECT_EQ(NameOf(row.control), QString::fromUtf8(row.name)) << control;
        else
            EXPECT_FALSE(NameOf(row.control).isEmpty()) << control;
        EXPECT_EQ(CaptionsOf(row.control).join(QLatin1Char('\n')), QString::fromUtf8(row.caption))
            << control;
        EXPECT_EQ(DescriptionOf(row.control), QString::fromUtf8(row.description)) << control;
    }
}

// A screen reader announces each screen as a window by its title, not as a panel.
TEST_F(Accessibility, EachScreenIsAWindowNamedByItsTitle) {
    for (int n : {ScreenSplash, ScreenSessionControl, ScreenSupervisor, ScreenExport,
                  ScreenSolutions, ScreenMeasurement, ScreenPolymer}) {
        QWidget* screen = Screen(n);
        ASSERT_NE(screen, nullptr) << n;
        EXPECT_EQ(Read(screen)->role(), QAccessible::Window) << n;
        EXPECT_FALSE(screen->windowTitle().isEmpty()) << n;
        EXPECT_EQ(Read(screen)->text(QAccessible::Name), screen->windowTitle()) << n;
    }
}

TEST_F(Accessibility, SplashSessionControlSupervisorAndExportStates) {
    FRMSP->show();
    EXPECT_EQ(UnnamedReachableControls(FRMSP), QStringList({"(no control can take the focus)"}))
        << "the splash screen offers nothing to press";
    FRMSP->hide();
    WalkSessionScreens([](const std::string& state) { EXPECT_ALL_NAMED(state); });
}

TEST_F(Accessibility, EveryStepOfTheStockAndDilutionBench) {
    WalkStockAndDilutionBench([](const std::string& state) { EXPECT_ALL_NAMED(state); });
}

TEST_F(Accessibility, EveryStepOfThePolymerBench) {
    WalkPolymerBench([](const std::string& state) {
        EXPECT_ALL_NAMED(state);
        if (state != "polymer clock running")
            return;
        EXPECT_EQ(NameOf(FRMMX->PaintBox1), "Clock");
        EXPECT_EQ(Read(FRMMX->PaintBox1)->role(), QAccessible::Graphic);
        EXPECT_EQ(DescriptionOf(FRMMX->PaintBox1), "01:00 hours and minutes");
    });
}

TEST_F(Accessibility, EveryStateOfTheMeasurementScreen) {
    WalkMeasurementScreen([](const std::string& state) { EXPECT_ALL_NAMED(state); });
}

// The fill level is judged by eye: a screen-reader user hears the region the liquid
// has reached, as a sighted student sees it, and never a number.
TEST_F(Accessibility, FlaskSaysItsSizeAndWhatTheEyeSeesOfItsContents) {
    TFRMMS& s = *FRMMS;
    SessionRecord.CurrentMaterial = 1;
    PreparationMode = 1;
    ShowScreen(ScreenSolutions);
    EXPECT_EQ(Read(s.Image1)->role(), QAccessible::Graphic);
    EXPECT_EQ(NameOf(s.Image1), "Volumetric flask");
    EXPECT_EQ(DescriptionOf(s.Image1), "empty");
    s.ComboBoxA1->setCurrentIndex(3);
    EXPECT_EQ(NameOf(s.Image1), "Volumetric flask, 25 ml") << "named as soon as it is chosen";
    s.ButtonA1Click();
    s.ButtonB1Click();
    s.Timer1Timer();
    EXPECT_EQ(DescriptionOf(s.Image1), "empty") << "0.025 mg makes no heap to see";
    s.Timer1Timer();
    EXPECT_EQ(DescriptionOf(s.Image1), "solid on the floor");
    s.ButtonB2Click();
    s.ButtonM2Click();  // Repeat: the weight back to 0
    EXPECT_EQ(DescriptionOf(s.Image1), "empty");
    s.ButtonB1Click();
    Tick(s, 60);
    s.ButtonB3Click();
    ASSERT_EQ(s.PreparationStep, 3);
    EXPECT_EQ(DescriptionOf(s.Image1), "solid on the floor") << "no solvent yet";

    struct Case {
        float level;
        const char* seen;
    } cases[] = {{0.01F, "liquid below the neck"},        {96.0F, "liquid below the neck"},
                 {97.0F, "liquid in the neck"},           {99.9F, "liquid in the neck"},
                 {100.0F, "liquid at or above the mark"}, {103.4F, "liquid at or above the mark"}};
    for (const Case& c : cases) {
        s.StockLevel = c.level;
        s.DrawFlask();
        EXPECT_EQ(DescriptionOf(s.Image1), c.seen) << c.level << " %";
        EXPECT_EQ(NameOf(s.Image1), "Volumetric flask, 25 ml");
    }

    PreparationMode = 3;
    SessionRecord.StockPrepared[1] = 1;
    ShowScreen(ScreenSolutions);
    EXPECT_EQ(NameOf(s.Image1), "Volumetric flask") << "the dilution's flask is not chosen yet";
    s.ComboBoxD1->setCurrentIndex(1);
    EXPECT_EQ(NameOf(s.Image1), "Volumetric flask, 5 ml");
}

TEST_F(Accessibility, PlotDescribesTheCursorAndFollowsIt) {
    TFRMME& me = *FRMME;
    SessionRecord.CurrentMaterial = 1;
    SessionRecord.SolutionPrepared[1][1] = 1;
    SessionRecord.SpectrumMeasured[1][1] = 1;
    SessionRecord.ScanStart[1][1] = 300;
    SessionRecord.ScanEnd[1][1] = 400;
    SessionRecord.SavedAbsorbance[1][1][201] = 0.4123F;  // 300.5 nm
    SessionRecord.SavedTransmittance[1][1][201] = 0.3871F;
    ShowScreen(ScreenMeasurement);
    EXPECT_EQ(Read(me.PaintBox1)->role(), QAccessible::Graphic);
    EXPECT_EQ(NameOf(me.PaintBox1), "Spectrum plot");
    EXPECT_EQ(DescriptionOf(me.PaintBox1), "Cursor at 300.0 nm, Abs = 0.0000, Tra = 1.0000");
    me.UpDown1->RightArrow->click();
    EXPECT_EQ(DescriptionOf(me.PaintBox1), "Cursor at 300.5 nm, Abs = 0.4123, Tra = 0.3871");
    me.EditC1->setText(QStringLiteral("350"));
    me.EditC1Exit();
    EXPECT_EQ(DescriptionOf(me.PaintBox1), "Cursor at 350.0 nm, Abs = 0.0000, Tra = 1.0000");
}

// The real message boxes, as a screen reader finds them: an alert with the program's
// title, the text as written (line breaks and all) and named buttons.
TEST_F(Accessibility, MessageBoxesCarryTheirTextsAsWritten) {
    SetMessageHandler({});
    struct Seen {
        QAccessible::Role role = QAccessible::NoRole;
        QString title;
        QStringList texts;
        QStringList buttons;
    };
    const auto readBoxSoon = [](Seen& seen, int closingKey) {
        QTimer::singleShot(0, [&seen, closingKey] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.role = Read(box)->role();
            seen.title = Read(box)->text(QAccessible::Name);
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->isVisible() && label->pixmap().isNull())
                    seen.texts << NameOf(label);
            for (QPushButton* button : box->findChildren<QPushButton*>())
                seen.buttons << NameOf(button);
            QTest::keyClick(box, static_cast<Qt::Key>(closingKey));
        });
    };
    Seen question;
    readBoxSoon(question, Qt::Key_Escape);
    EXPECT_FALSE(ConfirmBox(QStringLiteral("This will end the program.\r\nAre you sure?")));
    EXPECT_EQ(question.role, QAccessible::AlertMessage);
    EXPECT_EQ(question.title, "Quarv - Pelmora");
    EXPECT_EQ(question.texts, QStringList({"This will end the program.\nAre you sure?"}));
    EXPECT_EQ(question.buttons.size(), 2);
    EXPECT_TRUE(question.buttons.contains("Yes") || question.buttons.contains("&Yes"));

    Seen info;
    readBoxSoon(info, Qt::Key_Return);
    InfoBox(QStringLiteral("Invalid Student Login."));
    EXPECT_EQ(info.role, QAccessible::AlertMessage);
    EXPECT_EQ(info.texts, QStringList({"Invalid Student Login."}));
    EXPECT_EQ(info.buttons, QStringList({"OK"}));
}

}  // namespace
}  // namespace pelmora::testing
