// The flask picture both preparation screens show, drawn by one piece of code: the
// outline, the liquid up to the current level with its meniscus, the mark line, and
// the heap of weighed solid.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "model/flask.h"

namespace pelmora {

// The bare flask: black glass on a transparent background, so the form's aqua shows
// inside and around it. Drawn once.
const QImage& FlaskOutline();

// Image1: shows whatever the flask picture last drew.
class FlaskImage : public QWidget {
public:
    explicit FlaskImage(QWidget* parent);
    QImage picture;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Shape1: a white isosceles triangle, apex up, without outline; the mouse goes
// through it to whatever lies below.
class HeapShape : public QWidget {
public:
    explicit HeapShape(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// What the flask shows for the screen's current step.
struct FlaskScene {
    bool weighing = false;      // the weighing step: the heap is shown, no liquid
    float soluteWeight = 0.0F;  // mg
    float level = 0.0F;         // percent of the nominal volume; 0 when the step has none
};

// Image1 and Shape1 of a preparation screen, with the volume table built when the
// screen is created.
class FlaskPicture {
public:
    // Places Image1 (151 x 391) with its top-left corner at `origin` of `form`.
    FlaskPicture(QWidget* form, QPoint origin);

    // Shows the outline afresh and draws the scene over it: in the weighing step the
    // heap sized by the weight; otherwise, for a level above 0, the liquid body, the
    // meniscus and the mark line, with the heap hidden under the solvent. A level of
    // 0 draws nothing and leaves the heap as it is.
    void DrawFlask(const FlaskScene& scene);
    void HideHeap();
    // The size chosen for the flask, "10 ml", or empty while none is chosen; a screen
    // reader names the picture with it.
    void SetFlaskSize(const QString& size);

    const FlaskVolumes& Volumes() const { return volumes; }

    FlaskImage* Image1 = nullptr;
    HeapShape* Shape1 = nullptr;

private:
    void PlaceHeap(float soluteWeight);
    // What the eye sees of the contents, never the level as a number.
    QString VisibleContents(const FlaskScene& scene) const;
    FlaskVolumes volumes;
};

}  // namespace pelmora
