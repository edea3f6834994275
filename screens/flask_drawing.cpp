/*
 * Paints a volumetric flask row by row and keeps the two widgets that show it. The black outline
 * is made once as an image; DrawFlask starts from a fresh copy of it and adds either the heap of
 * solid, a widget of its own, or the white liquid with the mark line over it. Wall columns, liquid
 * spans, fill regions and heap sizes come from the flask model, so this code only turns them into
 * pixels. A redraw also renews the words a screen reader gets, and these depend on whether the
 * heap is still showing.
 */
#include "screens/flask_drawing.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "app/accessibility.h"
#include "app/screen_form.h"

namespace pelmora {
namespace {

// With a picture 151 pixels wide this is 150, and the flask's axis runs through column 75.
constexpr int LastColumn = FlaskPictureWidth - 1;

int Profile(int row) {
    return FlaskProfile[static_cast<std::size_t>(row)];
}

// Both ends are included, hence the + 1: 57 to 93 fills 37 pixels.
void Run(QPainter& painter, int row, int first, int last) {
    painter.fillRect(QRect(first, row, last - first + 1, 1), Qt::black);
}

// A run and its mirror image about the flask's axis.
void MirroredRun(QPainter& painter, int row, int first, int last) {
    Run(painter, row, first, last);
    // The ends swap places in the mirror so that the left one still comes first: 47..57 becomes
    // 93..103.
    Run(painter, row, LastColumn - last, LastColumn - first);
}

// The glass is 3 pixels thick in the neck; along the bulb it thickens where the wall
// slopes, so that neighbouring rows always join.
int WallThickness(int row) {
    if (row < 233)
        return 3;
    // The row above can be read because rows under 233 have already returned; the bottom row is
    // not compared with a row below and counts a slope of 1 there. A step of 1 gives 5 pixels; a
    // step of 3 would give 7 and is held to 6.
    const int above = std::abs(Profile(row) - Profile(row - 1));
    const int below = row < FlaskBottomRow ? std::abs(Profile(row) - Profile(row + 1)) : 1;
    return std::min(6, 4 + std::max(above, below));
}

// What a screen reader says of the liquid.
QString FillRegionWords(FillRegion region) {
    switch (region) {
        case FillRegion::BelowTheNeck:
            return ScreenForm::tr("liquid below the neck");
        case FillRegion::InTheNeck:
            return ScreenForm::tr("liquid in the neck");
        case FillRegion::AtOrAboveMark:
            return ScreenForm::tr("liquid at or above the mark");
        case FillRegion::Empty:
            break;
    }
    return ScreenForm::tr("empty");
}

void DrawWalls(QPainter& painter) {
    // Rows 0 to 10 belong to the lip. The glass ends one pixel short of the profile column, which
    // is the first clear column inside.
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
    // Each row loses a pixel at both ends, from 17..133 to 20..130, and stays centred because the
    // ends add up to 150.
    for (int i = 0; i < 4; ++i)
        Run(painter, FlaskRows + i, 17 + i, 133 - i);
}

QImage MakeOutline() {
    QImage outline(FlaskPictureWidth, FlaskPictureHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before the glass is drawn.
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
    // A child of the form, not of Image1, so its position is given in form coordinates.
    Shape1 = new HeapShape(form);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(origin.x(), origin.y(), 0, 0);
    Shape1->hide();
    MakePicture(Image1, QString());
    SetFlaskSize(QString());
    Image1->setAccessibleDescription(FillRegionWords(FillRegion::Empty));
}

void FlaskPicture::SetFlaskSize(const QString& size) {
    const QString name = ScreenForm::tr("Volumetric flask");
    Image1->setAccessibleName(size.isEmpty() ? name : name + QStringLiteral(", ") + size);
}

QString FlaskPicture::VisibleContents(const FlaskScene& scene) const {
    const FillRegion region =
        scene.weighing ? FillRegion::Empty : FlaskFillRegion(volumes, scene.level / 100.0F);
    // Solid is named only when no liquid is seen, and the heap's own state decides it, so this has
    // to run after the heap is placed or hidden.
    if (region == FillRegion::Empty && Shape1->isVisible() && Shape1->width() > 0)
        return ScreenForm::tr("solid on the floor");
    return FillRegionWords(region);
}

void FlaskPicture::DrawFlask(const FlaskScene& scene) {
    QImage& picture = Image1->picture;
    // Starting again from the outline wipes the previous liquid. Painting detaches this copy, so
    // the shared outline stays as it was.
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
            // The white liquid can cover the mark line, so the line is drawn again on top.
            const PixelSpan& mark = FlaskMarkLine;
            painter.fillRect(QRect(mark.first, mark.row, mark.last - mark.first + 1, 1), Qt::black);
        }
    }
    Image1->setAccessibleDescription(VisibleContents(scene));
    Image1->update();
}

void FlaskPicture::PlaceHeap(float soluteWeight) {
    const int c = HeapSize(soluteWeight);
    const QPoint origin = Image1->pos();
    // Twice as wide as high: a size of 10 gives 20 x 10. The picture's own position is added to
    // turn places within the picture into places on the form.
    Shape1->setGeometry(origin.x() + HeapLeft(c), origin.y() + HeapTop(c), 2 * c, c);
    Shape1->raise();
    Shape1->show();
    Shape1->update();
}

void FlaskPicture::HideHeap() {
    Shape1->hide();
}

}  // namespace pelmora
