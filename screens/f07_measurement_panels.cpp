// Entering the measurement screen, loading the cuvette, the way between the load panel
// and the scan panel, the scan range, and saving the spectrum.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/common.h"
#include "app/local_numbers.h"
#include "model/instrument_controls.h"
#include "model/numfmt.h"
#include "model/plot_geometry.h"
#include "screens/f07_measurement.h"
#include "screens/f07_measurement_widgets.h"

namespace pelmora {
namespace {

QString MaterialName(int material) {
    switch (material) {
        case 1:
            return TFRMME::tr("AMMP");
        case 2:
            return TFRMME::tr("Acenaphthene");
        case 3:
            return TFRMME::tr("Copolymer-1");
        case 4:
            return TFRMME::tr("Copolymer-2");
        case 5:
            return TFRMME::tr("Copolymer-3");
        default:
            return QString();
    }
}

void Enable(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets)
        w->setEnabled(on);
}

// Checks the button whose number (from 1) is `code`. A code that names none of them
// leaves the whole group unchecked: a damaged file must not pass for a real choice.
void CheckByCode(std::initializer_list<QRadioButton*> buttons, std::int32_t code) {
    std::int32_t number = 1;
    for (QRadioButton* button : buttons) {
        button->setAutoExclusive(false);
        button->setChecked(number++ == code);
        button->setAutoExclusive(true);
    }
}

bool NoneChecked(std::initializer_list<QRadioButton*> buttons) {
    return std::none_of(buttons.begin(), buttons.end(),
                        [](const QRadioButton* button) { return button->isChecked(); });
}

}  // namespace

std::optional<TFRMME::Slot> TFRMME::CurrentSlot() const {
    const int m = SessionRecord.CurrentMaterial;
    if (m < 1 || m > MaterialCount)
        return std::nullopt;
    const int n = SessionRecord.CurrentMeasurement[m];
    if (n < 1 || n > MeasurementCount)
        return std::nullopt;
    return Slot{m, n};
}

bool TFRMME::CurrentSpectrumSaved() const {
    const std::optional<Slot> slot = CurrentSlot();
    return slot && SessionRecord.SpectrumMeasured[slot->material][slot->measurement] != 0;
}

void TFRMME::InitMeasurementState() {
    CuvetteContents.absorbance.fill(0.0F);
    CuvetteContents.transmittance.fill(1.0F);
    ClearSampleReadings(Spectra);
    ClearReferenceReadings(Spectra);
    SampleLoaded = false;
    ReferenceMeasured = false;
    ReferenceStart = 200;
    ReferenceEnd = 800;
    Scanning = false;
    // The shared range is only ever set from a range this screen accepted.
    const ScanRange last = ClampScanRange(LastScanStart, LastScanEnd);
    ScanPosition = last.start;
    RangeStart = last.start;
    RangeEnd = last.end;
    ScanStep = 1;
    CursorIndex = GridIndexOf(RangeStart);
    TemperatureChanging = false;
    Temperature = 2000;
    TargetTemperature = 2000;
    MinTemperature = 10;
    MaxTemperature = 30;
}

void TFRMME::ResetMeasurementScreen() {
    InitMeasurementState();
    Panel1->hide();
    HideScanPanel();
    Enable({ButtonT1, ButtonT2, ButtonT3, ButtonT4, ButtonM1, ButtonM2}, false);
    EditT1->setText(QStringLiteral("20"));
    LabelT2->setText(TFRMME::tr("DegC = 20"));
    LabelT3->setText(TFRMME::tr("Min: 10    Max: 30"));
    ShapeT1->SetBrushColor(QColor(0, 128, 0));
    // After viewing a damaged saved scan a group may hold no choice; a new scan must
    // not run at a speed the screen does not show.
    if (NoneChecked({RadioButtonS1, RadioButtonS2, RadioButtonS3}))
        RadioButtonS1->setChecked(true);
    if (NoneChecked({RadioButtonM1, RadioButtonM2}))
        RadioButtonM1->setChecked(true);
    EditW1->setText(LocalWhole(RangeStart));
    EditW2->setText(LocalWhole(RangeEnd));
    UpDown1->SetMinimum(GridIndexOf(RangeStart));
    UpDown1->SetMaximum(GridIndexOf(RangeEnd));
    UpDown1->SetPosition(CursorIndex);
}

void TFRMME::EnterMeasurementScreen() {
    ResetMeasurementScreen();
    const std::optional<Slot> slot = CurrentSlot();
    SampleTitle = MaterialName(slot ? slot->material : 0) + QStringLiteral(" - ") +
                  LocalWhole(slot ? slot->measurement : 0);
    LabelM1->setText(SampleTitle);
    Label3->setText(SampleTitle);
    // The screen opens where the work starts: the saved spectrum's cursor, or the
    // reference to load first.
    if (slot && SessionRecord.SpectrumMeasured[slot->material][slot->measurement] != 0) {
        EnterViewMode(*slot);
        EditC1->setFocus(Qt::OtherFocusReason);
    } else {
        Panel1->show();
        Enable({ButtonT1, ButtonT2, ButtonM1, ButtonM2}, true);
        ButtonT2->setFocus(Qt::OtherFocusReason);
    }
    DrawSpectrum();
}

void TFRMME::EnterViewMode(Slot slot) {
    const int m = slot.material;
    const int n = slot.measurement;
    ShowScanPanel();
    ButtonS1->setEnabled(false);
    ButtonS2->setEnabled(true);
    Enable({ButtonS3, EditW1, EditW2, RadioGroup1}, false);
    RadioGroup2->setEnabled(true);
    // The cursor reads values off a saved spectrum as well as off a new scan.
    Enable({EditC1, UpDown1, PaintBox1}, true);

    // The record comes from a file: a damaged range is pulled into the grid so that
    // nothing reads outside the spectra.
    const ScanRange range =
        ClampScanRange(SessionRecord.ScanStart[m][n], SessionRecord.ScanEnd[m][n]);
    RangeStart = range.start;
    RangeEnd = range.end;
    CheckByCode({RadioButtonS1, RadioButtonS2, RadioButtonS3}, SessionRecord.ScanSpeed[m][n]);
    CheckByCode({RadioButtonM1, RadioButtonM2}, SessionRecord.MeasurementMode[m][n]);

    std::copy(SessionRecord.SavedAbsorbance[m][n].begin(),
              SessionRecord.SavedAbsorbance[m][n].end(), Spectra.measuredAbsorbance.begin());
    std::copy(SessionRecord.SavedTransmittance[m][n].begin(),
              SessionRecord.SavedTransmittance[m][n].end(), Spectra.measuredTransmittance.begin());

    ScanPosition = RangeEnd;
    CursorIndex = GridIndexOf(RangeStart);
    UpDown1->SetMinimum(CursorIndex);
    UpDown1->SetMaximum(GridIndexOf(RangeEnd));
    UpDown1->SetPosition(CursorIndex);
    SampleLoaded = true;
    EditW1->setText(LocalWhole(RangeStart));
    EditC1->setText(LocalWhole(RangeStart));
    EditW2->setText(LocalWhole(RangeEnd));
}

// The controls under the open scan panel cannot be seen, so they are hidden with it:
// Tab and a screen reader then pass over them as the eye does. Hiding leaves each
// one's enabled state as the handlers set it.
void TFRMME::ShowScanPanel() {
    Panel2->show();
    for (QWidget* covered : CoveredByPanel2)
        covered->hide();
}

// Uncovered before the panel goes, so that the focus it held can move on to them.
void TFRMME::HideScanPanel() {
    for (QWidget* covered : CoveredByPanel2)
        covered->show();
    Panel2->hide();
}

void TFRMME::ButtonT1Click() {
    if (!ReferenceMeasured &&
        !ConfirmBox(TFRMME::tr("Reference not measured.\r\nAre you sure you want to continue?")))
        return;
    LoadedGoOnToScan();
    const std::optional<Slot> slot = CurrentSlot();
    LoadSampleCuvette(SessionRecord, slot ? slot->material : 0, slot ? slot->measurement : 0,
                      CuvetteContents);
    SampleLoaded = true;
}

// A loaded cuvette is measured next: the focus leaves the load buttons, now grey, for
// Wavelength Scan.
void TFRMME::LoadedGoOnToScan() {
    Enable({ButtonT3, ButtonT4}, true);
    ButtonT3->setFocus(Qt::OtherFocusReason);
    Enable({ButtonT1, ButtonT2}, false);
}

void TFRMME::ButtonT2Click() {
    LoadedGoOnToScan();
    LoadReferenceCuvette(CuvetteContents);
    SampleLoaded = false;
    LabelM1->setText(TFRMME::tr("Reference / Toluene"));
    Label3->setText(LabelM1->text());
}

void TFRMME::ButtonT3Click() {
    if ((!CheckBoxL1->isChecked() || !CheckBoxL2->isChecked()) &&
        !ConfirmBox(TFRMME::tr("One or more lamps is off.\r\nAre you sure you want to continue?")))
        return;
    Panel1->hide();
    ShowScanPanel();
    ButtonS1->setEnabled(true);
    ButtonS1->setText(TFRMME::tr("Scan"));
    Enable({EditW1, EditW2, RadioGroup1, RadioGroup2}, true);
    Enable({EditC1, UpDown1}, false);
    ButtonS2->setEnabled(true);
    Enable({ButtonS3, PaintBox1}, false);
    // The panel opens at its first control, the start of the range.
    EditW1->setFocus(Qt::OtherFocusReason);
    ScanPosition = RangeStart;
    CursorIndex = GridIndexOf(RangeStart);
    UpDown1->SetPosition(CursorIndex);  // a reference scan may have left the arrows elsewhere
    DrawSpectrum();
}

void TFRMME::ButtonM1Click() {
    EnterMeasurementScreen();
}

void TFRMME::ButtonM2Click() {
    ShowScreen(ScreenSessionControl);
}

void TFRMME::SetRangeStart(int value) {
    EditW1->setText(LocalWhole(value));
    EditC1->setText(LocalWhole(value));
    RangeStart = value;
    CursorIndex = GridIndexOf(value);
    UpDown1->SetMinimum(CursorIndex);
    UpDown1->SetPosition(CursorIndex);
}

void TFRMME::SetRangeEnd(int value) {
    EditW2->setText(LocalWhole(value));
    RangeEnd = value;
    UpDown1->SetMaximum(GridIndexOf(value));
}

void TFRMME::EditW1Exit() {
    const std::optional<std::int32_t> typed = ParseInteger(EditW1->text().toStdString());
    if (!typed) {
        EditW1->setText(TFRMME::tr("Error"));
        return;
    }
    SetRangeStart(CorrectedRangeStart(*typed, RangeEnd));
    if (SampleLoaded && ReferenceMeasured && RangeStart < ReferenceStart) {
        RefusalBox(TFRMME::tr("Can't measure lower than wavelength range of reference."), EditW1);
        SetRangeStart(ReferenceStart);
    }
    DrawSpectrum();
}

void TFRMME::EditW2Exit() {
    const std::optional<std::int32_t> typed = ParseInteger(EditW2->text().toStdString());
    if (!typed) {
        EditW2->setText(TFRMME::tr("Error"));
        return;
    }
    SetRangeEnd(CorrectedRangeEnd(*typed, RangeStart));
    if (SampleLoaded && ReferenceMeasured && RangeEnd > ReferenceEnd) {
        RefusalBox(TFRMME::tr("Can't measure higher than wavelength range of reference."), EditW2);
        SetRangeEnd(ReferenceEnd);
    }
    DrawSpectrum();
}

int TFRMME::CheckedSpeedCode() const {
    if (RadioButtonS3->isChecked())
        return 3;
    if (RadioButtonS2->isChecked())
        return 2;
    return 1;
}

int TFRMME::CheckedModeCode() const {
    return RadioButtonM2->isChecked() ? 2 : 1;
}

void TFRMME::StoreSampleSpectrum(Slot slot) {
    const int m = slot.material;
    const int n = slot.measurement;
    SessionRecord.ScanStart[m][n] = RangeStart;
    SessionRecord.ScanEnd[m][n] = RangeEnd;
    SessionRecord.ScanSpeed[m][n] = CheckedSpeedCode();
    SessionRecord.MeasurementMode[m][n] = CheckedModeCode();
    std::copy(Spectra.measuredAbsorbance.begin(), Spectra.measuredAbsorbance.end(),
              SessionRecord.SavedAbsorbance[m][n].begin());
    std::copy(Spectra.measuredTransmittance.begin(), Spectra.measuredTransmittance.end(),
              SessionRecord.SavedTransmittance[m][n].begin());
    SessionRecord.SpectrumMeasured[m][n] = 1;
}

void TFRMME::ButtonS3Click() {
    LastScanStart = RangeStart;
    LastScanEnd = RangeEnd;
    if (SampleLoaded) {
        if (const std::optional<Slot> slot = CurrentSlot()) {
            StoreSampleSpectrum(*slot);
            SaveSession();
        }
        ShowScreen(ScreenSessionControl);
        return;
    }
    HideScanPanel();
    Panel1->show();
    ButtonT1->setEnabled(true);
    // The reference is kept: the sample is loaded next.
    ButtonT1->setFocus(Qt::OtherFocusReason);
    Enable({ButtonT2, ButtonT3, ButtonT4}, false);
    Enable({ButtonM1, ButtonM2}, true);
    ReferenceMeasured = true;
    ReferenceStart = RangeStart;
    ReferenceEnd = RangeEnd;
    LabelM1->setText(SampleTitle);
    Label3->setText(SampleTitle);
}

void TFRMME::ButtonS2Click() {
    if (CurrentSpectrumSaved())
        ShowScreen(ScreenSessionControl);
    else
        EnterMeasurementScreen();
}

}  // namespace pelmora
