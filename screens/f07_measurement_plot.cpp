// The spectrum plot of the scan panel and its cursor. The whole plot is drawn into an
// image off-screen and handed to the paint box in one step, so it never flickers
// while a scan redraws it ten times a second.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <span>

#include "app/accessibility.h"
#include "app/local_numbers.h"
#include "model/plot_geometry.h"
#include "screens/f07_measurement.h"
#include "screens/f07_measurement_widgets.h"
#include "screens/spectrum_drawing.h"

namespace pelmora {
QString AbsorbanceReadOut(float absorbance) {
    return TFRMME::tr("Abs = ") + LocalFixed(absorbance, 6, 4);
}

QString TransmittanceReadOut(float transmittance) {
    return TFRMME::tr("Tra = ") + LocalFixed(transmittance, 6, 4);
}

void TFRMME::DrawSpectrum() {
    const int width = PaintBox1->width();
    const int height = PaintBox1->height();
    const PlotFrame frame = MakePlotFrame(width, height, RangeStart, RangeEnd, ScanPosition);
    // With neither mode checked (a damaged saved mode) the start mode is drawn.
    const bool absorbance = !RadioButtonM2->isChecked();
    const SpectrumArray& shownAbsorbance =
        SampleLoaded ? Spectra.measuredAbsorbance : Spectra.referenceAbsorbance;
    const SpectrumArray& shownTransmittance =
        SampleLoaded ? Spectra.measuredTransmittance : Spectra.referenceTransmittance;
    const std::span<const float> values = absorbance ? shownAbsorbance : shownTransmittance;
    const float ymax = PlotYMax(values, frame, absorbance ? AbsorbanceLimit : TransmittanceLimit);

    if (PlotBuffer.size() != QSize(width, height))
        PlotBuffer = QImage(width, height, QImage::Format_RGB32);
    QImage& image = PlotBuffer;
    PaintSpectrumPlot(image, PaintBox1->font(), frame, values, ymax, CursorIndex);

    const auto at = static_cast<std::size_t>(std::clamp(CursorIndex, 0, LastGridIndex));
    LabelC1->setText(AbsorbanceReadOut(shownAbsorbance[at]));
    LabelC2->setText(TransmittanceReadOut(shownTransmittance[at]));
    EditC1->setText(LocalFixed(CursorIndex / 2.0 + 200.0, 5, 1));
    PaintBox1->setAccessibleDescription(
        TFRMME::tr("Cursor at %1 nm, %2, %3")
            .arg(EditC1->text().trimmed(), LabelC1->text(), LabelC2->text()));
    PaintBox1->SwapImage(PlotBuffer);
}

// The focus stays on the control the student used, so the reading under the cursor is
// announced with every move.
void TFRMME::AnnounceCursor() {
    Announce(PaintBox1, PaintBox1->accessibleDescription());
}

void TFRMME::PaintBox1Click(int x) {
    CursorIndex = ClickCursorIndex(x, PaintBox1->width(), RangeStart, RangeEnd);
    UpDown1->SetPosition(CursorIndex);
    DrawSpectrum();
    AnnounceCursor();
}

void TFRMME::EditC1Exit() {
    const int before = CursorIndex;
    CursorIndex = TypedCursorIndex(ReadTypedReal(EditC1->text()), RangeStart, RangeEnd);
    UpDown1->SetPosition(CursorIndex);
    DrawSpectrum();
    // Leaving the edit unchanged moves nothing and says nothing.
    if (CursorIndex != before)
        AnnounceCursor();
}

void TFRMME::UpDown1Click() {
    CursorIndex = UpDown1->Position();
    DrawSpectrum();
    AnnounceCursor();
}

void TFRMME::RadioButtonM1Change() {
    if (RadioButtonM1->isChecked())
        DrawSpectrum();
}

void TFRMME::RadioButtonM2Change() {
    if (RadioButtonM2->isChecked())
        DrawSpectrum();
}

}  // namespace pelmora
