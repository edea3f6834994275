// The splash screen's logo, drawn once at start: a beam of white light crosses a
// cuvette of pale solution and fans out into its spectrum, with an absorption band
// traced above it.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "screens/f01_splash.h"

namespace pelmora {
namespace {

// The shapes below use fixed coordinates chosen within this size; a new size means moving them
// too.
constexpr int LogoWidth = 384;
constexpr int LogoHeight = 256;

void DrawBackground(QPainter& p) {
    QLinearGradient sky(0, 0, 0, LogoHeight);
    sky.setColorAt(0.0, QColor(18, 26, 58));
    sky.setColorAt(1.0, QColor(6, 10, 26));
    p.fillRect(0, 0, LogoWidth, LogoHeight, sky);
}

void DrawLamp(QPainter& p) {
    // The gradient turns fully transparent at radius 34, the radius of the ellipse, so the glow
    // fades out without a rim.
    QRadialGradient glow(40, 140, 34);
    glow.setColorAt(0.0, QColor(255, 255, 235));
    glow.setColorAt(0.4, QColor(255, 240, 180, 200));
    glow.setColorAt(1.0, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(40, 140), 34, 34);
    p.setBrush(QColor(255, 255, 240));
    p.drawEllipse(QPointF(40, 140), 7, 7);
}

void DrawBeam(QPainter& p) {
    QLinearGradient beam(40, 0, 170, 0);
    beam.setColorAt(0.0, QColor(255, 255, 230, 230));
    beam.setColorAt(1.0, QColor(255, 255, 255, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    // The beam widens from 12 to 16 pixels and ends at x = 150, inside the cuvette, which is later
    // drawn over its tail.
    p.drawPolygon(
        QPolygonF({QPointF(44, 134), QPointF(150, 132), QPointF(150, 148), QPointF(44, 146)}));
}

void DrawCuvette(QPainter& p) {
    const QRectF glass(132, 88, 40, 104);
    p.setPen(QPen(QColor(200, 230, 255), 2));
    p.setBrush(QColor(200, 230, 255, 40));
    p.drawRect(glass);
    QLinearGradient liquid(0, 110, 0, 192);
    liquid.setColorAt(0.0, QColor(120, 200, 255, 170));
    liquid.setColorAt(1.0, QColor(60, 140, 230, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(liquid);
    // Inset by 2 pixels at the sides to keep off the glass outline; the line at y = 110 marks the
    // surface.
    p.drawRect(QRectF(134, 110, 36, 81));
    p.setPen(QPen(QColor(230, 245, 255), 1));
    p.drawLine(QPointF(134, 110), QPointF(170, 110));
}

// Six pieces that meet at their borders, so the hue never jumps: at 490 both sides give full green
// and blue. 475 nm gives green 35 / 50 = 0.7 with full blue. Values under 400 would push red above
// 1; the fan passes 400 to 695.
QColor WavelengthColour(double nm) {
    // A rough visible-light colour for 400..700 nm.
    double r = 0, g = 0, b = 0;
    if (nm < 440) {
        r = (440 - nm) / 40;
        b = 1;
    } else if (nm < 490) {
        g = (nm - 440) / 50;
        b = 1;
    } else if (nm < 510) {
        g = 1;
        b = (510 - nm) / 20;
    } else if (nm < 580) {
        r = (nm - 510) / 70;
        g = 1;
    } else if (nm < 645) {
        r = 1;
        g = (645 - nm) / 65;
    } else {
        r = 1;
    }
    return QColor::fromRgbF(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
}

void DrawSpectrumFan(QPainter& p) {
    // The bands are drawn opaque on a layer of their own that is then laid over the
    // sky translucent: the look of translucent bands, for a sixth of the time the
    // painter takes to blend sixty translucent polygons edge by edge.
    const QPointF origin(172, 140);
    // Holds the whole fan, whose corners span 172..368 by 70..220.
    const QRect area(171, 69, 198, 152);
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter bands(&layer);
    bands.setRenderHint(QPainter::Antialiasing);
    // Lets the bands use logo coordinates although the layer begins at 171, 69.
    bands.translate(-area.topLeft());
    bands.setPen(Qt::NoPen);
    const int count = 60;
    // Each band covers 5 nm and 2.5 pixels of the right edge, violet at the top. Band 30 starts at
    // 550 nm and y = 145.
    for (int i = 0; i < count; ++i) {
        const double t0 = static_cast<double>(i) / count;
        const double t1 = static_cast<double>(i + 1) / count;
        bands.setBrush(WavelengthColour(400 + 300 * t0));
        bands.drawPolygon(
            QPolygonF({origin, QPointF(368, 70 + 150 * t0), QPointF(368, 70 + 150 * t1)}));
    }
    // The painter has to let go of the layer before the layer is drawn.
    bands.end();
    p.save();
    p.setOpacity(210 / 255.0);
    p.drawImage(area.topLeft(), layer);
    p.restore();
}

void DrawAbsorptionTrace(QPainter& p) {
    QPainterPath trace;
    // Half a nanometre per pixel, from 320 to 405 nm. Four bell curves are added up; at 359 nm,
    // where x is 78, the sum is about 0.9 and the point lands at y = 60 - 37.8, about 22.
    for (int x = 0; x <= 170; ++x) {
        const double nm = 320 + x * 0.5;
        const double band = 0.9 * std::exp(-std::pow((nm - 359) / 4.0, 2)) +
                            0.8 * std::exp(-std::pow((nm - 379) / 4.0, 2)) +
                            0.65 * std::exp(-std::pow((nm - 342.5) / 4.0, 2)) +
                            0.35 * std::exp(-std::pow((nm - 326) / 4.0, 2));
        const QPointF point(200 + x, 60 - 42 * band);
        if (x == 0)
            trace.moveTo(point);
        else
            trace.lineTo(point);
    }
    p.setPen(QPen(QColor(0, 255, 120), 2));
    // Without this the brush left by the cuvette would fill the area under the curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(trace);
    p.setPen(QPen(QColor(120, 140, 190), 1));
    p.drawLine(200, 61, 372, 61);
    p.drawLine(200, 14, 200, 61);
}

void DrawName(QPainter& p) {
    QFont font = ScreenFont(30, true);
    p.setFont(font);
    p.setPen(QColor(235, 240, 255));
    // This box and the caption's both end at x = 370; opposite alignment keeps the two texts apart
    // where the boxes overlap.
    p.drawText(QRect(14, 206, 356, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quarv"));
    p.setFont(ScreenFont(13));
    p.setPen(QColor(160, 190, 240));
    p.drawText(QRect(120, 212, 250, 30), Qt::AlignRight | Qt::AlignVCenter,
               TFRMSP::tr("UV-Vis absorption"));
}

}  // namespace

// Paints from back to front. The background comes first and covers the whole pixmap, whose pixels
// are undefined until then; the cuvette follows the beam and the fan because both meet it. A
// QPixmap needs the application object to exist already.
QPixmap MakeLogo() {
    QPixmap logo(LogoWidth, LogoHeight);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    DrawBackground(p);
    DrawSpectrumFan(p);
    DrawBeam(p);
    DrawLamp(p);
    DrawCuvette(p);
    DrawAbsorptionTrace(p);
    DrawName(p);
    return logo;
}

}  // namespace pelmora
