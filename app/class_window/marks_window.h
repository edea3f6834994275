// The class's marks in the teacher's window: the results the students reported, opened
// from the file pelmora-admin grade reads or typed into the table, graded as grade
// grades them (the same functions, band and rounding) and saved as grade writes them.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "app/grading/grading_run.h"

class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace pelmora {

class MarksWindow : public QDialog {
    Q_OBJECT

public:
    explicit MarksWindow(QWidget* parent = nullptr);

    // Each says what went wrong in a message box and returns false.
    bool OpenResults(const QString& path);
    bool OpenAnswerKey(const QString& path);
    // As a workbook when the name ends in ".xlsx", else as CSV; readable by the teacher
    // only, never where students can read it nor over the results or the key.
    bool SaveMarks(const QString& path);

    // The reported values as grade reads a results file.
    std::string ResultsText() const;
    // The marks as grade --csv writes them, with the band the spin boxes set.
    std::string MarksCsv() const;
    MarkBand Band() const;

    QTableWidget* reportedTable() const { return reported_; }
    QTableWidget* marksTable() const { return marks_; }

private:
    void Grade();
    void AddEmptyRow();
    bool RowIsEmpty(int row) const;
    bool Fail(const QString& message);
    QString Listed(const std::vector<LineProblem>& problems, bool typed) const;

    QTableWidget* reported_ = nullptr;
    QTableWidget* marks_ = nullptr;
    QLabel* keyLabel_ = nullptr;
    QDoubleSpinBox* fullMarksWithin_ = nullptr;
    QDoubleSpinBox* noMarksBeyond_ = nullptr;
    QLabel* classErrors_ = nullptr;
    QPlainTextEdit* messages_ = nullptr;
    std::optional<AnswerKey> key_;
    // The results file as opened, until a value is typed.
    std::optional<std::string> opened_;
    QString resultsPath_;
    QString keyPath_;
    // The table's row (from 1) of each line of ResultsText(), by line.
    mutable std::vector<int> rowOfLine_;
    GradingRun run_;
    bool filling_ = false;
};

}  // namespace pelmora
