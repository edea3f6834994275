// The wet bench for the three copolymers: per measurement the powder is weighed
// straight into the flask, the flask half filled, the polymer left to dissolve while
// a clock runs at five simulated minutes a tick, and the flask filled to the mark.
#pragma once

#include <cstdint>

#include "app/screen_form.h"
#include "screens/flask_drawing.h"
#include "screens/preparation_screen.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace pelmora {

// PaintBox1: the 50 x 50 dial with the minute and hour hands of the wait.
class ClockFace : public QWidget {
public:
    explicit ClockFace(QWidget* parent);
    void SetMinutes(std::int32_t minutes);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int32_t minutes = 0;
};

class TFRMMX : public ScreenForm {
public:
    TFRMMX();

    void EnterScreen() override { EnterPolymerScreen(); }
    void EnterPolymerScreen();
    void ResetPolymerScreen();
    void InitPolymerState();
    // The clock first, then the flask for the step, the weight and the level.
    void DrawFlask();
    void DrawClock();

    void ButtonA1Click();
    void ButtonB1Click();
    void ButtonB2Click();
    void ButtonB3Click();
    void ButtonC1Click();
    void ButtonC2Click();
    void ButtonC3Click();
    void ButtonD1Click();
    void ButtonD2Click();
    void ButtonD3Click();
    void ButtonE1Click();
    void ButtonE2Click();
    void ButtonE3Click();
    void ButtonM1Click();
    void ButtonM2Click();
    void ButtonM3Click();
    void ButtonM4Click();
    void Timer1Timer();
    void FormClose() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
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
    QGroupBox* GroupBoxD = nullptr;
    ClockFace* PaintBox1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* LabelD1 = nullptr;
    QLabel* LabelD2 = nullptr;
    QPushButton* ButtonD1 = nullptr;
    QPushButton* ButtonD2 = nullptr;
    QPushButton* ButtonD3 = nullptr;
    QGroupBox* GroupBoxE = nullptr;
    QPushButton* ButtonE1 = nullptr;
    QPushButton* ButtonE2 = nullptr;
    QLabel* LabelE1 = nullptr;
    QPushButton* ButtonE3 = nullptr;
    FlaskImage* Image1 = nullptr;
    HeapShape* Shape1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QPushButton* ButtonM1 = nullptr;
    QPushButton* ButtonM2 = nullptr;
    QPushButton* ButtonM3 = nullptr;
    QPushButton* ButtonM4 = nullptr;
    QTimer* Timer1 = nullptr;

    // The preparation in progress; nothing of it is kept unless Save and Return
    // stores it.
    std::int32_t PreparationStep = 1;  // 1 flask, 2 weigh, 3 half fill, 4 wait, 5 final fill
    float SoluteWeight = 0.0F;         // mg
    float WeighRate = 0.0F;
    float HalfFillLevel = 0.0F;   // percent of the nominal volume
    float FinalFillLevel = 0.0F;  // percent; the final fill starts at the half fill
    float FillRate = 0.0F;
    std::int32_t WaitMinutes = 0;  // simulated dissolution time
    std::int32_t WaitRate = 0;     // minutes per tick while the clock runs

private:
    void BuildLeftColumn();
    void BuildRightColumn();
    void BuildWaitGroup();
    void ConnectHandlers();
    void ViewStored(int m, int n);
    void GoToStep(std::int32_t step, QGroupBox* done, QGroupBox* next);
    void StartTap(float& rate, float nominal);
    void StopTap(float& rate);
    void Store(int m, int n);

    FlaskPicture Flask;
};

}  // namespace pelmora
