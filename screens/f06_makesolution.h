// The wet bench for the two model compounds: a stock solution (flask, weighing, fill
// to the mark) and, per measurement, a dilution of it (flask, pipette, fill), dosed
// through a simulated tap while the drawn flask shows the level.
#pragma once

#include <cstdint>

#include "screens/preparation_screen.h"

namespace pelmora {

// Steps 1..3 make the stock in the left column (GroupBoxC is its fill), steps 4..6
// the dilution in the right one.
class TFRMMS : public PreparationScreen {
    Q_OBJECT

public:
    TFRMMS();

    void EnterScreen() override { EnterSolutionsScreen(); }
    void EnterSolutionsScreen();
    void ResetSolutionsScreen();
    void InitSolutionsState();

    void ButtonC1Click();
    void ButtonC2Click();
    void ButtonC3Click();
    void ButtonD1Click();
    void ButtonE1Click();
    void ButtonF1Click();
    void ButtonF2Click();
    void ButtonF3Click();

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

    float StockLevel = 0.0F;  // percent of the stock flask's nominal volume
    float StockFillRate = 0.0F;
    float DilutionLevel = 0.0F;  // percent of the dilution flask's nominal volume
    float DilutionFillRate = 0.0F;

private:
    void BuildDilutionColumn();
    void ShowColumns(bool stock);
    void StartStock();
    void ViewStock(int m);
    void StartDilution();
    void ViewDilution(int m, int n);
    void StorePreparation() override;
    QComboBox* FlaskSizeList() const override;
    void StoreStock(int m);
    void StoreDilution(int m, int n);
};

}  // namespace pelmora
