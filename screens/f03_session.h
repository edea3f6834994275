// Screen 3, the session control screen: the student and supervisor logins, and after
// a student login the hub of the work, three steps for the selected material and
// measurement that open the preparation, measurement and export screens.
#pragma once

#include <QValidator>

#include "app/screen_form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelmora {

// Turns every letter typed or pasted into a capital. References are upper case, and
// so are the edits they are typed into here and on the supervisor screen.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

class TFRMSC : public ScreenForm {
    Q_OBJECT

public:
    TFRMSC();

    void EnterScreen() override { EnterSessionControlScreen(); }
    void ResetSessionControlScreen();
    void EnterSessionControlScreen();

    void ButtonA1Click();
    void ButtonA2Click();
    void ComboBoxB1Change();
    void ComboBoxB2Change();
    void ButtonB1GClick();
    void ButtonB1VClick();
    void ButtonB1DClick();
    void ButtonB2GClick();
    void ButtonB2VClick();
    void ButtonB2DClick();
    void ButtonB3GClick();
    void ButtonB3VClick();
    void ButtonB3DClick();
    void ButtonM1Click();
    void ButtonM2Click();
    void ButtonM3Click();
    void ButtonM4Click();

    QFrame* BevelA = nullptr;
    QLabel* LabelA1 = nullptr;
    QLabel* LabelA2 = nullptr;
    QLabel* LabelA3 = nullptr;
    QLineEdit* EditA1 = nullptr;
    QLineEdit* EditA2 = nullptr;
    QLabel* LabelA4 = nullptr;
    QPushButton* ButtonA1 = nullptr;
    QPushButton* ButtonA2 = nullptr;

    QFrame* BevelB = nullptr;
    QLabel* LabelB1 = nullptr;
    QComboBox* ComboBoxB1 = nullptr;
    QLabel* LabelB2 = nullptr;
    QCheckBox* CheckBoxB1 = nullptr;
    QPushButton* ButtonB1G = nullptr;
    QPushButton* ButtonB1V = nullptr;
    QPushButton* ButtonB1D = nullptr;
    QLabel* LabelB3 = nullptr;
    QComboBox* ComboBoxB2 = nullptr;
    QLabel* LabelB4 = nullptr;
    QCheckBox* CheckBoxB2 = nullptr;
    QPushButton* ButtonB2G = nullptr;
    QPushButton* ButtonB2V = nullptr;
    QPushButton* ButtonB2D = nullptr;
    QCheckBox* CheckBoxB3 = nullptr;
    QPushButton* ButtonB3G = nullptr;
    QPushButton* ButtonB3V = nullptr;
    QPushButton* ButtonB3D = nullptr;

    QFrame* BevelM = nullptr;
    QLabel* LabelM1 = nullptr;
    QPushButton* ButtonM1 = nullptr;
    QPushButton* ButtonM2 = nullptr;
    QPushButton* ButtonM3 = nullptr;
    QPushButton* ButtonM4 = nullptr;

private:
    void CreateLoginBlock();
    void CreateWorkflowBlock();
    void CreateHelpAndButtons();
    void ConnectHandlers();
    void ShowWorkflow();
    bool ShowStockRow(int m);
    bool ShowSolutionRow(int m, int k);
    void ShowSpectrumRow(int m, int k);
    void FocusNextStep();
    void FinishDelete();
};

// The computer that has a session open, as the messages name it: "the computer "LAB-7""
// or, when its lock does not say, "another computer".
QString ComputerHoldingSession(const QString& host);

}  // namespace pelmora
