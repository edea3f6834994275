// Three small controls of the measurement screen that Qt has no exact match for: the
// round temperature indicator, the horizontal up/down control of the cursor, and the
// plot area that shows an image drawn off-screen and reports clicks.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

class QToolButton;

namespace pelmora {

// A circle as large as the narrower side allows, centred, filled with the brush colour.
class IndicatorShape : public QWidget {
public:
    explicit IndicatorShape(QWidget* parent);
    QColor BrushColor() const { return brush; }
    void SetBrushColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush = Qt::white;
};

// Two arrow buttons side by side: left steps the position down, right steps it up,
// held within minimum..maximum; each step is reported through onClick. Setting the
// position or the limits from code reports nothing. On either button the arrow keys
// step too (left and down down, right and up up), as on a spin box, instead of moving
// the focus; Tab still leaves.
class UpDownControl : public QWidget {
public:
    explicit UpDownControl(QWidget* parent);

    int Minimum() const { return minimum; }
    int Maximum() const { return maximum; }
    int Position() const { return position; }
    void SetMinimum(int value);
    void SetMaximum(int value);
    void SetPosition(int value);

    // What pressing an arrow does, as the user would: step, then report.
    void StepDown();
    void StepUp();

    // `control` beside the arrows steps with the up and down keys as well (an edit
    // keeps left and right for its text).
    void StepOnUpDownKeysOf(QWidget* control);

    QToolButton* LeftArrow = nullptr;
    QToolButton* RightArrow = nullptr;
    std::function<void()> onClick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* upDownOnly = nullptr;
    int minimum = 0;
    int maximum = 100;
    int position = 0;
};

// Shows the last image handed to it; a click (press and release of the left button
// inside) is reported with its x within the widget.
class SpectrumPaintBox : public QWidget {
public:
    explicit SpectrumPaintBox(QWidget* parent);

    // Shows `next` and hands back the image shown before, to be drawn into next time:
    // two images take turns, so a redraw ten times a second allocates nothing.
    void SwapImage(QImage& next);
    const QImage& Image() const { return image; }

    std::function<void(int x)> onClick;
    std::function<void()> onFirstPaint;  // nothing drawn yet: draw now

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image;
    bool pressed = false;
};

}  // namespace pelmora
