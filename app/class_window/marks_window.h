// The class's marks in the teacher's window: the results the students reported, opened
// from the file pelmora-admin grade reads or typed into the table, graded as grade
// grades them (the same functions, band and rounding) and saved as grade writes them.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "app/grading/grading_run.h"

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
    // As a workbook when the name ends in ".xlsx", else as CSV.
    bool SaveMarks(const QString& path);

    // The reported values as grade reads a results file.
    std::string ResultsText() const;
    // The marks as grade --csv writes them.
    std::string MarksCsv() const;

    QTableWidget* reportedTable() const { return reported_; }
    QTableWidget* marksTable() const { return marks_; }

private:
    void Grade();
    void AddEmptyRow();
    bool RowIsEmpty(int row) const;
    bool Fail(const QString& message);

    QTableWidget* reported_ = nullptr;
    QTableWidget* marks_ = nullptr;
    QLabel* keyLabel_ = nullptr;
    QLabel* classErrors_ = nullptr;
    QPlainTextEdit* messages_ = nullptr;
    std::optional<AnswerKey> key_;
    // The results file as opened, until a value is typed.
    std::optional<std::string> opened_;
    GradingRun run_;
    bool filling_ = false;
};

}  // namespace pelmora
