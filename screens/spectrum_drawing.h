// The spectrum plot as the measurement screen draws it: the frame, the wavelength
// ticks, the curve, the value axis once the scan is complete, and the cursor line. The
// measurement screen and the class window's view of one student draw through this one
// function, so that a spectrum reads the same on both.
#pragma once

#include <QImage>
#include <optional>
#include <span>

#include "model/plot_geometry.h"

class QFont;

namespace pelmora {

// Draws over the whole of `image` (its size is the plot's) with `font` for the labels.
// `values` are the grid's 1201 values, `ymax` the top of the value axis (PlotYMax).
void PaintSpectrumPlot(QImage& image, const QFont& font, const PlotFrame& frame,
                       std::span<const float> values, float ymax, std::optional<int> cursorIndex);

}  // namespace pelmora
