#pragma once

#include <QDateTime>
#include <QString>

#include "app/screen_form.h"
#include "model/report.h"
#include "model/session_record.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace pelmora {

// The export screen: the student ticks measured spectra of the session and writes
// them, with the preparation of each solution, to one report for a spreadsheet.
// It only reads the session record.
class TFRMEX : public ScreenForm {
    Q_OBJECT

public:
    TFRMEX();

    void ResetTFRMEX();
    void EnterScreen() override;

    void ButtonS1Click();  // Select all
    void ButtonS2Click();  // Clear all
    void ButtonM1Click();  // Export
    void ButtonM2Click();  // Return

    // The box of material m (1..5, columns A..E) and measurement k (1..10):
    // CheckBoxA01 .. CheckBoxE10.
    QCheckBox* CheckBox(int m, int k) const { return CheckBoxes[m][k]; }
    // The checked flags as the report's selection; the enabled flags are not read.
    ReportSelection CheckedSelection() const;

    QLabel* LabelT1 = nullptr;
    QLabel* LabelM1 = nullptr;
    QLabel* LabelM2 = nullptr;
    QLabel* LabelM3 = nullptr;
    QLabel* LabelM4 = nullptr;
    QLabel* LabelM5 = nullptr;
    PerMaterial<PerMeasurement<QCheckBox*>> CheckBoxes{};
    QPushButton* ButtonS1 = nullptr;
    QPushButton* ButtonS2 = nullptr;
    QPushButton* ButtonM1 = nullptr;
    QPushButton* ButtonM2 = nullptr;

    // The last name chosen in the save dialog, which it proposes again; empty until
    // then, when it proposes the file that suits the screens' language (ProposedName).
    QString SaveDialogFileName;
    // The save dialog's first proposal: "export.csv" where the screens write a decimal
    // point; "export.xlsx" where they write a comma, since a spreadsheet there reads
    // the CSV report's numbers as text.
    static QString ProposedName();

private:
    void MakeCheckBoxes();
    void MakeButtons();
    void SetTabOrderOfScreen();
    void FocusFirstSpectrum();
};

// The report header's date and time: the regional short date, a blank and the long
// time, as the bytes the report is written in.
std::string ReportDateTimeText(const QDateTime& now = QDateTime::currentDateTime());

}  // namespace pelmora
