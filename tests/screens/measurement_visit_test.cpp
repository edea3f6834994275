// Whole visits of the measurement screen: reference and sample scans saved into the
// session, a second visit, viewing a saved spectrum, and records that are damaged.
#include <QFile>
#include <limits>

#include "screens/f03_session.h"
#include "tests/screens/measurement_fixture.h"

namespace pelmora::testing {
namespace {

constexpr int NmIndex(double nm) {
    return static_cast<int>((nm - 200.0) * 2.0);
}

using MeasurementVisit = MeasurementScreenTest;

TEST_F(MeasurementVisit, ReferenceThenSampleAreSavedIntoTheSession) {
    EXPECT_EQ(me.LabelM1->text(), "AMMP - 3");
    EXPECT_TRUE(me.Panel1->isVisible());
    EXPECT_FALSE(me.Panel2->isVisible());

    me.ButtonT2Click();
    EXPECT_EQ(me.LabelM1->text(), "Reference / Toluene");
    EXPECT_EQ(me.Label3->text(), "Reference / Toluene");

    // Fast over 200..800 nm: 25 nm a tick, the end on the 24th tick.
    me.ButtonT3Click();
    me.ButtonS1Click();
    EXPECT_EQ(me.ButtonS1->text(), "Stop");
    Tick(23);
    EXPECT_TRUE(me.Scanning);
    EXPECT_EQ(me.ScanPosition, 775);
    EXPECT_EQ(me.ButtonS1->text(), "Stop");
    Tick();
    EXPECT_FALSE(me.Scanning);
    EXPECT_EQ(me.ScanPosition, 800);
    EXPECT_EQ(me.ButtonS1->text(), "Clear");
    // The solvent alone at 600 nm: 0.034 give or take a count.
    EXPECT_NEAR(me.Spectra.referenceAbsorbance[NmIndex(600)], 0.034, 0.002);

    me.ButtonS3Click();
    EXPECT_TRUE(me.ReferenceMeasured);
    EXPECT_TRUE(me.Panel1->isVisible());
    EXPECT_EQ(me.LabelM1->text(), "AMMP - 3");
    EXPECT_EQ(me.Label3->text(), "AMMP - 3");
    EXPECT_TRUE(me.CuvetteContents.absorbance[0] > 1.99F);  // still the solvent

    me.ButtonT1Click();  // no question: the reference is measured
    EXPECT_TRUE(me.SampleLoaded);
    // Medium: 5 nm a tick, 120 ticks.
    EXPECT_EQ(ScanToTheEnd(me.RadioButtonS2), 120);
    EXPECT_EQ(me.ScanPosition, 800);
    me.RadioButtonM2->setChecked(true);
    const SpectrumArray absorbance = me.Spectra.measuredAbsorbance;
    const SpectrumArray transmittance = me.Spectra.measuredTransmittance;
    // 3.5929e-5 mol/L x 9469.58 at 359 nm, the solvent taken off by the reference.
    EXPECT_NEAR(absorbance[NmIndex(359)], 0.340, 0.01);

    me.ButtonS3Click();
    EXPECT_EQ(SessionRecord.ScanStart[1][3], 200);
    EXPECT_EQ(SessionRecord.ScanEnd[1][3], 800);
    EXPECT_EQ(SessionRecord.ScanSpeed[1][3], 2);
    EXPECT_EQ(SessionRecord.MeasurementMode[1][3], 2);
    for (int i = 0; i <= 1200; ++i) {
        ASSERT_EQ(SessionRecord.SavedAbsorbance[1][3][i], absorbance[i]) << i;
        ASSERT_EQ(SessionRecord.SavedTransmittance[1][3][i], transmittance[i]) << i;
    }
    EXPECT_TRUE(SessionRecord.SpectrumMeasured[1][3]);
    EXPECT_FALSE(SessionRecord.SpectrumMeasured[1][4]);
    EXPECT_EQ(LastScanStart, 200);
    EXPECT_EQ(LastScanEnd, 800);

    const QByteArray file = ReadWholeFile(directory.sessionsPath() + "/GROUP7.qvs");
    ASSERT_EQ(file.size(), static_cast<qsizetype>(SessionRecordSize));
    EXPECT_EQ(std::memcmp(file.constData(), &SessionRecord, SessionRecordSize), 0);
    EXPECT_TRUE(FRMSC->isVisible());
    EXPECT_FALSE(me.isVisible());
    EXPECT_TRUE(dialogs.all.isEmpty()) << dialogs.all.join("|").toStdString();
}

TEST_F(MeasurementVisit, SampleWithoutReferenceAsksFirst) {
    dialogs.AnswerNo();
    me.ButtonT1Click();
    EXPECT_EQ(dialogs.questions,
              QStringList{"Reference not measured.\r\nAre you sure you want to continue?"});
    EXPECT_TRUE(On(me.ButtonT1) && On(me.ButtonT2));
    EXPECT_FALSE(On(me.ButtonT3) || On(me.ButtonT4));
    EXPECT_FALSE(me.SampleLoaded);

    dialogs.AnswerYes();
    me.ButtonT1Click();
    EXPECT_TRUE(me.SampleLoaded);
    EXPECT_EQ(me.LabelM1->text(), "AMMP - 3");  // the title stays
    EXPECT_FALSE(On(me.ButtonT1) || On(me.ButtonT2));
    EXPECT_TRUE(On(me.ButtonT3) && On(me.ButtonT4));
}

TEST_F(MeasurementVisit, SecondVisitStartsFromTheLastSavedRange) {
    dialogs.AnswerYes();  // no reference
    me.ButtonT1Click();
    me.ButtonT3Click();
    Type(me.EditW1, "300");
    me.EditW1Exit();
    Type(me.EditW2, "600");
    me.EditW2Exit();
    me.ButtonS1Click();
    EXPECT_EQ(TicksToFinish(), 12);
    me.ButtonS3Click();
    EXPECT_EQ(LastScanStart, 300);
    EXPECT_EQ(LastScanEnd, 600);

    SessionRecord.CurrentMeasurement[1] = 4;
    ShowScreen(ScreenMeasurement);
    EXPECT_EQ(me.LabelM1->text(), "AMMP - 4");
    EXPECT_TRUE(me.Panel1->isVisible());
    EXPECT_EQ(me.EditW1->text(), "300");
    EXPECT_EQ(me.EditW2->text(), "600");
    EXPECT_EQ(me.UpDown1->Minimum(), 200);
    EXPECT_EQ(me.UpDown1->Maximum(), 800);
    EXPECT_EQ(me.UpDown1->Position(), 200);
    EXPECT_EQ(me.CursorIndex, 200);
}

TEST_F(MeasurementVisit, ViewModeShowsTheSavedSpectrumWhole) {
    SessionRecord.SpectrumMeasured[1][3] = 1;
    SessionRecord.ScanStart[1][3] = 300;
    SessionRecord.ScanEnd[1][3] = 600;
    SessionRecord.ScanSpeed[1][3] = 3;
    SessionRecord.MeasurementMode[1][3] = 2;
    for (int i = 0; i <= 1200; ++i) {
        SessionRecord.SavedAbsorbance[1][3][i] = 0.001F * static_cast<float>(i % 400);
        SessionRecord.SavedTransmittance[1][3][i] = 0.2F + 0.0005F * static_cast<float>(i);
    }
    me.ButtonS1->setText("Clear");
    ShowScreen(ScreenMeasurement);

    EXPECT_TRUE(me.Panel2->isVisible());
    EXPECT_FALSE(On(me.ButtonS1));
    EXPECT_EQ(me.ButtonS1->text(), "Clear");  // left as it was
    EXPECT_TRUE(On(me.ButtonS2));
    EXPECT_FALSE(On(me.ButtonS3) || On(me.EditW1) || On(me.EditW2) || On(me.RadioGroup1));
    EXPECT_TRUE(On(me.RadioGroup2));
    EXPECT_FALSE(On(me.ButtonT1) || On(me.ButtonT2) || On(me.ButtonT3) || On(me.ButtonT4) ||
                 On(me.ButtonM1) || On(me.ButtonM2));
    EXPECT_TRUE(me.RadioButtonS3->isChecked());
    EXPECT_TRUE(me.RadioButtonM2->isChecked());
    EXPECT_EQ(me.EditW1->text(), "300");
    EXPECT_EQ(me.EditW2->text(), "600");
    EXPECT_EQ(me.EditC1->text(), "300.0");
    EXPECT_EQ(me.UpDown1->Minimum(), 200);
    EXPECT_EQ(me.UpDown1->Maximum(), 800);
    EXPECT_EQ(me.LabelC2->text(), QString("Tra = ") + QString::number(0.2 + 0.0005 * 200, 'f', 4));

    const QImage& plot = me.PaintBox1->Image();
    ASSERT_EQ(plot.size(), QSize(615, 377));
    // Curve from the range start to its end, the value axis with it.
    EXPECT_EQ(CurveColumns(plot, 40, 611), 572);
    EXPECT_TRUE(HasValueAxis(plot));

    me.ButtonS2Click();
    EXPECT_TRUE(FRMSC->isVisible());
    EXPECT_TRUE(SessionRecord.SpectrumMeasured[1][3]);
}

bool CurveTouchesTheTop(const QImage& image) {
    for (int x = 1; x < image.width() - 1; ++x)
        if (image.pixelColor(x, 1) == QColor(0, 255, 0))
            return true;
    return false;
}

TEST_F(MeasurementVisit, ADamagedSavedScanIsShownWithinTheGrid) {
    // A speed or mode that names no button checks none: "Fast" or "Transmittance" would
    // claim a choice the file does not hold.
    struct Case {
        std::int32_t start, end, speed, mode;
        int shownStart, shownEnd;
        QString speedChecked, modeChecked;  // the checked buttons' texts, empty for none
    };
    const Case cases[] = {
        {-5000, 99999, 7, -1, 200, 800, "", ""},
        {700, 100, 0, 9, 700, 710, "", ""},
        {800, 800, 2, 2, 790, 800, "Medium", "Transmittance"},
        {300, 400, 3, 0, 300, 400, "Slow", ""},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 1, 1,
         200, 800, "Fast", "Absorbance"},
    };
    const auto checkedText = [](std::initializer_list<QRadioButton*> group) {
        QStringList texts;
        for (QRadioButton* button : group)
            if (button->isChecked())
                texts << button->text();
        return texts.join(',');
    };
    SessionRecord.SpectrumMeasured[1][3] = 1;
    for (int i = 0; i <= 1200; ++i) {
        SessionRecord.SavedAbsorbance[1][3][i] =
            i % 3 == 0 ? std::numeric_limits<float>::quiet_NaN() : 1e30F;
        SessionRecord.SavedTransmittance[1][3][i] = -std::numeric_limits<float>::infinity();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        SessionRecord.ScanStart[1][3] = c.start;
        SessionRecord.ScanEnd[1][3] = c.end;
        SessionRecord.ScanSpeed[1][3] = c.speed;
        SessionRecord.MeasurementMode[1][3] = c.mode;
        ShowScreen(ScreenMeasurement);
        EXPECT_EQ(me.RangeStart, c.shownStart);
        EXPECT_EQ(me.RangeEnd, c.shownEnd);
        EXPECT_EQ(checkedText({me.RadioButtonS1, me.RadioButtonS2, me.RadioButtonS3}),
                  c.speedChecked);
        EXPECT_EQ(checkedText({me.RadioButtonM1, me.RadioButtonM2}), c.modeChecked);
        // Without a mode the start mode, absorbance, is drawn: the huge absorbances reach
        // the top, where the transmittances (all held to 0) never would.
        if (c.modeChecked != "Transmittance") {
            EXPECT_TRUE(CurveTouchesTheTop(me.PaintBox1->Image()));
        }
        // The cursor goes no further than the saved range either.
        me.PaintBox1Click(-1000);
        EXPECT_EQ(me.CursorIndex, (c.shownStart - 200) * 2);
        me.PaintBox1Click(100000);
        EXPECT_EQ(me.CursorIndex, (c.shownEnd - 200) * 2);
        me.RadioButtonM2->setChecked(true);  // drawn in both modes
        me.RadioButtonM1->setChecked(true);
    }

    // Left without a choice, the groups start the next measurement from the start choice.
    SessionRecord.ScanSpeed[1][3] = 0;
    SessionRecord.MeasurementMode[1][3] = 0;
    ShowScreen(ScreenMeasurement);
    me.ButtonS2Click();
    SessionRecord.CurrentMeasurement[1] = 4;
    ShowScreen(ScreenMeasurement);
    EXPECT_TRUE(me.RadioButtonS1->isChecked());
    EXPECT_TRUE(me.RadioButtonM1->isChecked());
}

TEST_F(MeasurementVisit, ReturnFromAnUnsavedScanDropsTheReference) {
    MeasureReference(250, 700);
    me.ButtonT1Click();
    me.ButtonT3Click();
    me.ButtonS2Click();
    EXPECT_FALSE(me.ReferenceMeasured);
    EXPECT_FALSE(me.SampleLoaded);
    EXPECT_TRUE(me.Panel1->isVisible());
    EXPECT_FALSE(me.Panel2->isVisible());
    EXPECT_TRUE(On(me.ButtonT1) && On(me.ButtonT2));
    EXPECT_FALSE(SessionRecord.SpectrumMeasured[1][3]);
    EXPECT_TRUE(me.isVisible());

    // Restart does the same from the load panel; Return leaves without saving.
    MeasureReference();
    me.ButtonM1Click();
    EXPECT_FALSE(me.ReferenceMeasured);
    me.ButtonM2Click();
    EXPECT_TRUE(FRMSC->isVisible());
    EXPECT_FALSE(SessionRecord.SpectrumMeasured[1][3]);
    EXPECT_FALSE(QFile::exists(directory.sessionsPath() + "/GROUP7.qvs"));
}

TEST_F(MeasurementVisit, SaveFailureIsReportedAndTheSpectrumKeptInMemory) {
    QDir(directory.sessionsPath()).removeRecursively();
    dialogs.AnswerYes();
    me.ButtonT1Click();
    ScanToTheEnd(me.RadioButtonS1);
    me.ButtonS3Click();
    EXPECT_EQ(dialogs.infos, QStringList{"File creation failed."});
    EXPECT_TRUE(SessionRecord.SpectrumMeasured[1][3]);
    EXPECT_TRUE(FRMSC->isVisible());
}

}  // namespace
}  // namespace pelmora::testing
