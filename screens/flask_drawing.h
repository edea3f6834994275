// The flask picture both preparation screens show, drawn by one piece of code: the
// outline, the liquid up to the current level with its meniscus, the mark line, and
// the heap of weighed solid. Also the controls both benches build alike around it.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <string_view>

#include "model/flask.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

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

    const FlaskVolumes& Volumes() const { return volumes; }

    FlaskImage* Image1 = nullptr;
    HeapShape* Shape1 = nullptr;

private:
    void PlaceHeap(float soluteWeight);
    FlaskVolumes volumes;
};

// --- Controls both preparation screens build alike ----------------------------------

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry);
// The material and solution titles: red bold Arial 16 px.
QLabel* MakeTitleLabel(QWidget* parent, const char* name, const QString& text, QPoint at);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry);
QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& title, QRect geometry);
QFrame* MakeBevel(QWidget* parent, const char* name, QRect geometry);
// A drop-down list that cannot be typed into, with item 0 selected.
QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items, QRect geometry);

QStringList FlaskSizeItems();  // "None", "5 ml" .. "100 ml"
QStringList PipetteItems();    // "None", "25 µl" .. "200 µl"

// A group box with one list and its OK button (flask or pipette choice).
struct ChoiceGroup {
    QGroupBox* box = nullptr;
    QComboBox* list = nullptr;
    QPushButton* ok = nullptr;
};
ChoiceGroup MakeChoiceGroup(QWidget* parent, char letter, const QString& title, QRect geometry,
                            const QStringList& items);

// A group box with Add, Stop, a read-out and OK: Button<L>1, Button<L>2, Label<L>1,
// Button<L>3. The read-out of a fill is kept up to date but never shown.
struct DosingGroup {
    QGroupBox* box = nullptr;
    QPushButton* add = nullptr;
    QPushButton* stop = nullptr;
    QLabel* readOut = nullptr;
    QPushButton* ok = nullptr;
};
DosingGroup MakeDosingGroup(QWidget* parent, char letter, const QString& title, QRect geometry,
                            const QString& addText, const QString& readOut, bool readOutShown);

// TrackBar1 at 234, 434 (positions 0..10, one step per page) with Label3 "Slow" and
// Label4 "Fast" at the given places.
QSlider* MakeSpeedSlider(QWidget* parent, QPoint slow, QPoint fast);

// Restart, Repeat, Return and Save and Return along the bottom.
struct MainButtons {
    QPushButton* restart = nullptr;
    QPushButton* repeat = nullptr;
    QPushButton* back = nullptr;
    QPushButton* saveAndReturn = nullptr;
};
MainButtons MakeMainButtons(QWidget* parent);

// Selects a list item stored in the session file; a number the list does not hold
// (a damaged file) selects item 0, "None".
void SelectStoredItem(QComboBox* list, std::int32_t index);

// The measurement number selected for material m, or 0 for a material outside 1..5.
std::int32_t CurrentMeasurementOf(std::int32_t m);

QString ToQString(std::string_view text);

}  // namespace pelmora
