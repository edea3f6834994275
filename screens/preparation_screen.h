// What the two preparation benches share. Every preparation begins with a flask
// chosen, solid weighed and a first fill of solvent, dosed through the same tap
// (Add, Stop, OK; the speed slider; the 100 ms timer) into the same drawn flask, and
// ends with the same Restart, Repeat, Return and Save and Return. PreparationScreen
// owns those controls, their handlers and the dosing tick; each screen adds its own
// steps and says what it draws, repeats and stores.
#pragma once

#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen_form.h"
#include "screens/flask_drawing.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QSlider;
class QTimer;

namespace pelmora {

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

// A fill: Add solvent, Stop, the hidden "Volume = 0.00 %" read-out and OK.
DosingGroup MakeFillGroup(QWidget* parent, char letter, const QString& title, QRect geometry);

// Selects a list item stored in the session file; a number the list does not hold
// (a damaged file) selects item 0, "None".
void SelectStoredItem(QComboBox* list, std::int32_t index);

// The measurement number selected for material m, or 0 for a material outside 1..5.
std::int32_t CurrentMeasurementOf(std::int32_t m);
// Whether n numbers a measurement (1..10), so that it may index the record.
bool IsMeasurement(std::int32_t n);

QString ToQString(std::string_view text);

// The read-outs of the balance and of a fill, "Weight = 12.34" and "Volume = 99.87 %",
// the figure written as the screens' language writes numbers.
QString WeightReadOut(float milligrams);
QString VolumeReadOut(float levelPercent);

// What an OK on a list answers while it still shows "None".
QString NoFlaskMessage();
QString NoPipetteMessage();

// Where a screen places the controls it shares with the other preparation screen.
struct PreparationLayout {
    QPoint materialTitle;  // Label1
    QPoint solutionTitle;  // Label2
    QString solutionText;  // Label2's text until the screen is entered
    QRect flaskGroup;      // GroupBoxA, the flask choice
    QRect weighGroup;      // GroupBoxB, the weighing
    QString fillTitle;     // GroupBoxC, the first fill after the weighing
    QRect fillGroup;
    QPoint slowLabel;  // Label3 under TrackBar1
    QPoint fastLabel;  // Label4
};

class PreparationScreen : public ScreenForm {
    Q_OBJECT

public:
    // Brings the picture up to date with the step, the weight and the level.
    virtual void DrawFlask();

    void ButtonA1Click();
    void ButtonB1Click();
    void ButtonB2Click();
    void ButtonB3Click();
    void ButtonM1Click();
    void ButtonM2Click();
    void ButtonM3Click();
    void ButtonM4Click();
    void Timer1Timer();
    void FormClose() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QGroupBox* GroupBoxA = nullptr;
    QComboBox* ComboBoxA1 = nullptr;
    QPushButton* ButtonA1 = nullptr;
    QGroupBox* GroupBoxB = nullptr;
    QPushButton* ButtonB1 = nullptr;
    QPushButton* ButtonB2 = nullptr;
    QLabel* LabelB1 = nullptr;
    QPushButton* ButtonB3 = nullptr;
    QGroupBox* GroupBoxC = nullptr;
    QPushButton* ButtonC1 = nullptr;
    QPushButton* ButtonC2 = nullptr;
    QLabel* LabelC1 = nullptr;
    QPushButton* ButtonC3 = nullptr;
    FlaskImage* Image1 = nullptr;
    HeapShape* Shape1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QPushButton* ButtonM1 = nullptr;
    QPushButton* ButtonM2 = nullptr;
    QPushButton* ButtonM3 = nullptr;
    QPushButton* ButtonM4 = nullptr;
    QTimer* Timer1 = nullptr;

    // The preparation in progress; nothing of it is kept unless Save and Return
    // stores it. Step 2 is the weighing on both screens.
    std::int32_t PreparationStep = 1;
    float SoluteWeight = 0.0F;  // mg
    float WeighRate = 0.0F;     // mg per tick while Add solute runs

protected:
    explicit PreparationScreen(const PreparationLayout& layout);

    // Wires a screen's own button to its handler.
    template <class Screen>
    void OnClick(QPushButton* button, void (Screen::*handler)()) {
        auto* screen = static_cast<Screen*>(this);
        connect(button, &QPushButton::clicked, this, [screen, handler] { (screen->*handler)(); });
    }
    // The tab order: the shared groups, the screen's own controls, then the slider
    // and the main buttons; and the hand-point cursors.
    void FinishControls(std::initializer_list<QWidget*> own);

    // Declares one of the screen's steps: a fill raises `level` at `rate` per tick and
    // shows it in `readOut`; Repeat empties the flask again, or puts the level back to
    // `repeatFrom` where the fill goes on from an earlier one. A choice ends with an OK
    // on `list`, which Repeat puts back to "None". The flask choice of step 1 and the
    // weighing of step 2 need no declaring.
    void AddFillStep(std::int32_t step, float& level, float& rate, QLabel* readOut,
                     const float* repeatFrom = nullptr);
    void AddChoiceStep(std::int32_t step, QComboBox* list);

    // The start state of every control but the screen's own extras: group boxes
    // disabled, lists at "None", read-outs at 0, the slider at Slow, the heap hidden
    // and the timer off.
    void ResetSharedControls();
    void ShowTitles(const QString& material, std::int32_t measurement);
    // A stored preparation is shown, not changed: only Return is offered.
    void ViewOnly();

    // An OK on a list: "None" gets `missing`, any other item moves to `step`.
    void AcceptChoice(QComboBox* list, const QString& missing, std::int32_t step, QGroupBox* done,
                      QGroupBox* next);
    // Every successful OK: the slider back to Slow, the next group open, the picture
    // redrawn for the new step.
    void GoToStep(std::int32_t step, QGroupBox* done, QGroupBox* next);
    // The fill check of an OK: at least 1.0 ml in the flask chosen in `flask`.
    // A refused fill sends the focus back to the first control of `group`, its Add.
    bool FillAccepted(float level, const QComboBox* flask, QGroupBox* group);
    // The OK of the last fill: the tap stops; once the fill check passes the
    // preparation can only be saved or dropped.
    void AcceptLastFill(float& rate, float level, const QComboBox* flask, QGroupBox* done);

    void StartDosing(float& rate, float nominal);

    // The list whose flask the picture shows in the current step.
    virtual QComboBox* FlaskSizeList() const;
    void StopDosing(float& rate);

private:
    struct FillStep {
        std::int32_t step;
        float* level;
        float* rate;
        QLabel* readOut;
        const float* repeatFrom;
    };
    struct ChoiceStep {
        std::int32_t step;
        QComboBox* list;
    };

    // Save and Return's part: the screen's fields of the record.
    virtual void StorePreparation() = 0;
    // What a step that neither chooses, weighs nor fills does (the polymer's wait).
    virtual void TickOtherStep() {}
    virtual void RepeatOtherStep() {}
    // Repeat stops every tap; these are the rates the steps above do not hold.
    virtual void StopOtherRates() {}

    void BuildSharedControls(const PreparationLayout& layout);
    void NameFlask();
    void ConnectSharedHandlers();
    const FillStep* FillIn(std::int32_t step) const;
    QComboBox* ChoiceIn(std::int32_t step) const;
    void StopWeighing();
    void Dose(float& amount, float rate, float speed, float limit, QLabel* readOut,
              QString (*text)(float));

    FlaskPicture Flask;
    std::vector<FillStep> fills;
    std::vector<ChoiceStep> choices;
};

}  // namespace pelmora
