// The measurement screen's controls one by one: layout, lamp question, range edits,
// the scan button's states, Stop and Clear, the cursor, and the temperature control.
#include <QLocale>
#include <QMouseEvent>
#include <QToolButton>

#include "model/numfmt.h"
#include "tests/screens/measurement_fixture.h"

namespace pelmora::testing {
namespace {

using MeasurementControls = MeasurementScreenTest;

TEST_F(MeasurementControls, LayoutAndTexts) {
    const QStringList help = me.Label5->text().split('\n');
    const QStringList expected = {
        "Load Sample / Load Reference:",
        "",
        "These buttons allow you to place a cuvette containing liquid into the absorption "
        "spectrometer.",
        "In the case of \"Load Reference\" the cuvette contains the solvent, which in this "
        "experiment is",
        "toluene. In the case of \"Load Sample\", the solution prepared in the solution "
        "preparation stage",
        "is loaded.",
        "",
        "Wavelength Scan:",
        "",
        "This allows you to measure the absorption spectrum of the loaded cuvette. If a reference",
        "solution is measured, this will be subtracted from subsequent sample measurements to "
        "correct",
        "for the cuvette and solvent absorbance. Otherwise the reference absorbance values will be "
        "zero,",
        "which is equivalent to using air as a reference.",
        "",
        "Single Wavelength:",
        "",
        "This allows you to monitor a single wavelength and  examine the absorbance and the "
        "transmittance.",
        "You can select different integaration times to improve the precision of the "
        "measurements.",
    };
    EXPECT_EQ(help, expected);
    // The help text fits its panel.
    EXPECT_TRUE(me.Panel1->rect().contains(me.Label5->geometry()));

    struct Place {
        QWidget* widget;
        QRect geometry;
        const char* text;
    };
    const Place places[] = {
        {me.ButtonT1, {9, 8, 100, 25}, "Load Sample"},
        {me.ButtonT2, {112, 8, 100, 25}, "Load Reference"},
        {me.ButtonT3, {406, 8, 100, 25}, "Wavelength Scan"},
        {me.ButtonT4, {512, 8, 100, 25}, "Single Wavelength"},
        {me.Panel1, {8, 40, 604, 350}, nullptr},
        {me.CheckGroup1, {9, 400, 100, 73}, "Lamps On/Off"},
        {me.GroupBox1, {131, 400, 189, 73}, "Temperature Control"},
        {me.ButtonM1, {532, 414, 80, 25}, "Restart"},
        {me.ButtonM2, {532, 448, 80, 25}, "Return"},
        {me.Panel2, {0, 0, 620, 480}, nullptr},
        {me.GroupBox2, {8, 4, 167, 94}, "Wavelength Scan Control (nm)"},
        {me.RadioGroup1, {182, 20, 220, 38}, "Scan Speed"},
        {me.RadioGroup2, {182, 60, 220, 38}, "Measurement Mode"},
        {me.GroupBox3, {409, 4, 96, 94}, "Cursor (nm)"},
        {me.ButtonS2, {514, 39, 100, 25}, "Return"},
        {me.ButtonS3, {514, 73, 100, 25}, "Save and Return"},
        {me.PaintBox1, {3, 101, 615, 377}, nullptr},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.widget->objectName().toStdString());
        EXPECT_EQ(p.widget->geometry(), p.geometry);
        if (auto* button = qobject_cast<QAbstractButton*>(p.widget)) {
            EXPECT_EQ(button->text(), p.text);
        }
        if (auto* group = qobject_cast<QGroupBox*>(p.widget)) {
            EXPECT_EQ(group->title(), p.text);
        }
    }
    EXPECT_EQ(me.CheckBoxL1->text(), " Ultraviolet");
    EXPECT_EQ(me.CheckBoxL2->text(), " Visible");
    EXPECT_EQ(me.Label6->text(), "Wavelength scan range\nMin = 200,  Max = 800.");
    EXPECT_EQ(me.LabelT3->text(), "Min: 10    Max: 30");
    EXPECT_EQ(me.LabelT2->text(), "DegC = 20");
    EXPECT_EQ(me.EditT1->text(), "20");

    EXPECT_EQ(me.EditT1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(me.EditC1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(me.UpDown1->RightArrow->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(me.RadioButtonS2->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_NE(me.EditW1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(me.PaintBox1->cursor().shape(), Qt::CrossCursor);

    // The clock runs for the whole program: a tick leaves it running.
    EXPECT_EQ(me.Timer1->interval(), 100);
    me.Timer1Timer();
    EXPECT_TRUE(me.Timer1->isActive());
}

TEST_F(MeasurementControls, WavelengthScanAsksWhenALampIsOff) {
    me.ButtonT2Click();
    me.CheckBoxL2->setChecked(false);
    dialogs.AnswerNo();
    me.ButtonT3Click();
    EXPECT_EQ(dialogs.questions,
              QStringList{"One or more lamps is off.\r\nAre you sure you want to continue?"});
    EXPECT_TRUE(me.Panel1->isVisible());
    EXPECT_FALSE(me.Panel2->isVisible());

    dialogs.AnswerYes();
    me.ButtonT3Click();
    EXPECT_FALSE(me.Panel1->isVisible());
    EXPECT_TRUE(me.Panel2->isVisible());
}

// The lamp switches as the scan finds them: each lamp alone at 750 nm, where the
// visible lamp gives nearly all the light, over the solvent (A 0.034) at Slow. With
// R = 0 every point reads one count low, so a reading tells which lamps were on.
TEST_F(MeasurementControls, TheScanUsesTheLampsThatAreSwitchedOn) {
    struct Case {
        const char* name;
        bool ultraviolet, visible;
        bool asks;
        double transmittance;  // (counts - 1) x 1.61 / 16384 over the lamp
    };
    const Case cases[] = {
        // 16384 x 0.002002428 x 10^-0.034 / 1.61 = 18.84 counts: 18
        {"ultraviolet only", true, false, true, 0.883327},
        // 16384 x 1.390936 x 10^-0.034 / 1.61 = 13088.8 counts: 13088
        {"visible only", false, true, true, 0.924639},
        {"both", true, true, false, 0.924650},
    };
    const int i = (750 - 200) * 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowScreen(ScreenMeasurement);
        ScriptRandom({0.5});
        dialogs.questions.clear();
        me.CheckBoxL1->setChecked(c.ultraviolet);
        me.CheckBoxL2->setChecked(c.visible);
        me.ButtonT2Click();
        if (c.asks)
            dialogs.AnswerYes();
        me.ButtonT3Click();
        EXPECT_EQ(dialogs.questions,
                  c.asks ? QStringList{"One or more lamps is off.\r\nAre you sure you want to "
                                       "continue?"}
                         : QStringList{});
        me.RadioButtonS3->setChecked(true);
        me.ButtonS1Click();
        EXPECT_NEAR(me.Spectra.referenceTransmittance[i], c.transmittance, 3e-6);
    }
}

TEST_F(MeasurementControls, SingleWavelengthIsNotAvailable) {
    me.ButtonT2Click();
    me.ButtonT4Click();
    EXPECT_EQ(dialogs.infos, QStringList{"Not available for this experiment"});
}

TEST_F(MeasurementControls, RangeEditsCorrectWhatIsTyped) {
    me.ButtonT2Click();
    me.ButtonT3Click();
    struct Case {
        QLineEdit* TFRMME::*edit;
        const char* typed;
        const char* shown;
        int start, end;
    };
    const Case cases[] = {
        {&TFRMME::EditW1, "195", "200", 200, 800},
        {&TFRMME::EditW1, "795", "790", 790, 800},
        {&TFRMME::EditW1, "345", "345", 345, 800},
        {&TFRMME::EditW2, "350", "355", 345, 355},
        {&TFRMME::EditW2, "900", "800", 345, 800},
        {&TFRMME::EditW2, "25.5", "Error", 345, 800},
        {&TFRMME::EditW1, "abc", "Error", 345, 800},
        {&TFRMME::EditW1, "-7", "200", 200, 800},
        {&TFRMME::EditW1, "99999999999", "Error", 200, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* edit = me.*c.edit;
        Type(edit, c.typed);
        Leave(edit);
        EXPECT_EQ(edit->text(), c.shown);
        EXPECT_EQ(me.RangeStart, c.start);
        EXPECT_EQ(me.RangeEnd, c.end);
        EXPECT_EQ(me.UpDown1->Minimum(), (c.start - 200) * 2);
        EXPECT_EQ(me.UpDown1->Maximum(), (c.end - 200) * 2);
    }
    EXPECT_TRUE(dialogs.all.isEmpty());  // no reference: no range messages

    // "Error" left in an edit stops the scan from starting.
    Type(me.EditW2, "x");
    me.EditW2Exit();
    me.ButtonS1Click();
    EXPECT_EQ(dialogs.infos, QStringList{"Error in wavelength values."});
    EXPECT_EQ(me.ButtonS1->text(), "Scan");
    EXPECT_FALSE(me.Scanning);

    // Enter in the edit does what leaving it does.
    Type(me.EditW2, "650");
    PressEnter(me.EditW2);
    EXPECT_EQ(me.RangeEnd, 650);
    Type(me.EditW1, "300");
    PressEnter(me.EditW1);
    EXPECT_EQ(me.RangeStart, 300);
    EXPECT_EQ(me.EditC1->text(), "300.0");
}

TEST_F(MeasurementControls, SampleRangeStaysWithinTheReferenceRange) {
    MeasureReference(250, 700);
    me.ButtonT1Click();
    me.ButtonT3Click();
    EXPECT_EQ(me.RangeStart, 250);
    EXPECT_EQ(me.RangeEnd, 700);

    Type(me.EditW1, "220");
    me.EditW1Exit();
    EXPECT_EQ(dialogs.infos,
              QStringList{"Can't measure lower than wavelength range of reference."});
    EXPECT_EQ(me.RangeStart, 250);
    EXPECT_EQ(me.EditW1->text(), "250");
    EXPECT_EQ(me.UpDown1->Minimum(), 100);

    Type(me.EditW2, "750");
    me.EditW2Exit();
    EXPECT_EQ(dialogs.infos.size(), 2);
    EXPECT_EQ(dialogs.infos.back(), "Can't measure higher than wavelength range of reference.");
    EXPECT_EQ(me.RangeEnd, 700);
    EXPECT_EQ(me.EditW2->text(), "700");
    EXPECT_EQ(me.UpDown1->Maximum(), 1000);

    // Inside the reference range nothing is said.
    Type(me.EditW1, "300");
    me.EditW1Exit();
    EXPECT_EQ(dialogs.infos.size(), 2);
    EXPECT_EQ(me.RangeStart, 300);
}

// The four top buttons and Restart / Return through a visit of the load panel.
TEST_F(MeasurementControls, LoadPanelButtonsFromEntryToTheSavedReference) {
    struct Case {
        const char* event;
        bool loadSample, loadReference, scanAndSingle, restartAndReturn;
    };
    const auto expect = [this](const Case& c) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(On(me.ButtonT1), c.loadSample);
        EXPECT_EQ(On(me.ButtonT2), c.loadReference);
        EXPECT_EQ(On(me.ButtonT3), c.scanAndSingle);
        EXPECT_EQ(On(me.ButtonT4), c.scanAndSingle);
        EXPECT_EQ(On(me.ButtonM1), c.restartAndReturn);
        EXPECT_EQ(On(me.ButtonM2), c.restartAndReturn);
    };
    expect({"entry", true, true, false, true});
    me.ButtonT2Click();
    expect({"reference loaded", false, false, true, true});
    me.ButtonT3Click();
    me.ButtonS1Click();
    TicksToFinish();
    me.ButtonS3Click();
    EXPECT_TRUE(me.Panel1->isVisible());
    expect({"reference saved", true, false, false, true});
    me.ButtonM1Click();
    expect({"restart", true, true, false, true});
}

struct PanelState {
    const char* caption;
    bool s1, s2, s3, rangeAndSpeed, mode, cursor, plot;
};

void ExpectPanel(const TFRMME& me, const PanelState& s) {
    EXPECT_EQ(me.ButtonS1->text(), s.caption);
    EXPECT_EQ(On(me.ButtonS1), s.s1);
    EXPECT_EQ(On(me.ButtonS2), s.s2);
    EXPECT_EQ(On(me.ButtonS3), s.s3);
    for (QWidget* w : {static_cast<QWidget*>(me.EditW1), static_cast<QWidget*>(me.EditW2),
                       static_cast<QWidget*>(me.RadioGroup1)})
        EXPECT_EQ(On(w), s.rangeAndSpeed) << w->objectName().toStdString();
    EXPECT_EQ(On(me.RadioGroup2), s.mode);
    EXPECT_EQ(On(me.EditC1), s.cursor);
    EXPECT_EQ(On(me.UpDown1), s.cursor);
    EXPECT_EQ(On(me.PaintBox1), s.plot);
}

TEST_F(MeasurementControls, ScanPanelStatesFromScanToClear) {
    me.ButtonT2Click();
    me.ButtonT3Click();
    {
        SCOPED_TRACE("opened");
        ExpectPanel(me, {"Scan", true, true, false, true, true, false, false});
    }
    me.ButtonS1Click();
    {
        SCOPED_TRACE("scanning");
        ExpectPanel(me, {"Stop", true, false, false, false, false, false, false});
    }
    TicksToFinish();
    {
        SCOPED_TRACE("done");
        ExpectPanel(me, {"Clear", true, true, true, false, true, true, true});
    }
    me.ButtonS1Click();
    {
        SCOPED_TRACE("cleared");
        ExpectPanel(me, {"Scan", true, true, false, true, true, false, false});
    }
    me.ButtonS1Click();
    Tick(3);
    me.ButtonS1Click();
    {
        SCOPED_TRACE("stopped");
        ExpectPanel(me, {"Clear", true, true, false, false, false, false, false});
    }
    // A stopped scan stays where it stopped.
    const int stoppedAt = me.ScanPosition;
    Tick(5);
    EXPECT_EQ(me.ScanPosition, stoppedAt);
}

// The plot grows with the scan: at Fast over 200..790 nm, four ticks reach 300 nm,
// grid index 200, drawn at x = trunc(200 x 613 / 1180) = 103. The value axis comes
// only on the tick that ends the scan, which steps past 790 and is held there.
TEST_F(MeasurementControls, ThePlotShowsOnlyWhatTheScanHasReached) {
    me.ButtonT2Click();
    me.ButtonT3Click();
    Type(me.EditW2, "790");
    me.EditW2Exit();
    me.ButtonS1Click();
    Tick(4);
    ASSERT_EQ(me.ScanPosition, 300);
    QImage plot = me.PaintBox1->Image();
    ASSERT_EQ(plot.size(), QSize(615, 377));
    EXPECT_EQ(CurveColumns(plot, 0, 103), 103);  // x = 0 lies under the cursor line
    EXPECT_EQ(CurveColumns(plot, 104, 614), 0);
    EXPECT_FALSE(HasValueAxis(plot));

    Tick(19);
    ASSERT_EQ(me.ScanPosition, 775);
    plot = me.PaintBox1->Image();
    EXPECT_EQ(CurveColumns(plot, 0, 614), 597);  // up to trunc(1150 x 613 / 1180)
    EXPECT_FALSE(HasValueAxis(plot));

    Tick();  // 800 nm, held at 790: the scan ends
    ASSERT_EQ(me.ScanPosition, 790);
    ASSERT_EQ(me.ButtonS1->text(), "Clear");
    plot = me.PaintBox1->Image();
    // Right of the value labels, which are written over the curve: up to x = 613.
    EXPECT_EQ(CurveColumns(plot, 30, 614), 584);
    EXPECT_TRUE(HasValueAxis(plot));
}

TEST_F(MeasurementControls, StopThenClearEmptiesWhatIsInTheCuvette) {
    struct Case {
        bool sample;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.sample ? "sample" : "reference");
        ShowScreen(ScreenMeasurement);
        if (c.sample) {
            dialogs.AnswerYes();
            me.ButtonT1Click();
        } else {
            me.ButtonT2Click();
        }
        me.ButtonT3Click();
        me.ButtonS1Click();
        Tick(12);
        EXPECT_EQ(me.ScanPosition, 500);
        me.ButtonS1Click();  // Stop
        EXPECT_EQ(me.ScanPosition, 500);
        const SpectrumArray& absorbance =
            c.sample ? me.Spectra.measuredAbsorbance : me.Spectra.referenceAbsorbance;
        const SpectrumArray& transmittance =
            c.sample ? me.Spectra.measuredTransmittance : me.Spectra.referenceTransmittance;
        EXPECT_GT(absorbance[600], 0.0F);
        me.ButtonS1Click();  // Clear
        EXPECT_EQ(me.ScanPosition, 200);
        EXPECT_EQ(me.ScanStep, 1);
        for (int i = 0; i <= 1200; ++i) {
            ASSERT_EQ(absorbance[i], 0.0F) << i;
            ASSERT_EQ(transmittance[i], 1.0F) << i;
        }
    }
}

TEST_F(MeasurementControls, ShortRangeAtFastEndsOnTheFirstTick) {
    me.ButtonT2Click();
    me.ButtonT3Click();
    Type(me.EditW2, "220");
    me.EditW2Exit();
    Type(me.EditW1, "210");
    me.EditW1Exit();
    me.ButtonS1Click();
    Tick();
    EXPECT_FALSE(me.Scanning);
    EXPECT_EQ(me.ScanPosition, 220);
    EXPECT_EQ(me.ButtonS1->text(), "Clear");
}

QString Readout(const char* prefix, float value) {
    return QString::fromLatin1(prefix) + QString::fromStdString(FormatFixed(value, 6, 4));
}

TEST_F(MeasurementControls, CursorFollowsClicksTypingAndTheArrows) {
    me.ButtonT2Click();
    ScanToTheEnd(me.RadioButtonS1);
    const SpectrumArray& a = me.Spectra.referenceAbsorbance;
    const SpectrumArray& t = me.Spectra.referenceTransmittance;

    // A real click in the middle of the plot: 307/615 of 600 nm past 200 = 499.5 nm.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(307, 50), QPointF(307, 50), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(307, 50), QPointF(307, 50),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(me.PaintBox1, &press);
    QApplication::sendEvent(me.PaintBox1, &release);
    EXPECT_EQ(me.CursorIndex, 599);
    EXPECT_EQ(me.EditC1->text(), "499.5");
    EXPECT_EQ(me.UpDown1->Position(), 599);
    EXPECT_EQ(me.LabelC1->text(), Readout("Abs = ", a[599]));
    EXPECT_EQ(me.LabelC2->text(), Readout("Tra = ", t[599]));

    me.PaintBox1Click(-3);  // on the frame left of the plot
    EXPECT_EQ(me.CursorIndex, 0);

    struct Typed {
        const char* text;
        const char* shown;
        int index;
    };
    const Typed typed[] = {{"350.26", "350.5", 301}, {"350.25", "350.0", 300},
                           {"150", "200.0", 0},      {"900", "800.0", 1200},
                           {"abc", "200.0", 0},      {"350,5", "200.0", 0},
                           {"1,250", "200.0", 0},    {" 612.7", "612.5", 825}};
    for (const Typed& c : typed) {
        SCOPED_TRACE(c.text);
        Type(me.EditC1, c.text);
        PressEnter(me.EditC1);
        EXPECT_EQ(me.CursorIndex, c.index);
        EXPECT_EQ(me.EditC1->text(), c.shown);
        EXPECT_EQ(me.UpDown1->Position(), c.index);
    }
    // Where the screens write a decimal comma, either separator is read; both at once
    // are refused in every language.
    const Typed inGerman[] = {{"350,5", "350,5", 301}, {"350.5", "350,5", 301},
                              {"1.250,5", "200,0", 0}, {"1,250.5", "200,0", 0}};
    QLocale::setDefault(QLocale(QLocale::German));
    for (const Typed& c : inGerman) {
        SCOPED_TRACE(c.text);
        Type(me.EditC1, c.text);
        PressEnter(me.EditC1);
        EXPECT_EQ(me.CursorIndex, c.index);
        EXPECT_EQ(me.EditC1->text(), c.shown);
    }
    QLocale::setDefault(QLocale(QLocale::English));
    Type(me.EditC1, " 612.7");
    PressEnter(me.EditC1);

    me.UpDown1->StepUp();
    EXPECT_EQ(me.CursorIndex, 826);
    EXPECT_EQ(me.EditC1->text(), "613.0");
    me.UpDown1->StepDown();
    me.UpDown1->StepDown();
    EXPECT_EQ(me.CursorIndex, 824);
    EXPECT_EQ(me.LabelC1->text(), Readout("Abs = ", a[824]));

    // The display mode changes the curve, not the cursor or its readouts.
    const QImage absorbancePlot = me.PaintBox1->Image();
    me.RadioButtonM2->setChecked(true);
    EXPECT_EQ(me.CursorIndex, 824);
    EXPECT_EQ(me.LabelC1->text(), Readout("Abs = ", a[824]));
    EXPECT_NE(me.PaintBox1->Image(), absorbancePlot);
}

TEST_F(MeasurementControls, CursorArrowsStopAtTheRangeEnds) {
    me.ButtonT2Click();
    me.ButtonT3Click();
    Type(me.EditW1, "300");
    me.EditW1Exit();
    Type(me.EditW2, "310");
    me.EditW2Exit();
    me.ButtonS1Click();
    TicksToFinish();
    me.UpDown1->StepDown();
    EXPECT_EQ(me.CursorIndex, 200);
    for (int i = 0; i < 30; ++i)
        me.UpDown1->StepUp();
    EXPECT_EQ(me.CursorIndex, 220);
}

// The arrows step the cursor by half a nanometre from where it stands, also after Clear
// or a new scan panel has put it back to the range start.
TEST_F(MeasurementControls, CursorArrowsStepFromTheCursorAfterItIsPutBack) {
    me.ButtonT2Click();
    ScanToTheEnd(me.RadioButtonS1);
    me.PaintBox1Click(307);
    ASSERT_EQ(me.CursorIndex, 599);
    me.ButtonS1Click();  // Clear
    EXPECT_EQ(me.UpDown1->Position(), 0);
    me.ButtonS1Click();
    TicksToFinish();
    me.UpDown1->StepUp();
    EXPECT_EQ(me.CursorIndex, 1);
    EXPECT_EQ(me.EditC1->text(), "200.5");

    // The reference saved with the cursor at 499.5 nm, the sample's scan panel opened.
    me.PaintBox1Click(307);
    me.ButtonS3Click();
    me.ButtonT1Click();
    ScanToTheEnd(me.RadioButtonS1);
    me.UpDown1->StepUp();
    EXPECT_EQ(me.CursorIndex, 1);
}

TEST_F(MeasurementControls, TemperatureClimbsToItsTargetInSteps) {
    Type(me.EditT1, "35");
    PressEnter(me.EditT1);
    EXPECT_EQ(me.EditT1->text(), "30");
    EXPECT_TRUE(me.TemperatureChanging);
    EXPECT_EQ(me.TargetTemperature, 3000);

    QStringList shown;
    QList<QColor> colours;
    for (int i = 0; i < 1000; ++i) {
        Tick();
        shown.push_back(me.LabelT2->text());
        colours.push_back(me.ShapeT1->BrushColor());
    }
    EXPECT_EQ(shown.front(), "DegC: 20.0");
    EXPECT_TRUE(shown.contains("DegC: 20.1"));
    EXPECT_EQ(shown.at(98), "DegC: 21.0");   // 20.99 on the 99th tick
    EXPECT_EQ(shown.at(998), "DegC: 30.0");  // 29.99
    EXPECT_EQ(shown.back(), "DegC: 30");
    EXPECT_EQ(colours.at(0), QColor(255, 0, 0));
    EXPECT_EQ(colours.at(1), QColor(128, 0, 0));
    EXPECT_EQ(colours.at(2), QColor(255, 0, 0));
    EXPECT_EQ(colours.back(), QColor(0, 128, 0));
    EXPECT_FALSE(me.TemperatureChanging);
    EXPECT_EQ(me.Temperature, 3000);

    Tick(5);  // at the target nothing moves
    EXPECT_EQ(me.Temperature, 3000);
    EXPECT_EQ(me.LabelT2->text(), "DegC: 30");

    // Down again to the lowest target; every entry puts the cell back to 20 degC.
    Type(me.EditT1, "5");
    me.EditT1Exit();
    EXPECT_EQ(me.EditT1->text(), "10");
    Tick(3);
    EXPECT_EQ(me.Temperature, 2997);
    EXPECT_EQ(me.LabelT2->text(), "DegC: 30.0");
    ShowScreen(ScreenMeasurement);
    EXPECT_EQ(me.Temperature, 2000);
    EXPECT_FALSE(me.TemperatureChanging);
    EXPECT_EQ(me.ShapeT1->BrushColor(), QColor(0, 128, 0));
    EXPECT_EQ(me.LabelT2->text(), "DegC = 20");
}

TEST_F(MeasurementControls, TargetThatIsNotAWholeNumberIsAnError) {
    for (const char* typed : {"25.5", "abc", ""}) {
        SCOPED_TRACE(typed);
        Type(me.EditT1, typed);
        Leave(me.EditT1);
        EXPECT_EQ(me.EditT1->text(), "Error");
        EXPECT_EQ(me.TargetTemperature, 2000);
        EXPECT_FALSE(me.TemperatureChanging);
    }
    Type(me.EditT1, "25");
    Leave(me.EditT1);
    EXPECT_EQ(me.EditT1->text(), "25");
    EXPECT_EQ(me.TargetTemperature, 2500);
    EXPECT_TRUE(me.TemperatureChanging);
}

TEST_F(MeasurementControls, TemperatureAndScanShareTheTick) {
    me.ButtonT2Click();
    me.ButtonT3Click();
    Type(me.EditT1, "21");
    me.EditT1Exit();
    me.ButtonS1Click();
    EXPECT_EQ(TicksToFinish(), 24);
    EXPECT_EQ(me.Temperature, 2024);
}

}  // namespace
}  // namespace pelmora::testing
