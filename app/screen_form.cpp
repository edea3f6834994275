#include "screen_form.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "app/accessibility.h"
#include "app/common.h"

namespace pelmora {

void RegisterScreenFonts() {
    // Only the regular face: the bold copy is too thin, and Qt emboldens the regular.
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf"})
        if (QFile::exists(QString::fromLatin1(file)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

namespace {

// The first family the system has wins; the others stand in for it.
QFont FontOf(const QStringList& families, int pixels, bool bold,
             QFont::StyleHint hint = QFont::AnyStyle) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont ScreenFont(int pixels, bool bold) {
    return FontOf({QStringLiteral("Tahoma"), QStringLiteral("Verdana"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")},
                  pixels, bold);
}

QFont ArialFont(int pixels, bool bold) {
    return FontOf({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans")},
                  pixels, bold);
}

QFont CourierFont(int pixels, bool bold) {
    return FontOf({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                   QStringLiteral("DejaVu Sans Mono")},
                  pixels, bold, QFont::Monospace);
}

ScreenForm::ScreenForm(const QString& caption, ScreenStyle style) : QWidget(nullptr) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (style.staysOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setWindowTitle(caption);
    MakeScreenWindow(this);
    setFixedSize(620, 500);
    setFont(ScreenFont(11));

    QPalette colours = palette();
    colours.setColor(QPalette::Window, style.background);
    // Black text; disabled text grey so the user can tell what is not available, but
    // darker than the platform's pale grey, which is barely legible on aqua. Push
    // buttons keep the platform's colours on their own light face.
    colours.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, DisabledText);
    colours.setColor(QPalette::Disabled, QPalette::Text, DisabledText);
    setPalette(colours);
    setAutoFillBackground(true);

    if (style.footer) {
        EditFooter = new QLineEdit(this);
        EditFooter->setObjectName(QStringLiteral("EditFooter"));
        EditFooter->setGeometry(0, 479, 620, 21);
        EditFooter->setAlignment(Qt::AlignCenter);
        EditFooter->setReadOnly(true);
        EditFooter->setEnabled(false);
        EditFooter->setFocusPolicy(Qt::NoFocus);
        QPalette white = EditFooter->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            white.setColor(group, QPalette::Base, Qt::white);
            white.setColor(group, QPalette::Text, Qt::white);
        }
        EditFooter->setPalette(white);
    }
    move(300, 120);
}

void ScreenForm::closeEvent(QCloseEvent* event) {
    // Closing any screen ends the whole program; the window is not closed or hidden
    // by the platform, so nothing half-closed stays behind when the end is refused.
    event->ignore();
    FormClose();
    EndProgram();
}

void ScreenForm::UseHandCursors(bool onEditsToo) {
    for (QWidget* w : findChildren<QWidget*>()) {
        const bool pointable = qobject_cast<QAbstractButton*>(w) != nullptr ||
                               qobject_cast<QComboBox*>(w) != nullptr ||
                               qobject_cast<QAbstractSlider*>(w) != nullptr ||
                               qobject_cast<QAbstractSpinBox*>(w) != nullptr;
        const bool edit = qobject_cast<QLineEdit*>(w) != nullptr && w != EditFooter &&
                          qobject_cast<QComboBox*>(w->parentWidget()) == nullptr;
        if (pointable || (onEditsToo && edit))
            w->setCursor(Qt::PointingHandCursor);
    }
}

void SetTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

QLabel* PlaceLabel(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

namespace {

template <class Control>
Control* Named(Control* control, const char* name, QRect geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    return Named(new QLabel(text, parent), name, geometry);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint topLeft) {
    QLabel* label = PlaceLabel(parent, text, topLeft.x(), topLeft.y());
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

namespace {

// Tahoma's ascent and descent are 2049 and 423 units of its 2048-unit em, each rounded
// to whole pixels: 11 + 2 at 11 px.
int TahomaLinePitch(int pixels) {
    return static_cast<int>(std::lround(pixels * 2049.0 / 2048.0) +
                            std::lround(pixels * 423.0 / 2048.0));
}

}  // namespace

TextBlockLabel::TextBlockLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

int TextBlockLabel::LinePitch() const {
    const int pixels = QFontInfo(font()).pixelSize();
    // A stand-in face whose own lines are further apart keeps its spacing.
    return std::max(fontMetrics().lineSpacing(), TahomaLinePitch(pixels));
}

QSize TextBlockLabel::LayOut(int width, QPainter* painter) const {
    const int pitch = LinePitch();
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()) &
                       Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    int lines = 0;
    qreal widest = 0;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, lines * pitch));
            widest = std::max(widest, line.naturalTextWidth());
            ++lines;
        }
        layout.endLayout();
        if (painter != nullptr)
            layout.draw(painter, QPointF(0, 0));
    }
    return {static_cast<int>(std::ceil(widest)), lines * pitch};
}

QSize TextBlockLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    const int unbounded =
        wordWrap() ? std::max(1, width() - margins.left() - margins.right()) : QWIDGETSIZE_MAX;
    return LayOut(unbounded, nullptr).grownBy(margins);
}

QSize TextBlockLabel::minimumSizeHint() const {
    return sizeHint();
}

int TextBlockLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    return LayOut(width - margins.left() - margins.right(), nullptr).height() + margins.top() +
           margins.bottom();
}

void TextBlockLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(font());
    // The palette's colour for the label's state: greyed when disabled.
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    painter.translate(area.topLeft());
    LayOut(area.width(), &painter);
}

QLabel* MakeTextBlock(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    return Named(new TextBlockLabel(text, parent), name, geometry);
}

QLabel* MakeTextBlock(QWidget* parent, const char* name, const QString& text, QPoint topLeft) {
    auto* label = new TextBlockLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(topLeft);
    label->adjustSize();
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* button = Named(new QPushButton(text, parent), name, geometry);
    button->setAutoDefault(false);
    return button;
}

QFrame* MakeBevel(QWidget* parent, const char* name, QRect geometry) {
    auto* bevel = Named(new QFrame(parent), name, geometry);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return bevel;
}

void UseReadableDisabledText(QWidget* control) {
    QPalette readable = control->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        readable.setColor(QPalette::Disabled, role, DisabledText);
    control->setPalette(readable);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry) {
    return Named(new QLineEdit(parent), name, geometry);
}

QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items, QRect geometry) {
    auto* list = Named(new QComboBox(parent), name, geometry);
    list->setEditable(false);
    // A disabled list still shows a stored choice, such as the flask of a finished
    // preparation, so its text takes the readable grey too.
    UseReadableDisabledText(list);
    list->addItems(items);
    list->setCurrentIndex(0);
    SayChoiceWhenChanged(list);
    return list;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& title, QRect geometry) {
    return Named(new QGroupBox(title, parent), name, geometry);
}

void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

}  // namespace pelmora
