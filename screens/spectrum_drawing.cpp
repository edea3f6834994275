/*
 * Paints the spectrum plot in layers, later ones covering earlier: ground and border, wavelength
 * ticks, curve, value axis, cursor line. Positions come from the plot geometry functions; the code
 * here adds pens, label offsets and number formatting.
 */
#include "screens/spectrum_drawing.h"

#include <QPainter>
#include <vector>

#include "app/local_numbers.h"

namespace pelmora {
namespace {

const QColor CurveColour(0, 255, 0);
const QColor ValueAxisColour(128, 128, 128);

void DrawWavelengthAxis(QPainter& painter, const PlotFrame& frame, int ascent) {
    painter.setPen(Qt::black);
    for (const WavelengthTick& tick : WavelengthTicks(frame)) {
        painter.drawLine(tick.x, 1, tick.x, 5);
        // drawText takes the baseline, so adding the ascent puts the top of the text at y = 5,
        // just under the tick.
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
        // Set anew for each tick, because the label below leaves the pen black.
        painter.setPen(ValueAxisColour);
        painter.drawLine(1, tick.y, 4, tick.y);
        painter.setPen(Qt::black);
        // The text top lies 7 pixels above the tick: with an ascent of 11, a tick at y = 100 gets
        // its baseline at 104.
        painter.drawText(6, tick.y - 7 + ascent, LocalNumber(tick.label));
    }
}

}  // namespace

void PaintSpectrumPlot(QImage& image, const QFont& font, const PlotFrame& frame,
                       std::span<const float> values, float ymax, std::optional<int> cursorIndex) {
    QPainter painter(&image);
    painter.setFont(font);
    // Labels are written on a white ground, over anything drawn before them.
    painter.setBackground(Qt::white);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // A one-pixel outline reaches one pixel past the given size, so a 200-pixel width needs 199 to
    // keep the right edge inside the image.
    painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
    const int ascent = painter.fontMetrics().ascent();

    DrawWavelengthAxis(painter, frame, ascent);
    DrawCurve(painter, CurvePoints(values, frame, ymax));
    if (frame.complete)
        DrawValueAxis(painter, ymax, frame.usableHeight, ascent);
    // Tests whether an index is present, not its value, so index 0 still draws a cursor.
    if (cursorIndex) {
        painter.setPen(Qt::black);
        const int x = CursorX(*cursorIndex, frame);
        painter.drawLine(x, 1, x, frame.usableHeight);
    }
}

}  // namespace pelmora
