// The spectrum plot of the scan panel and its cursor. The whole plot is drawn into an
// image off-screen and handed to the paint box in one step, so it never flickers
// while a scan redraws it ten times a second.
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>
#include <span>

#include "app/accessibility.h"
#include "app/local_numbers.h"
#include "model/plot_geometry.h"
#include "screens/f07_measurement.h"
#include "screens/f07_measurement_widgets.h"

namespace pelmora {
namespace {

const QColor CurveColour(0, 255, 0);
const QColor ValueAxisColour(128, 128, 128);

void DrawWavelengthAxis(QPainter& painter, const PlotFrame& frame, int ascent) {
    painter.setPen(Qt::black);
    for (const WavelengthTick& tick : WavelengthTicks(frame)) {
        painter.drawLine(tick.x, 1, tick.x, 5);
        painter.drawText(tick.x, 5 + ascent, LocalWhole(tick.wavelength));
    }
}

void DrawCurve(QPainter& painter, const std::vector<CurvePoint>& curve) {
    std::vector<QPoint> points;
    points.reserve(curve.size());
    for (const CurvePoint& p : curve)
        points.emplace_back(p.x, p.y);
    painter.setPen(CurveColour);
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

void DrawValueAxis(QPainter& painter, float ymax, int usableHeight, int ascent) {
    for (const ValueTick& tick : ValueTicks(ymax, usableHeight)) {
        painter.setPen(ValueAxisColour);
        painter.drawLine(1, tick.y, 4, tick.y);
        painter.setPen(Qt::black);
        painter.drawText(6, tick.y - 7 + ascent, LocalNumber(tick.label));
    }
}

}  // namespace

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
    {
        QPainter painter(&image);
        painter.setFont(PaintBox1->font());
        // Labels are written on a white ground, over anything drawn before them.
        painter.setBackground(Qt::white);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(0, 0, width - 1, height - 1);
        const int ascent = painter.fontMetrics().ascent();

        DrawWavelengthAxis(painter, frame, ascent);
        DrawCurve(painter, CurvePoints(values, frame, ymax));
        if (frame.complete)
            DrawValueAxis(painter, ymax, frame.usableHeight, ascent);
        painter.setPen(Qt::black);
        const int x = CursorX(CursorIndex, frame);
        painter.drawLine(x, 1, x, frame.usableHeight);
    }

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
