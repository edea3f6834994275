// The measurement screen: load the reference or the sample into the simulated
// spectrometer, scan it while the plot grows tick by tick, read values with the
// cursor, and save the spectrum into the session; also shows a spectrum saved earlier.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "app/screen_form.h"
#include "model/spectrometer.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace pelmora {

class IndicatorShape;
class SpectrumPaintBox;
class UpDownControl;

class TFRMME : public ScreenForm {
    Q_OBJECT

public:
    TFRMME();

    void EnterScreen() override { EnterMeasurementScreen(); }
    void EnterMeasurementScreen();
    void ResetMeasurementScreen();
    void InitMeasurementState();

    // Panel1: the cuvette and the way to the scan panel.
    void ButtonT1Click();  // Load Sample
    void ButtonT2Click();  // Load Reference
    void ButtonT3Click();  // Wavelength Scan
    void ButtonT4Click();  // Single Wavelength
    void ButtonM1Click();  // Restart
    void ButtonM2Click();  // Return

    // Panel2: range, scan, save.
    void EditW1Exit();
    void EditW2Exit();
    void ButtonS1Click();  // Scan / Stop / Clear
    void ButtonS2Click();  // Return
    void ButtonS3Click();  // Save and Return

    // The plot and its cursor.
    void DrawSpectrum();
    void PaintBox1Click(int x);  // x: pixels from the plot's left edge
    void EditC1Exit();
    void UpDown1Click();
    void RadioButtonM1Change();
    void RadioButtonM2Change();

    void EditT1Exit();
    void Timer1Timer();

    // --- Controls ----------------------------------------------------------------
    QLabel* LabelM1 = nullptr;
    QPushButton* ButtonT1 = nullptr;
    QPushButton* ButtonT2 = nullptr;
    QPushButton* ButtonT3 = nullptr;
    QPushButton* ButtonT4 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* CheckGroup1 = nullptr;
    QCheckBox* CheckBoxL1 = nullptr;
    QCheckBox* CheckBoxL2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* LabelT1 = nullptr;
    QLineEdit* EditT1 = nullptr;
    QLabel* LabelT2 = nullptr;
    QLabel* LabelT3 = nullptr;
    IndicatorShape* ShapeT1 = nullptr;
    QPushButton* ButtonM1 = nullptr;
    QPushButton* ButtonM2 = nullptr;

    QFrame* Panel2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* EditW1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* EditW2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioButtonS1 = nullptr;
    QRadioButton* RadioButtonS2 = nullptr;
    QRadioButton* RadioButtonS3 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QRadioButton* RadioButtonM1 = nullptr;
    QRadioButton* RadioButtonM2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLineEdit* EditC1 = nullptr;
    UpDownControl* UpDown1 = nullptr;
    QLabel* LabelC1 = nullptr;
    QLabel* LabelC2 = nullptr;
    QPushButton* ButtonS1 = nullptr;
    QPushButton* ButtonS2 = nullptr;
    QPushButton* ButtonS3 = nullptr;
    SpectrumPaintBox* PaintBox1 = nullptr;
    QTimer* Timer1 = nullptr;
    // The controls the open scan panel lies over.
    QList<QWidget*> CoveredByPanel2;

    // --- Working state, re-initialised on every entry ------------------------------
    Cuvette CuvetteContents;  // noise-free, what Load Sample or Load Reference put in
    bool SampleLoaded = false;
    bool ReferenceMeasured = false;
    MeasuredSpectra Spectra;
    QImage PlotBuffer;  // the off-screen plot being drawn; swapped onto PaintBox1
    std::int32_t ReferenceStart = 200;
    std::int32_t ReferenceEnd = 800;
    std::int32_t RangeStart = 200;
    std::int32_t RangeEnd = 800;
    bool Scanning = false;
    std::int32_t ScanPosition = 200;
    std::int32_t ScanStep = 1;
    std::int32_t ScanCounts = 1024;  // detector integration counts of the running scan
    std::int32_t CursorIndex = 0;
    bool TemperatureChanging = false;
    std::int32_t Temperature = 2000;        // 0.01 degC
    std::int32_t TargetTemperature = 2000;  // 0.01 degC
    std::int32_t MinTemperature = 10;       // degC
    std::int32_t MaxTemperature = 30;       // degC
    QString SampleTitle;

protected:
    void FormClose() override;

private:
    void BuildLoadPanel();
    void BuildInstrumentControls();
    void BuildScanPanel();
    void BuildScanControls(QWidget* panel);
    void BuildCursorControls(QWidget* panel);
    void ConnectHandlers();
    void ExplainControls();
    // Opens and closes the scan panel over the rest of the screen.
    void ShowScanPanel();
    void HideScanPanel();
    void LoadedGoOnToScan();

    struct Slot {
        int material;
        int measurement;
    };
    // The material and measurement chosen on the session control screen, when both
    // lie in their ranges.
    std::optional<Slot> CurrentSlot() const;
    bool CurrentSpectrumSaved() const;
    void EnterViewMode(Slot slot);
    void SetRangeStart(int value);
    void SetRangeEnd(int value);
    int CheckedSpeedCode() const;
    int CheckedModeCode() const;
    void StoreSampleSpectrum(Slot slot);
    void FinishScan();
    void AnnounceCursor();
    void StepTemperature();
};

// The cursor's read-outs, "Abs = 0.4123" and "Tra = 0.3871", the value written as
// the screens' language writes numbers.
QString AbsorbanceReadOut(float absorbance);
QString TransmittanceReadOut(float transmittance);

}  // namespace pelmora
