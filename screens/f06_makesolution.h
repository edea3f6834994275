// The wet bench for the two model compounds: a stock solution (flask, weighing, fill
// to the mark) and, per measurement, a dilution of it (flask, pipette, fill), dosed
// through a simulated tap while the drawn flask shows the level.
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

class TFRMMS : public ScreenForm {
public:
    TFRMMS();

    void EnterScreen() override { EnterSolutionsScreen(); }
    void EnterSolutionsScreen();
    void ResetSolutionsScreen();
    void InitSolutionsState();
    // Brings the picture up to date with the step, the weight and the level.
    void DrawFlask();

    void ButtonA1Click();
    void ButtonB1Click();
    void ButtonB2Click();
    void ButtonB3Click();
    void ButtonC1Click();
    void ButtonC2Click();
    void ButtonC3Click();
    void ButtonD1Click();
    void ButtonE1Click();
    void ButtonF1Click();
    void ButtonF2Click();
    void ButtonF3Click();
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
    QGroupBox* GroupBoxD = nullptr;
    QComboBox* ComboBoxD1 = nullptr;
    QPushButton* ButtonD1 = nullptr;
    QGroupBox* GroupBoxE = nullptr;
    QComboBox* ComboBoxE1 = nullptr;
    QPushButton* ButtonE1 = nullptr;
    QGroupBox* GroupBoxF = nullptr;
    QPushButton* ButtonF1 = nullptr;
    QPushButton* ButtonF2 = nullptr;
    QLabel* LabelF1 = nullptr;
    QPushButton* ButtonF3 = nullptr;
    FlaskImage* Image1 = nullptr;
    HeapShape* Shape1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QPushButton* ButtonM1 = nullptr;
    QPushButton* ButtonM2 = nullptr;
    QPushButton* ButtonM3 = nullptr;
    QPushButton* ButtonM4 = nullptr;
    QTimer* Timer1 = nullptr;

    // The dosing state of the preparation in progress; nothing of it is kept unless
    // Save and Return stores it.
    std::int32_t PreparationStep = 1;  // 1..3 stock, 4..6 dilution
    float SoluteWeight = 0.0F;         // mg
    float WeighRate = 0.0F;            // mg per tick while Add solute runs
    float StockLevel = 0.0F;           // percent of the stock flask's nominal volume
    float StockFillRate = 0.0F;
    float DilutionLevel = 0.0F;  // percent of the dilution flask's nominal volume
    float DilutionFillRate = 0.0F;

private:
    void BuildStockColumn();
    void BuildDilutionColumn();
    void ConnectHandlers();
    void ShowColumns(bool stock);
    void StartStock();
    void ViewStock(int m);
    void StartDilution();
    void ViewDilution(int m, int n);
    void ViewOnly();
    void GoToStep(std::int32_t step, QGroupBox* done, QGroupBox* next);
    void Finish(QGroupBox* done);
    void StartDosing(float& rate, float nominal);
    void StopDosing(float& rate);
    void StoreStock(int m);
    void StoreDilution(int m, int n);

    FlaskPicture Flask;
};

}  // namespace pelmora
