// The instrument side of the measurement screen: the Scan / Stop / Clear button, the
// timer that reveals a scan and moves the cell temperature, and the target temperature.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/accessibility.h"
#include "app/common.h"
#include "app/local_numbers.h"
#include "model/instrument_controls.h"
#include "model/numfmt.h"
#include "model/plot_geometry.h"
#include "screens/f07_measurement.h"
#include "screens/f07_measurement_widgets.h"

namespace pelmora {
namespace {

const QColor IndicatorRed(255, 0, 0);
const QColor IndicatorMaroon(128, 0, 0);
const QColor IndicatorGreen(0, 128, 0);

QString ScanCaption() {
    return TFRMME::tr("Scan");
}
QString StopCaption() {
    return TFRMME::tr("Stop");
}
QString ClearCaption() {
    return TFRMME::tr("Clear");
}

void Enable(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets)
        w->setEnabled(on);
}

}  // namespace

void TFRMME::ButtonS1Click() {
    const QString error = TFRMME::tr("Error");
    if (EditW1->text() == error || EditW2->text() == error) {
        RefusalBox(TFRMME::tr("Error in wavelength values."),
                   EditW1->text() == error ? EditW1 : EditW2);
        return;
    }
    const QString caption = ButtonS1->text();
    if (caption == ScanCaption()) {
        Enable({EditW1, EditW2, RadioGroup1, RadioGroup2, EditC1, UpDown1, ButtonS2, ButtonS3},
               false);
        Scanning = true;
        ScanPosition = RangeStart;
        const int speed = CheckedSpeedCode();
        ScanStep = ScanStepNm(speed);
        ScanCounts = IntegrationCounts(speed);
        MeasureSpectrum(CuvetteContents, Lamps{CheckBoxL1->isChecked(), CheckBoxL2->isChecked()},
                        ScanCounts, SampleLoaded, ReferenceMeasured, Spectra);
        DrawSpectrum();
        ButtonS1->setText(StopCaption());
        // The edits just made grey may have held the focus: Stop is at hand instead.
        ButtonS1->setFocus(Qt::OtherFocusReason);
        Announce(ButtonS1, TFRMME::tr("Scan of %1 started, %2 to %3 nm")
                               .arg(Label3->text(), LocalWhole(RangeStart), LocalWhole(RangeEnd)));
    } else if (caption == StopCaption()) {
        Scanning = false;
        DrawSpectrum();
        ButtonS1->setText(ClearCaption());
        ButtonS2->setEnabled(true);
        Announce(ButtonS1, TFRMME::tr("Scan of %1 stopped at %2 nm")
                               .arg(Label3->text(), LocalWhole(ScanPosition)));
    } else if (caption == ClearCaption()) {
        Enable({EditW1, EditW2, RadioGroup1, RadioGroup2}, true);
        Enable({EditC1, UpDown1, PaintBox1}, false);
        ButtonS2->setEnabled(true);
        ButtonS3->setEnabled(false);
        Scanning = false;
        ScanPosition = RangeStart;
        CursorIndex = GridIndexOf(RangeStart);
        // The arrows step from where the cursor now stands, not from where it was.
        UpDown1->SetPosition(CursorIndex);
        ScanStep = 1;
        DrawSpectrum();
        ButtonS1->setText(ScanCaption());
        if (SampleLoaded)
            ClearSampleReadings(Spectra);
        else
            ClearReferenceReadings(Spectra);
    }
}

void TFRMME::Timer1Timer() {
    Timer1->stop();
    if (TemperatureChanging)
        StepTemperature();
    if (Scanning) {
        ScanPosition += ScanStep;
        const bool finished = ScanPosition >= RangeEnd;
        if (finished)
            FinishScan();
        DrawSpectrum();
        if (finished)
            Announce(ButtonS1,
                     TFRMME::tr("Scan of %1 finished, %2 to %3 nm")
                         .arg(Label3->text(), LocalWhole(RangeStart), LocalWhole(RangeEnd)));
    }
    Timer1->start();
}

void TFRMME::FinishScan() {
    ScanPosition = RangeEnd;
    Scanning = false;
    Enable({EditC1, UpDown1, ButtonS2, ButtonS3}, true);
    ButtonS1->setText(ClearCaption());
    Enable({PaintBox1, RadioGroup2}, true);
    // The Scan button now clears: a second press would throw the scan away. The
    // focus goes on to reading the spectrum with the cursor.
    EditC1->setFocus(Qt::OtherFocusReason);
}

void TFRMME::StepTemperature() {
    ShapeT1->SetBrushColor(ShapeT1->BrushColor() == IndicatorRed ? IndicatorMaroon : IndicatorRed);
    const CellTemperatureStep step = StepCellTemperature(Temperature, TargetTemperature);
    Temperature = step.temperature;
    if (step.reached) {
        TemperatureChanging = false;
        ShapeT1->SetBrushColor(IndicatorGreen);
    }
    LabelT2->setText(TFRMME::tr("DegC: ") + LocalNumber(step.readout));
    // The light turning green says the cell is ready; a student who cannot see it hears it.
    if (step.reached)
        Announce(LabelT2, TFRMME::tr("Target temperature reached, %1").arg(LabelT2->text()));
}

void TFRMME::EditT1Exit() {
    const std::optional<std::int32_t> typed = ParseInteger(EditT1->text().toStdString());
    if (!typed) {
        EditT1->setText(TFRMME::tr("Error"));
        return;
    }
    const std::int32_t value = ClampedTargetTemperature(*typed, MinTemperature, MaxTemperature);
    if (value != *typed) {
        EditT1->setText(LocalWhole(value));
        // The held value is shown where it was typed, and said there: the focus comes
        // back to the edit, which a screen reader reads with its limits.
        EditT1->setFocus(Qt::OtherFocusReason);
        EditT1->selectAll();
    }
    TargetTemperature = value * 100;
    if (Temperature != TargetTemperature)
        TemperatureChanging = true;
}

void TFRMME::ButtonT4Click() {
    InfoBox(TFRMME::tr("Not available for this experiment"));
}

}  // namespace pelmora
