// Screen 4, the supervisor screen: creates a session file for a student or group, with
// the four label percentages their copolymers carry, and on request a text record of it.
#pragma once

#include <array>

#include "app/screen_form.h"
#include "app/sessions_folder/session_save.h"
#include "model/session_creation.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelmora {

class TFRMSU : public ScreenForm {
    Q_OBJECT

public:
    TFRMSU();

    void EnterScreen() override { EnterSupervisorScreen(); }
    void ResetSupervisorScreen();
    void EnterSupervisorScreen();

    void Button1Click();  // Generate session file
    void Button2Click();  // Return

    QFrame* Bevel1 = nullptr;  // title block
    QFrame* Bevel2 = nullptr;  // reference, password, student name
    QFrame* Bevel3 = nullptr;  // Copolymer-1
    QFrame* Bevel4 = nullptr;  // Copolymer-2
    QFrame* Bevel5 = nullptr;  // both labels of Copolymer-3
    QLabel* LabelA1 = nullptr;
    QLabel* LabelA2 = nullptr;
    QLabel* LabelB1 = nullptr;
    QLineEdit* EditB1 = nullptr;
    QLabel* LabelB2 = nullptr;
    QLineEdit* EditB2 = nullptr;
    QLabel* LabelB3 = nullptr;
    QLineEdit* EditB3 = nullptr;
    QLabel* LabelC0 = nullptr;
    QLabel* LabelC1 = nullptr;
    QLineEdit* EditC1 = nullptr;
    QLabel* LabelC2 = nullptr;
    QLineEdit* EditC2 = nullptr;
    QLabel* LabelC3 = nullptr;
    QLineEdit* EditC3 = nullptr;
    QLabel* LabelC4 = nullptr;
    QLineEdit* EditC4 = nullptr;
    QPushButton* Button1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button2 = nullptr;

private:
    void CreateTitleAndTextFields();
    void CreatePercentageFields();
    std::array<QLineEdit*, 4> PercentageEdits() const;
    SessionTexts TypedTexts() const;
    void ShowStoredTexts(int percentsStored);
    void WriteTextRecord(bool whereChosen);
    void SaveTextRecordWhereChosen(const QString& reference, const QByteArray& bytes);
    QString SessionOpenMessage(const QString& host) const;
    bool ReplacementConfirmed(const SessionFileRead& existing) const;
};

}  // namespace pelmora
