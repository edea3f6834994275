// pelmora-admin grade: the percentages the students reported against the hidden ones
// in their session files. The session files are the truth: the key is not needed.
#include <QDir>
#include <QFileInfo>
#include <iostream>
#include <map>

#include "app/admin/admin_commands.h"
#include "app/admin/class_files.h"
#include "app/admin/command_line.h"
#include "model/grading.h"
#include "model/record_text.h"
#include "model/session_creation.h"

namespace pelmora::admin {
namespace {

const QString Name = QStringLiteral("grade");

std::string Quoted(const std::string& storedReference) {
    std::string quoted = "\"";
    quoted += PrintableUtf8FromRecordString(storedReference);
    quoted += '"';
    return quoted;
}

class Grader {
public:
    explicit Grader(QString folder) : folder_(std::move(folder)) {}

    // The student's grade, or a problem on the result's line.
    void Add(const ReportedResult& result) {
        const std::string reference =
            CutToSessionText(RecordStringFromUtf8(UpperCaseUtf8(result.reference)).value_or("?"));
        const std::optional<QString> path = SessionFilePathIn(folder_, reference, ".qvs");
        if (!IsValidSessionReference(reference) || !path)
            return Problem(result, "reference " + Quoted(reference) + " cannot name a session");
        const auto [first, isNew] = firstLineOf_.emplace(reference, result.line);
        if (!isNew)
            return Problem(result, "reference " + Quoted(reference) + " is also on line " +
                                       std::to_string(first->second));
        if (!QFileInfo(*path).isFile())
            return Problem(result, "no session " + Quoted(reference) + " in the sessions folder");
        std::uint64_t size = 0;
        bool readable = false;
        const SessionSummary summary = ReadSessionSummary(*path, reference, size, readable);
        if (!readable || summary.state != SessionFileState::Session)
            return Problem(result,
                           "the session file of " + Quoted(reference) + " is not usable: " +
                               (readable ? DescribeState(summary, size) : "cannot be read"));
        grades_.push_back(
            {summary.reference, summary.studentName, result.reported, summary.labelPercent});
    }

    const std::vector<StudentGrade>& grades() const { return grades_; }
    std::vector<LineProblem>& problems() { return problems_; }

private:
    void Problem(const ReportedResult& result, std::string reason) {
        problems_.push_back({result.line, std::move(reason)});
    }

    QString folder_;
    std::map<std::string, int> firstLineOf_;
    std::vector<StudentGrade> grades_;
    std::vector<LineProblem> problems_;
};

}  // namespace

int RunGrade(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("Write CSV with a header row instead of a table."));
    parser.addOption(csv);
    parser.addPositionalArgument(QStringLiteral("RESULTS.csv"),
                                 QStringLiteral("The students' results: reference,amma1,ace2,"
                                                "amma3,ace3."));
    const CommandSyntax syntax{
        Name,
        QStringLiteral(
            "Compares the label percentages each student reported with the hidden ones in\n"
            "the student's session file: the relative error (reported - hidden) / hidden of\n"
            "each, then the class's mean and largest absolute error per label. An empty\n"
            "value counts as not reported. Bad rows are reported by line."),
        1, 1};
    if (const auto status = ParseCommandLine(parser, syntax, arguments))
        return *status;
    const QString resultsFile = parser.positionalArguments().front();
    const std::optional<QString> folder = SessionsFolderFor(Name);
    if (!folder)
        return ExitBadInput;
    QString error;
    const std::optional<QByteArray> text = ReadFileBytes(resultsFile, error);
    if (!text) {
        PrintError(Name, QStringLiteral("cannot read %1: %2").arg(resultsFile, error));
        return ExitBadInput;
    }
    const ResultsSheet sheet =
        ReadResults(std::string_view(text->constData(), static_cast<std::size_t>(text->size())));
    Grader grader(*folder);
    for (const ReportedResult& result : sheet.results)
        grader.Add(result);
    std::vector<LineProblem> problems = sheet.problems;
    problems.insert(problems.end(), grader.problems().begin(), grader.problems().end());
    SortProblems(problems);
    if (!grader.grades().empty() || problems.empty())
        std::cout << (parser.isSet(csv) ? GradeCsv(grader.grades()) : GradeTable(grader.grades()))
                  << std::flush;
    PrintProblems(resultsFile, problems);
    return problems.empty() ? ExitDone : ExitBadInput;
}

}  // namespace pelmora::admin
