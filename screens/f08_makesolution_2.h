// The wet bench for the three copolymers: per measurement the powder is weighed
// straight into the flask, the flask half filled, the polymer left to dissolve while
// a clock runs at five simulated minutes a tick, and the flask filled to the mark.
#pragma once

#include <cstdint>

#include "screens/preparation_screen.h"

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

// Steps: 1 flask, 2 weigh, 3 half fill (GroupBoxC), 4 wait, 5 final fill.
class TFRMMX : public PreparationScreen {
    Q_OBJECT

public:
    TFRMMX();

    void EnterScreen() override { EnterPolymerScreen(); }
    void EnterPolymerScreen();
    void ResetPolymerScreen();
    void InitPolymerState();
    // The clock first, then the flask for the step, the weight and the level.
    void DrawFlask() override;
    void DrawClock();

    void ButtonC1Click();
    void ButtonC2Click();
    void ButtonC3Click();
    void ButtonD1Click();
    void ButtonD2Click();
    void ButtonD3Click();
    void ButtonE1Click();
    void ButtonE2Click();
    void ButtonE3Click();

    QLabel* Label5 = nullptr;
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

    float HalfFillLevel = 0.0F;   // percent of the nominal volume
    float FinalFillLevel = 0.0F;  // percent; the final fill starts at the half fill
    float FillRate = 0.0F;
    std::int32_t WaitMinutes = 0;  // simulated dissolution time
    std::int32_t WaitRate = 0;     // minutes per tick while the clock runs

private:
    void BuildInstructions();
    void BuildWaitGroup();
    void BuildFinalFill();
    void ViewStored(int m, int n);
    void StopOtherRates() override;
    void RepeatOtherStep() override;
    void StorePreparation() override;
    void TickOtherStep() override;
};

}  // namespace pelmora
