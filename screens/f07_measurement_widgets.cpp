/*
 * Paints a filled circle, steps a bounded number with two arrow buttons, and shows a ready-made
 * image that can be clicked. User actions go out through the callbacks the owner sets, and the
 * owner reads the new state back. Setters called from code do not call back, so a handler may set
 * the position without starting a loop.
 */
#include "screens/f07_measurement_widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace pelmora {

IndicatorShape::IndicatorShape(QWidget* parent) : QWidget(parent) {}

void IndicatorShape::SetBrushColor(const QColor& colour) {
    if (colour == brush)
        return;
    brush = colour;
    update();
}

void IndicatorShape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(brush);
    // The outline is one pixel wide and centred on the edge, so one pixel is held back for it. In
    // a 20 x 30 widget the diameter is 19 and the circle starts at 0.5, 5.5, which keeps the rim
    // inside.
    const int diameter = std::min(width(), height()) - 1;
    const QRectF circle((width() - diameter) / 2.0, (height() - diameter) / 2.0, diameter,
                        diameter);
    painter.drawEllipse(circle);
}

UpDownControl::UpDownControl(QWidget* parent) : QWidget(parent) {
    auto makeArrow = [this](Qt::ArrowType arrow, const char* name) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(arrow);
        button->setAutoRepeat(true);  // held down, the cursor keeps moving
        button->setAutoRepeatDelay(400);
        button->setAutoRepeatInterval(50);
        return button;
    };
    LeftArrow = makeArrow(Qt::LeftArrow, "UpDown1Down");
    RightArrow = makeArrow(Qt::RightArrow, "UpDown1Up");
    connect(LeftArrow, &QToolButton::clicked, this, [this] { StepDown(); });
    connect(RightArrow, &QToolButton::clicked, this, [this] { StepUp(); });
    // The filter sees the arrow keys before the buttons do; left to themselves, the buttons would
    // use them to move the focus.
    LeftArrow->installEventFilter(this);
    RightArrow->installEventFilter(this);
}

void UpDownControl::StepOnUpDownKeysOf(QWidget* control) {
    upDownOnly = control;
    control->installEventFilter(this);
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrows on the numeric pad carry the keypad modifier and still step. With Shift, Ctrl or Alt
    // the key goes on to the control, so Shift+Left can still select text in an edit.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    const bool horizontal = watched != upDownOnly;
    switch (key->key()) {
        case Qt::Key_Down:
            StepDown();
            return true;
        case Qt::Key_Up:
            StepUp();
            return true;
        case Qt::Key_Left:
            if (!horizontal)
                return false;
            StepDown();
            return true;
        case Qt::Key_Right:
            if (!horizontal)
                return false;
            StepUp();
            return true;
        default:
            return false;
    }
}

void UpDownControl::resizeEvent(QResizeEvent* /*event*/) {
    const int half = width() / 2;
    LeftArrow->setGeometry(0, 0, half, height());
    RightArrow->setGeometry(half, 0, width() - half, height());
}

void UpDownControl::SetMinimum(int value) {
    minimum = value;
    // The other limit gives way, because std::clamp needs its low bound no higher than its high
    // one. From 0..100, a minimum of 150 gives 150..150 and moves the position to 150.
    maximum = std::max(maximum, minimum);
    position = std::clamp(position, minimum, maximum);
}

void UpDownControl::SetMaximum(int value) {
    maximum = value;
    minimum = std::min(minimum, maximum);
    position = std::clamp(position, minimum, maximum);
}

void UpDownControl::SetPosition(int value) {
    position = std::clamp(value, minimum, maximum);
}

void UpDownControl::StepDown() {
    SetPosition(position - 1);
    // Reported even at a limit, where the position has not changed.
    if (onClick)
        onClick();
}

void UpDownControl::StepUp() {
    SetPosition(position + 1);
    if (onClick)
        onClick();
}

SpectrumPaintBox::SpectrumPaintBox(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
    // The image covers every pixel; nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpectrumPaintBox::SwapImage(QImage& next) {
    // After the first call `next` is a null image, so the caller must check its size before
    // drawing into it.
    std::swap(image, next);
    update();
}

void SpectrumPaintBox::paintEvent(QPaintEvent* /*event*/) {
    // Asked for before the painter opens, so an image handed over through SwapImage appears in
    // this same paint.
    if (image.isNull() && onFirstPaint)
        onFirstPaint();
    QPainter painter(this);
    if (image.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(0, 0, image);
}

void SpectrumPaintBox::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held cancels the click.
    pressed = event->button() == Qt::LeftButton;
}

void SpectrumPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed = false;
    if (click && onClick)
        onClick(static_cast<int>(event->position().x()));
}

}  // namespace pelmora
