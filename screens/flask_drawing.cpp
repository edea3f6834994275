#include "screens/flask_drawing.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cstdlib>

#include "app/common.h"
#include "app/screen_form.h"

namespace pelmora {
namespace {

constexpr int LastColumn = FlaskPictureWidth - 1;

int Profile(int row) {
    return FlaskProfile[static_cast<std::size_t>(row)];
}

void Run(QPainter& painter, int row, int first, int last) {
    painter.fillRect(QRect(first, row, last - first + 1, 1), Qt::black);
}

// A run and its mirror image about the flask's axis.
void MirroredRun(QPainter& painter, int row, int first, int last) {
    Run(painter, row, first, last);
    Run(painter, row, LastColumn - last, LastColumn - first);
}

// The glass is 3 pixels thick in the neck; along the bulb it thickens where the wall
// slopes, so that neighbouring rows always join.
int WallThickness(int row) {
    if (row < 233)
        return 3;
    const int above = std::abs(Profile(row) - Profile(row - 1));
    const int below = row < FlaskBottomRow ? std::abs(Profile(row) - Profile(row + 1)) : 1;
    return std::min(6, 4 + std::max(above, below));
}

void DrawWalls(QPainter& painter) {
    for (int row = 11; row <= FlaskBottomRow; ++row) {
        const int p = Profile(row);
        MirroredRun(painter, row, p - WallThickness(row), p - 1);
    }
}

void DrawLip(QPainter& painter) {
    Run(painter, 0, 57, 93);
    Run(painter, 1, 56, 94);
    Run(painter, 2, 56, 94);
    for (int row = 3; row <= 6; ++row)
        MirroredRun(painter, row, 56, Profile(row) - 1);
    const int rimStart[] = {56, 57, 57, 58};  // rows 7..10 narrow towards the neck
    for (int i = 0; i < 4; ++i)
        Run(painter, 7 + i, rimStart[i], LastColumn - rimStart[i]);
}

void DrawJoint(QPainter& painter) {
    for (int row : {39, 40})
        Run(painter, row, 60, 90);
    for (int row : {43, 44, 45})
        Run(painter, row, 59, 91);
}

void DrawGraduationMark(QPainter& painter) {
    Run(painter, FlaskMarkRow, 59, 91);
    // an arrowhead on each side pointing at the neck
    MirroredRun(painter, FlaskMarkRow, 47, 57);
    for (int row : {FlaskMarkRow - 1, FlaskMarkRow + 1})
        MirroredRun(painter, row, 47, 56);
    for (int row : {FlaskMarkRow - 2, FlaskMarkRow + 2})
        MirroredRun(painter, row, 55, 55);
}

void DrawBase(QPainter& painter) {
    for (int i = 0; i < 4; ++i)
        Run(painter, FlaskRows + i, 17 + i, 133 - i);
}

QImage MakeOutline() {
    QImage outline(FlaskPictureWidth, FlaskPictureHeight, QImage::Format_ARGB32_Premultiplied);
    outline.fill(Qt::transparent);
    QPainter painter(&outline);
    DrawWalls(painter);
    DrawLip(painter);
    DrawJoint(painter);
    DrawGraduationMark(painter);
    DrawBase(painter);
    return outline;
}

}  // namespace

const QImage& FlaskOutline() {
    static const QImage outline = MakeOutline();
    return outline;
}

FlaskImage::FlaskImage(QWidget* parent) : QWidget(parent), picture(FlaskOutline()) {}

void FlaskImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

HeapShape::HeapShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HeapShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const QPointF corners[] = {
        {0.0, double(height())}, {double(width()), double(height())}, {width() / 2.0, 0.0}};
    painter.drawPolygon(corners, 3);
}

FlaskPicture::FlaskPicture(QWidget* form, QPoint origin) : volumes(BuildFlaskVolumeTable()) {
    Image1 = new FlaskImage(form);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(origin, QSize(FlaskPictureWidth, FlaskPictureHeight)));
    Shape1 = new HeapShape(form);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(origin.x(), origin.y(), 0, 0);
    Shape1->hide();
}

void FlaskPicture::DrawFlask(const FlaskScene& scene) {
    QImage& picture = Image1->picture;
    picture = FlaskOutline();
    if (scene.weighing) {
        PlaceHeap(scene.soluteWeight);
    } else {
        const std::vector<PixelSpan> liquid = LiquidSpans(volumes, scene.level / 100.0F);
        if (!liquid.empty()) {
            HideHeap();  // the solid is under the solvent now
            QPainter painter(&picture);
            for (const PixelSpan& s : liquid)
                painter.fillRect(QRect(s.first, s.row, s.last - s.first + 1, 1), Qt::white);
            const PixelSpan& mark = FlaskMarkLine;
            painter.fillRect(QRect(mark.first, mark.row, mark.last - mark.first + 1, 1), Qt::black);
        }
    }
    Image1->update();
}

void FlaskPicture::PlaceHeap(float soluteWeight) {
    const int c = HeapSize(soluteWeight);
    const QPoint origin = Image1->pos();
    Shape1->setGeometry(origin.x() + HeapLeft(c), origin.y() + HeapTop(c), 2 * c, c);
    Shape1->raise();
    Shape1->show();
    Shape1->update();
}

void FlaskPicture::HideHeap() {
    Shape1->hide();
}

// --- Controls both preparation screens build alike ----------------------------------

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

QLabel* MakeTitleLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
    QLabel* label = MakeLabel(parent, name, text, QRect(at, QSize(170, 20)));
    label->setFont(ArialFont(16, true));
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& title, QRect geometry) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

QFrame* MakeBevel(QWidget* parent, const char* name, QRect geometry) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setGeometry(geometry);
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    bevel->lower();
    return bevel;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items, QRect geometry) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(geometry);
    list->setEditable(false);
    list->addItems(items);
    list->setCurrentIndex(0);
    return list;
}

QStringList FlaskSizeItems() {
    return {QStringLiteral("None"),  QStringLiteral("5 ml"),  QStringLiteral("10 ml"),
            QStringLiteral("25 ml"), QStringLiteral("50 ml"), QStringLiteral("100 ml")};
}

QStringList PipetteItems() {
    QStringList items{QStringLiteral("None")};
    for (int microlitres = 25; microlitres <= 200; microlitres += 25)
        items << QString::number(microlitres) + QStringLiteral(" µl");
    return items;
}

namespace {

QByteArray ControlName(const char* kind, char letter, int number) {
    return QByteArray(kind) + letter + QByteArray::number(number);
}

}  // namespace

ChoiceGroup MakeChoiceGroup(QWidget* parent, char letter, const QString& title, QRect geometry,
                            const QStringList& items) {
    ChoiceGroup group;
    group.box =
        MakeGroupBox(parent, ("GroupBox" + QByteArray(1, letter)).constData(), title, geometry);
    group.list = MakeList(group.box, ControlName("ComboBox", letter, 1).constData(), items,
                          QRect(20, 26, 144, 23));
    group.ok = MakeButton(group.box, ControlName("Button", letter, 1).constData(),
                          QStringLiteral("OK"), QRect(54, geometry.height() - 36, 75, 25));
    return group;
}

DosingGroup MakeDosingGroup(QWidget* parent, char letter, const QString& title, QRect geometry,
                            const QString& addText, const QString& readOut, bool readOutShown) {
    DosingGroup group;
    group.box =
        MakeGroupBox(parent, ("GroupBox" + QByteArray(1, letter)).constData(), title, geometry);
    group.add = MakeButton(group.box, ControlName("Button", letter, 1).constData(), addText,
                           QRect(10, 24, 80, 25));
    group.stop = MakeButton(group.box, ControlName("Button", letter, 2).constData(),
                            QStringLiteral("Stop"), QRect(96, 24, 75, 25));
    const int okTop = geometry.height() - 36;
    // A shown read-out sits between the buttons; a hidden one under its Stop button.
    const QRect readOutPlace =
        readOutShown ? QRect(12, 24 + 25 + (okTop - 49 - 17) / 2, 160, 17) : QRect(96, 52, 84, 15);
    group.readOut =
        MakeLabel(group.box, ControlName("Label", letter, 1).constData(), readOut, readOutPlace);
    group.readOut->setAutoFillBackground(true);
    QPalette aqua = group.readOut->palette();
    aqua.setColor(QPalette::Window, Aqua);
    group.readOut->setPalette(aqua);
    group.readOut->setVisible(readOutShown);
    group.ok = MakeButton(group.box, ControlName("Button", letter, 3).constData(),
                          QStringLiteral("OK"), QRect(54, okTop, 75, 25));
    return group;
}

QSlider* MakeSpeedSlider(QWidget* parent, QPoint slow, QPoint fast) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QStringLiteral("TrackBar1"));
    slider->setGeometry(234, 434, 151, 25);
    slider->setRange(0, 10);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setValue(0);
    PlaceLabel(parent, QStringLiteral("Slow"), slow.x(), slow.y())
        ->setObjectName(QStringLiteral("Label3"));
    PlaceLabel(parent, QStringLiteral("Fast"), fast.x(), fast.y())
        ->setObjectName(QStringLiteral("Label4"));
    return slider;
}

MainButtons MakeMainButtons(QWidget* parent) {
    MainButtons buttons;
    buttons.restart =
        MakeButton(parent, "ButtonM1", QStringLiteral("Restart"), QRect(25, 448, 75, 25));
    buttons.repeat =
        MakeButton(parent, "ButtonM2", QStringLiteral("Repeat"), QRect(134, 448, 75, 25));
    buttons.back =
        MakeButton(parent, "ButtonM3", QStringLiteral("Return"), QRect(416, 448, 75, 25));
    buttons.saveAndReturn =
        MakeButton(parent, "ButtonM4", QStringLiteral("Save and Return"), QRect(498, 447, 100, 25));
    return buttons;
}

void SelectStoredItem(QComboBox* list, std::int32_t index) {
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
}

std::int32_t CurrentMeasurementOf(std::int32_t m) {
    return PerMaterial<std::int32_t>::contains(m) ? SessionRecord.CurrentMeasurement[m] : 0;
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace pelmora
