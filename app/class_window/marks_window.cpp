/*
 * Grades the class's reported values and shows the marks, the class's errors and the problems
 * found. The values come either from the table, written out as CSV text, or from the bytes of an
 * opened results file, which count until the table is first edited. Opening a file or a key,
 * editing a cell and moving a limit all end in Grade, which grades afresh, keeps the outcome in
 * run_ and refills the widgets below. Saving works from run_ too. Code that fills the table holds
 * filling_ true meanwhile, or its changes would pass for the teacher's edits.
 */
#include "app/class_window/marks_window.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/accessibility.h"
#include "app/admin/class_files.h"
#include "app/admin/teachers_sheets.h"
#include "app/workbook/sheet_workbook.h"
#include "model/csv.h"
#include "model/grading.h"
#include "model/record_text.h"
#include "model/roster.h"

namespace pelmora {
namespace {

// The reference takes column 0, so the label at index n of LabelColumns lies in column n + 1;
// OpenResults and ResultsText both count on that order.
constexpr int ReportedColumns = 1 + static_cast<int>(LabelColumns.size());

// grade's column names as the window titles them; the saved files keep grade's names.
QString ColumnTitle(const std::string& heading) {
    if (heading == "reference")
        return MarksWindow::tr("Reference");
    if (heading == "name")
        return MarksWindow::tr("Name");
    if (heading == "mark")
        return MarksWindow::tr("Mark");
    if (heading == "not_graded")
        return MarksWindow::tr("Not graded");
    // The error columns are recognised by building their names again from the labels, so a label
    // added to LabelColumns gets its title here without another case.
    for (std::string_view label : LabelColumns)
        if (heading == std::string(label) + "_error_percent")
            return MarksWindow::tr("%1 error (%)").arg(QLatin1String(label));
    // A heading with no title of its own is shown as it stands, untranslated.
    return QString::fromStdString(heading);
}

// Builds the box for one limit of the mark band, in percent. The range is set before the value
// because a new QDoubleSpinBox stops at 99.99 and would cut a larger value down. Two decimals also
// means that the value is rounded to hundredths.
QDoubleSpinBox* PercentBox(double value, const QString& name, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0.0, 1000.0);
    box->setDecimals(2);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" %"));
    box->setValue(value);
    return box;
}

}  // namespace

// Builds the widgets, connects them and grades once. Grade reads both limits and writes to the
// marks, the errors and the messages, so nothing may set it off before all of these exist; that is
// why the first empty row and the first grading come last.
MarksWindow::MarksWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MarksWindow"));
    setWindowTitle(tr("Marks"));

    reported_ = new QTableWidget(0, ReportedColumns, this);
    reported_->setObjectName(QStringLiteral("ReportedValues"));
    reported_->setAccessibleName(tr("Reported values"));
    QStringList headers = {tr("Reference")};
    for (std::string_view label : LabelColumns)
        headers << QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
    reported_->setHorizontalHeaderLabels(headers);
    // Tab leaves the table instead of going from cell to cell, so the keyboard can reach the
    // widgets after it.
    reported_->setTabKeyNavigation(false);
    // Runs for changes made by code as well as by typing; filling_ tells the two apart.
    connect(reported_, &QTableWidget::itemChanged, this, [this] {
        if (filling_)
            return;
        // From the first edit on, the table is what is graded.
        opened_.reset();
        // Keeps an empty row at the end for the next student. With three rows, typing in the third
        // adds a fourth; typing in the first adds none while the third is still empty. A last row
        // holding nothing but spaces counts as empty.
        if (reported_->rowCount() == 0 || !RowIsEmpty(reported_->rowCount() - 1))
            AddEmptyRow();
        Grade();
    });

    marks_ = new QTableWidget(0, 0, this);
    marks_->setObjectName(QStringLiteral("Marks"));
    marks_->setAccessibleName(tr("Marks"));
    marks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    marks_->setTabKeyNavigation(false);

    // grade's --full-marks-within and --no-marks-beyond, the first never above the second.
    const MarkBand defaults;
    // Both boxes get their values and limits before their signals are connected, so setting them
    // up does not start a grading.
    fullMarksWithin_ =
        PercentBox(defaults.fullMarksWithin, QStringLiteral("FullMarksWithin"), this);
    noMarksBeyond_ = PercentBox(defaults.noMarksBeyond, QStringLiteral("NoMarksBeyond"), this);
    fullMarksWithin_->setMaximum(noMarksBeyond_->value());
    noMarksBeyond_->setMinimum(fullMarksWithin_->value());
    // Each box's value is the other's limit. With limits of 2 and 5, raising the first to 3 makes
    // 3 the least the second accepts. The second's value is already at or above that, so it does
    // not change and the grading runs once.
    connect(fullMarksWithin_, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        noMarksBeyond_->setMinimum(value);
        Grade();
    });
    connect(noMarksBeyond_, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        fullMarksWithin_->setMaximum(value);
        Grade();
    });
    auto* band = new QHBoxLayout;
    band->addWidget(CaptionFor(tr("&Full marks within:"), fullMarksWithin_));
    band->addWidget(fullMarksWithin_);
    band->addSpacing(12);
    band->addWidget(CaptionFor(tr("&No marks beyond:"), noMarksBeyond_));
    band->addWidget(noMarksBeyond_);
    band->addStretch();

    keyLabel_ = new QLabel(tr("Hidden values: the session files"), this);
    classErrors_ = new QLabel(this);
    classErrors_->setObjectName(QStringLiteral("ClassErrors"));
    classErrors_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Has to follow the interaction flags, since QLabel picks a focus policy of its own when those
    // are set. With this one, Tab reaches the text.
    classErrors_->setFocusPolicy(Qt::TabFocus);
    classErrors_->setAccessibleName(tr("The class's errors"));
    messages_ = new QPlainTextEdit(this);
    messages_->setObjectName(QStringLiteral("GradingMessages"));
    messages_->setReadOnly(true);
    messages_->setAccessibleName(tr("Problems and notes"));
    messages_->setTabChangesFocus(true);

    auto* openResults = new QPushButton(tr("Open &results..."), this);
    auto* openKey = new QPushButton(tr("Open answer &key..."), this);
    auto* save = new QPushButton(tr("&Save marks..."), this);
    openResults->setObjectName(QStringLiteral("OpenResults"));
    openKey->setObjectName(QStringLiteral("OpenAnswerKey"));
    save->setObjectName(QStringLiteral("SaveMarks"));
    connect(openResults, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("Open results"), QString(),
                                                          tr("Results (*.csv);;All files (*)"));
        // A cancelled dialog gives an empty path, and everything stays as it was.
        if (!path.isEmpty())
            OpenResults(path);
    });
    connect(openKey, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, tr("Open answer key"), QString(), tr("Answer key (*.csv *.xlsx);;All files (*)"));
        if (!path.isEmpty())
            OpenAnswerKey(path);
    });
    connect(save, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, tr("Save marks"), QString(),
                                                          tr("Workbook (*.xlsx);;CSV (*.csv)"));
        if (!path.isEmpty())
            SaveMarks(path);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openResults);
    buttons->addWidget(openKey);
    buttons->addWidget(save);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(band);
    layout->addWidget(keyLabel_);
    layout->addWidget(reported_);
    layout->addWidget(marks_);
    layout->addWidget(classErrors_);
    layout->addWidget(messages_);
    AddEmptyRow();
    Grade();
}

// Appends a row with an item in each cell; insertRow alone would leave the cells null, and
// OpenResults sets their text without checking. The flag goes back to what the caller had, so a
// call made during a longer fill does not end that fill's protection.
void MarksWindow::AddEmptyRow() {
    const bool filling = filling_;
    filling_ = true;
    const int row = reported_->rowCount();
    reported_->insertRow(row);
    for (int column = 0; column < ReportedColumns; ++column)
        reported_->setItem(row, column, new QTableWidgetItem());
    filling_ = filling;
}

// A missing item and a text of spaces both count as empty, in step with ResultsText, which trims
// what it writes.
bool MarksWindow::RowIsEmpty(int row) const {
    for (int column = 0; column < ReportedColumns; ++column)
        if (const QTableWidgetItem* item = reported_->item(row, column))
            if (!item->text().trimmed().isEmpty())
                return false;
    return true;
}

// Writes the table as the CSV text of a results file, so typed values go through the same
// ReadResults as an opened file. On the way it rebuilds rowOfLine_, which Listed uses to turn a
// line of this text back into a table row.
std::string MarksWindow::ResultsText() const {
    std::vector<std::string> header = {"reference"};
    header.insert(header.end(), LabelColumns.begin(), LabelColumns.end());
    std::string text = CsvLine(header) + "\n";
    rowOfLine_.assign(2, 0);
    // The empty rows (the one left for typing) are no students'.
    for (int row = 0; row < reported_->rowCount(); ++row) {
        if (RowIsEmpty(row))
            continue;
        rowOfLine_.push_back(row + 1);
        std::vector<std::string> fields;
        for (int column = 0; column < ReportedColumns; ++column) {
            const QTableWidgetItem* item = reported_->item(row, column);
            fields.push_back((item ? item->text() : QString()).trimmed().toStdString());
        }
        text += CsvLine(fields);
        text += "\n";
    }
    return text;
}

// Uses the last grading with the limits as they are now; the two agree because a changed limit
// grades again.
std::string MarksWindow::MarksCsv() const {
    return GradeCsv(run_.grades, Band());
}

MarkBand MarksWindow::Band() const {
    return {fullMarksWithin_->value(), noMarksBeyond_->value()};
}

// A problem of an opened file is said on the file's line; one of typed values on the
// table's row.
QString MarksWindow::Listed(const std::vector<LineProblem>& problems, bool typed) const {
    QStringList lines;
    for (const LineProblem& problem : problems) {
        // The line is checked for sign and size before it is used as an index. A problem of the
        // heading finds a 0 here and is told by its line, as is one beyond the last entry.
        const bool onRow = typed && problem.line >= 0 &&
                           static_cast<std::size_t>(problem.line) < rowOfLine_.size() &&
                           rowOfLine_[static_cast<std::size_t>(problem.line)] > 0;
        // The reason is put in last, so a percent sign and digit within it are not taken for a
        // place to fill.
        lines << (onRow ? tr("row %1: %2")
                              .arg(rowOfLine_[static_cast<std::size_t>(problem.line)])
                              .arg(QString::fromStdString(problem.reason))
                        : tr("line %1: %2")
                              .arg(problem.line)
                              .arg(QString::fromStdString(problem.reason)));
    }
    return lines.join(QLatin1Char('\n'));
}

// Returns false so that a caller can show the message and report failure in one statement.
bool MarksWindow::Fail(const QString& message) {
    QMessageBox::warning(this, windowTitle(), message);
    return false;
}

// Shows a results file in the table and grades it. The file is read before anything is touched, so
// a failed read leaves the table and the marks as they were. Problems in the sheet are not told
// here: Grade parses the same bytes again and lists them.
bool MarksWindow::OpenResults(const QString& path) {
    QString error;
    const std::optional<QByteArray> bytes = admin::ReadFileBytes(path, error);
    if (!bytes)
        return Fail(tr("Cannot read %1: %2").arg(path, error));
    const ResultsSheet sheet = ReadResults(bytes->toStdString());
    filling_ = true;
    reported_->setRowCount(0);
    filling_ = false;
    for (const ReportedResult& result : sheet.results) {
        AddEmptyRow();
        // Setting a text signals a changed item. Without the flag, each cell would start a grading
        // of a half-filled table. It is raised again for each row, after AddEmptyRow has put it
        // back to false.
        filling_ = true;
        const int row = reported_->rowCount() - 1;
        reported_->item(row, 0)->setText(QString::fromStdString(result.reference));
        // A value the result lacks leaves its cell blank. The others are written with the fewest
        // digits that read back as the same number, so 0.1 appears as 0.1 and loses nothing if the
        // table is graded later.
        for (std::size_t n = 0; n < LabelColumns.size(); ++n)
            if (result.reported[n])
                reported_->item(row, static_cast<int>(n) + 1)
                    ->setText(
                        QString::number(*result.reported[n], 'g', QLocale::FloatingPointShortest));
        filling_ = false;
    }
    AddEmptyRow();
    // The file itself is graded, as grade grades it: a value the table cannot show (not
    // a number) is said on its line of the file.
    opened_ = bytes->toStdString();
    // Kept even after an edit has dropped opened_, so SaveMarks still refuses to write over this
    // file.
    resultsPath_ = path;
    Grade();
    return true;
}

bool MarksWindow::OpenAnswerKey(const QString& path) {
    QString error;
    std::optional<AnswerKey> key = admin::ReadAnswerKeyAt(path, error);
    if (!key)
        return Fail(tr("Cannot read %1: %2").arg(path, error));
    // Replaced only after a successful read; a key that cannot be read leaves the earlier one in
    // use.
    key_ = std::move(key);
    keyPath_ = path;
    keyLabel_->setText(tr("Hidden values: the answer key %1").arg(path));
    Grade();
    return true;
}

// Does the whole grading again from the current source, key and limits, and refills the marks, the
// class's errors and the messages. No part is updated on its own, so the three describe the same
// run.
void MarksWindow::Grade() {
    // A folder error does not stop the grading; it is put at the head of the messages below.
    const ClassFoldersFound found = FindClassFolders(FolderCreation::DoNotCreate);
    const bool typed = !opened_;
    // For typed values, ResultsText also renews rowOfLine_ before Listed needs it. For an opened
    // file that list is left over from earlier, which is why typed is passed on to Listed. Without
    // a key, the null pointer leaves the folders as the source of the hidden values.
    run_ = GradeResults(ReadResults(typed ? ResultsText() : *opened_), found.folders,
                        key_ ? &*key_ : nullptr);
    const SheetRows rows = GradeSheet(run_.grades, Band());
    marks_->clear();
    // The first sheet row holds the headings, so four sheet rows make three table rows and sheet
    // row 1 goes to table row 0. An empty sheet gives 0, not -1.
    marks_->setRowCount(rows.empty() ? 0 : static_cast<int>(rows.size()) - 1);
    marks_->setColumnCount(rows.empty() ? 0 : static_cast<int>(rows.front().size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (r == 0)
                marks_->setHorizontalHeaderItem(static_cast<int>(c),
                                                new QTableWidgetItem(ColumnTitle(rows[r][c].text)));
            else
                marks_->setItem(static_cast<int>(r) - 1, static_cast<int>(c),
                                new QTableWidgetItem(QString::fromStdString(rows[r][c].text)));
        }
    marks_->resizeColumnsToContents();
    const ClassErrors errors = SummariseErrors(run_.grades);
    QStringList summary;
    for (std::size_t n = 0; n < LabelColumns.size(); ++n) {
        // A label with no errors counted shows a dash in place of figures. Otherwise the errors
        // are fractions and are shown as percent: a mean of 0.0312 is passed on as 3.12, to two
        // decimals.
        const bool any = errors.count[n] > 0;
        summary << tr("%1: mean %2, largest %3")
                       .arg(QString::fromLatin1(LabelColumns[n].data(),
                                                static_cast<qsizetype>(LabelColumns[n].size())),
                            any ? QString::fromStdString(
                                      RoundedDecimal(errors.meanAbsolute[n] * 100.0, 2)) +
                                      "%"
                                : QStringLiteral("-"),
                            any ? QString::fromStdString(
                                      RoundedDecimal(errors.largestAbsolute[n] * 100.0, 2)) +
                                      "%"
                                : QStringLiteral("-"));
    }
    classErrors_->setText(tr("The class's absolute errors: %1")
                              .arg(QLatin1Char('\n') + summary.join(QLatin1Char('\n'))));
    QString text = Listed(run_.messages, typed);
    if (!found.error.isEmpty())
        text = found.error + (text.isEmpty() ? QString() : QStringLiteral("\n") + text);
    // These lines are lines of the answer key, never rows of the table, hence the false.
    if (key_ && !run_.keyMessages.empty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + tr("Answer key:") +
                QStringLiteral("\n") + Listed(run_.keyMessages, false);
    if (key_ && !run_.ungraded.empty()) {
        QStringList references;
        for (const std::string& reference : run_.ungraded)
            references << QString::fromStdString(QuotedPrintable(reference));
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) +
                tr("The answer key's sessions without results: %1")
                    .arg(references.join(QStringLiteral(", ")));
    }
    messages_->setPlainText(text);
}

// Writes the marks of the last grading and returns true once the file is written. The refusals
// come first, so a refused path is left untouched.
bool MarksWindow::SaveMarks(const QString& path) {
    // The marks are the teacher's: never in the folder the students' sessions lie in, and
    // never over the files they were graded from.
    QString error;
    if (const std::optional<QString> students = admin::FindStudentsFolder(error))
        if (admin::TeachersFilePlaceProblem(path, QString(), *students) &&
            !admin::ResolvedPath(path).isEmpty())
            return Fail(tr("The marks cannot be saved in %1: students can read that folder. "
                           "Please choose a folder of your own.")
                            .arg(QFileInfo(path).absolutePath()));
    // An empty path means that no such file was opened. The paths are compared as ResolvedPath
    // gives them, not as they were typed.
    for (const QString& input : {resultsPath_, keyPath_})
        if (!input.isEmpty() && admin::ResolvedPath(path) == admin::ResolvedPath(input))
            return Fail(tr("The marks cannot replace %1, which they are graded from.").arg(input));
    // The same call as fills the table in Grade, so the file holds the same cells, but under the
    // untranslated headings.
    const SheetRows rows = GradeSheet(run_.grades, Band());
    std::optional<QByteArray> bytes;
    // The path decides the format: whatever IsWorkbookPath does not accept is written as CSV.
    if (IsWorkbookPath(path))
        bytes = SheetWorkbook("Grades", rows);
    else
        bytes = QByteArray::fromStdString(SheetCsv(rows));
    // When no workbook could be made, bytes is empty and nothing is written; that and a failed
    // write give the same message.
    if (!bytes || !admin::WriteTeachersFile(path, *bytes))
        return Fail(tr("Cannot write the marks to %1.").arg(path));
    return true;
}

}  // namespace pelmora
