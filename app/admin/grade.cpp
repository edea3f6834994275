// pelmora-admin grade: the percentages the students reported against the hidden ones,
// a mark per student, and the class's errors. The hidden values come from the session
// files, or from the answer key, which a student cannot rewrite.
#include <cmath>
#include <iostream>

#include "app/admin/admin_commands.h"
#include "app/admin/class_files.h"
#include "app/admin/command_line.h"
#include "app/admin/teachers_sheets.h"
#include "app/grading/grading_run.h"
#include "model/grading.h"
#include "model/numfmt.h"
#include "model/record_text.h"

namespace pelmora::admin {
namespace {

const QString Name = QStringLiteral("grade");

struct Options {
    QString results;
    std::optional<QString> key;
    bool csv = false;
    QString workbook;  // empty: none
    MarkBand band;
};

std::optional<double> BandValue(const QString& text) {
    const std::optional<double> value = ParseReal(text.toStdString());
    if (!value || !std::isfinite(*value) || *value < 0)
        return std::nullopt;
    return value;
}

std::optional<int> ReadOptions(const QStringList& arguments, Options& options) {
    QCommandLineParser parser;
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("Write one CSV row per student for a grade book "
                                                "(UTF-8, errors in percent) instead of a table."));
    const QCommandLineOption xlsx(
        QStringLiteral("xlsx"),
        QStringLiteral("Also write the CSV's rows to FILE.xlsx as a workbook (readable by you "
                       "only), the errors and marks as numbers."),
        QStringLiteral("FILE.xlsx"));
    const QCommandLineOption key(
        QStringLiteral("key"),
        QStringLiteral("Take the hidden values from the answer key KEY.csv or KEY.xlsx that "
                       "create-sessions wrote."),
        QStringLiteral("KEY"));
    const MarkBand defaults;
    const QCommandLineOption full(
        QStringLiteral("full-marks-within"),
        QStringLiteral("A label scores 100 when its error is within PERCENT (default %1).")
            .arg(defaults.fullMarksWithin),
        QStringLiteral("PERCENT"), QString::number(defaults.fullMarksWithin));
    const QCommandLineOption none(
        QStringLiteral("no-marks-beyond"),
        QStringLiteral("A label scores 0 when its error is PERCENT or more (default %1); "
                       "linearly between the two.")
            .arg(defaults.noMarksBeyond),
        QStringLiteral("PERCENT"), QString::number(defaults.noMarksBeyond));
    parser.addOptions({csv, xlsx, key, full, none});
    parser.addPositionalArgument(QStringLiteral("RESULTS.csv"),
                                 QStringLiteral("The students' results: reference,amma1,ace2,"
                                                "amma3,ace3."));
    const CommandSyntax syntax{
        Name,
        QStringLiteral(
            "Compares the label percentages each student reported with the hidden ones and\n"
            "prints one line per student: the relative error (reported - hidden) / hidden of\n"
            "each label in percent, rounded half away from zero, and a MARK from 0 to 100, the\n"
            "mean of the four labels' scores. A label scores 100 within --full-marks-within,\n"
            "0 from --no-marks-beyond on, linearly between, and 0 when not reported (empty).\n"
            "Then the class's mean and largest absolute error per label.\n"
            "The hidden values are read from the session files, which a student can rewrite;\n"
            "with --key they are read from the answer key, which also grades damaged session\n"
            "files and reports session files whose percentages no longer match it.\n"
            "The results may be separated by commas or semicolons, with a decimal point or\n"
            "comma; other columns are ignored. A bad value is reported by line, and the\n"
            "student's other values still count."),
        1, 1};
    if (const auto status = ParseCommandLine(parser, syntax, arguments))
        return status;
    options.results = parser.positionalArguments().front();
    options.csv = parser.isSet(csv);
    options.workbook = parser.value(xlsx);
    if (parser.isSet(key))
        options.key = parser.value(key);
    if (parser.isSet(xlsx))
        if (const auto status = CheckWorkbookName(Name, options.workbook))
            return status;
    const std::optional<double> fullValue = BandValue(parser.value(full));
    const std::optional<double> noneValue = BandValue(parser.value(none));
    if (!fullValue || !noneValue || *fullValue > *noneValue) {
        PrintError(Name,
                   QStringLiteral("--full-marks-within and --no-marks-beyond take percentages "
                                  "from 0 up, the first no larger than the second."));
        return ExitUsage;
    }
    options.band = {*fullValue, *noneValue};
    return std::nullopt;
}

std::optional<std::string> ReadText(const QString& path) {
    QString error;
    const std::optional<QByteArray> bytes = ReadFileBytes(path, error);
    if (!bytes) {
        PrintError(Name, QStringLiteral("cannot read %1: %2").arg(path, error));
        return std::nullopt;
    }
    return bytes->toStdString();
}

}  // namespace

int RunGrade(const QStringList& arguments) {
    Options options;
    if (const auto status = ReadOptions(arguments, options))
        return *status;
    std::optional<std::vector<ClassFolder>> folders = ClassFolders(Name);
    if (!folders)
        return ExitBadInput;
    if (!options.workbook.isEmpty())
        if (const auto status = CheckWorkbookPlace(
                Name, options.workbook, {options.results, options.key.value_or(QString())}))
            return *status;
    const std::optional<std::string> resultsText = ReadText(options.results);
    if (!resultsText)
        return ExitBadInput;
    std::optional<AnswerKey> key;
    if (options.key && !(key = ReadAnswerKeyFile(Name, *options.key)))
        return ExitBadInput;
    const GradingRun run =
        GradeResults(ReadResults(*resultsText), std::move(*folders), key ? &*key : nullptr);

    bool written = true;
    if (!run.grades.empty() || run.problems.empty()) {
        std::cout << (options.csv ? GradeCsv(run.grades, options.band)
                                  : GradeTable(run.grades, options.band))
                  << std::flush;
        if (!options.workbook.isEmpty())
            written = WriteTeachersWorkbook(Name, QStringLiteral("workbook"), options.workbook,
                                            "Grades", GradeSheet(run.grades, options.band));
    }
    if (key) {
        PrintProblems(*options.key, run.keyMessages);
        if (!run.ungraded.empty()) {
            std::string list;
            for (const std::string& reference : run.ungraded)
                list += (list.empty() ? "" : ", ") + QuotedPrintable(reference);
            PrintError(Name, QStringLiteral("note: no results for %1 of the answer key's sessions: "
                                            "%2")
                                 .arg(run.ungraded.size())
                                 .arg(QString::fromStdString(list)));
        }
    }
    PrintProblems(options.results, run.messages);
    return run.problems.empty() && run.keyIsGood && written ? ExitDone : ExitBadInput;
}

}  // namespace pelmora::admin
