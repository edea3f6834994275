#include "app/admin/class_plan.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <random>

#include "app/admin/class_files.h"
#include "app/admin/command_line.h"
#include "app/admin/teachers_sheets.h"
#include "app/sessions_folder/folder_files.h"
#include "app/settings/sessions_folder.h"
#include "model/session_summary.h"

namespace pelmora::admin {
namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

std::string Counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Every account may read the file when it and each folder above it let others in.
bool OpenToEveryAccount(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !(file.permissions() & QFile::ReadOther))
        return false;
    for (QDir dir(file.canonicalPath());; dir.cdUp()) {
        if (!(QFileInfo(dir.path()).permissions() & QFile::ExeOther))
            return false;
        if (dir.isRoot())
            return true;
    }
}

void WarnIfRosterIsOpen(const QString& roster, const std::vector<RosterRow>& rows,
                        ClassPlan& plan) {
    const bool holdsSecrets = std::any_of(rows.begin(), rows.end(), [](const RosterRow& row) {
        return !row.password.empty() ||
               std::any_of(row.percent.begin(), row.percent.end(),
                           [](const std::string& p) { return !p.empty(); });
    });
    if (holdsSecrets && OpenToEveryAccount(roster))
        plan.notices.push_back(
            {std::nullopt, QStringLiteral("warning: every account on this computer can read %1, "
                                          "and it holds passwords or chosen percentages; "
                                          "'chmod go-rwx %1' keeps it to you.")
                               .arg(roster)
                               .toStdString()});
}

// The key and the handouts hold every password: never where students read, nor over
// the roster or each other.
void CheckPlaces(const CreateOptions& options, const QString& studentsFolder, ClassPlan& plan) {
    const QString roster = QFileInfo(options.roster).canonicalFilePath();
    QString keyPath;
    const std::pair<QString, const char*> files[] = {{options.key, "answer key"},
                                                     {options.handouts, "handouts"}};
    for (const auto& [file, what] : files) {
        if (file.isEmpty())
            continue;
        const QString path = ResolvedPath(file);
        if (const std::optional<QString> problem =
                TeachersFilePlaceProblem(file, QString::fromLatin1(what), studentsFolder))
            plan.placeProblems.push_back(*problem);
        else if (path == roster || path == keyPath)
            plan.placeProblems.push_back(
                QStringLiteral("the %1 %2 would replace the %3.")
                    .arg(QString::fromLatin1(what), file,
                         path == roster ? QStringLiteral("roster") : QStringLiteral("answer key")));
        if (keyPath.isEmpty())
            keyPath = path;
    }
}

// The key's columns; keys written before the account column end one column earlier.
// Nothing when the table is no answer key.
std::optional<std::size_t> AnswerKeyWidth(const CsvTable& table) {
    std::vector<std::string> header = ReadCsv(AnswerKeyHeader()).records.front().fields;
    if (table.records.empty())
        return std::nullopt;
    std::vector<std::string> names;
    for (const std::string& field : table.records.front().fields)
        names.push_back(ColumnNameOf(field));
    if (names == header)
        return header.size();
    header.pop_back();
    if (names == header)
        return header.size();
    return std::nullopt;
}

void CheckKey(const CreateOptions& options, ClassPlan& plan) {
    if (LookAt(options.key).kind == FolderEntry::Missing)
        return;
    if (!options.add) {
        if (!options.replace)
            plan.placeProblems.push_back(
                QStringLiteral("the answer key %1 exists; --replace replaces it, --add adds "
                               "to it.")
                    .arg(options.key));
        return;
    }
    QString error;
    const std::optional<QByteArray> text = ReadFileBytes(options.key, error);
    if (!text) {
        plan.placeProblems.push_back(
            QStringLiteral("cannot read the answer key %1: %2").arg(options.key, error));
        return;
    }
    // A key in either form, whatever its name: it is written anew in its name's form.
    const std::optional<CsvTable> read = ReadTeachersSheet(*text, error);
    if (!read) {
        plan.placeProblems.push_back(
            QStringLiteral("cannot read the answer key %1: %2").arg(options.key, error));
        return;
    }
    const CsvTable& table = *read;
    const std::optional<std::size_t> width = AnswerKeyWidth(table);
    if (!width) {
        plan.placeProblems.push_back(
            QStringLiteral("%1 is not an answer key: its header is not %2.")
                .arg(options.key, QString::fromStdString(AnswerKeyHeader())));
        return;
    }
    // The key is written anew from its rows: a line that cannot be read would be lost.
    if (!table.problems.empty()) {
        const LineProblem& first = table.problems.front();
        plan.placeProblems.push_back(QStringLiteral("the answer key %1 cannot be read on line "
                                                    "%2: %3.")
                                         .arg(options.key)
                                         .arg(first.line)
                                         .arg(QString::fromStdString(first.reason)));
        return;
    }
    // An older key gains the account column, empty: it is written whole anew.
    const std::vector<std::string> header = ReadCsv(AnswerKeyHeader()).records.front().fields;
    for (const CsvRecord& record : table.records) {
        std::vector<std::string> fields = record.fields;
        if (fields.size() == *width && *width < header.size())
            fields.emplace_back(&record == &table.records.front() ? header.back() : std::string());
        plan.keptKey.push_back(std::move(fields));
    }
}

// Where the row's session goes when each account has a folder of its own; a problem
// when it cannot go there.
std::optional<std::string> PlaceInAccountFolder(const RosterRow& row, SessionTarget& target) {
    if (row.account.empty())
        return "no account: each account has a sessions folder of its own (%u)";
    target.account = FindAccount(row.account);
    if (!target.account)
        return "no account \"" + row.account + "\" on this computer";
    if (!RunningAsRoot() && target.account->name != RunningAccountName())
        return "only root can create a session in the folder of account \"" + row.account + "\"";
    target.folder = SessionsFolderForAccount(target.account->name);
    const QFileInfo folder(target.folder);
    if (folder.isSymLink() || (folder.exists() && !folder.isDir()))
        return Shown(target.folder).toStdString() + " is not a folder";
    if (!folder.exists()) {
        if (!RunningAsRoot() || !QFileInfo(folder.absolutePath()).isDir())
            return "the folder " + Shown(target.folder).toStdString() + " does not exist";
        target.createFolder = true;
    }
    return std::nullopt;
}

// What stands at the session's name decides: nothing there is the usual case.
std::optional<std::string> CheckExisting(const CreateOptions& options, SessionTarget& target,
                                         bool& keep) {
    QString error;
    const FolderEntry entry = LookAt(target.sessionPath, &error);
    const std::string shown = Shown(target.sessionPath).toStdString();
    if (!error.isEmpty())
        return "cannot look at " + shown + ": " + error.toStdString();
    if (entry.kind == FolderEntry::Missing)
        return std::nullopt;
    const QFileInfo info(target.sessionPath);
    if (info.isDir() && !info.isSymLink())
        return shown + " is a folder";
    // A link or a special file is no session, and nobody's work: --add replaces it, as
    // it would make a missing file.
    const bool session = entry.kind == FolderEntry::Regular;
    if (options.add) {
        keep = session;
        return std::nullopt;
    }
    if (!options.replace)
        return session ? shown + " exists; --add keeps it, --replace replaces it"
                       : shown + " is a link or a special file; --add or --replace replaces it";
    if (options.discardWork || !session)
        return std::nullopt;
    bool readable = false;
    const std::string work = WorkDone(target.sessionPath, readable);
    if (!readable)
        return shown +
               " cannot be read, so it may hold the student's work; --discard-work "
               "replaces it all the same";
    if (!work.empty())
        return shown + " holds the student's work (" + work +
               "); --discard-work replaces it all the same";
    return std::nullopt;
}

std::optional<std::string> CheckTextRecord(const CreateOptions& options, SessionTarget& target) {
    if (!options.textRecords)
        return std::nullopt;
    const std::string reference = CutToSessionText(target.planned.texts.reference);
    const std::optional<QString> path =
        SessionFilePathIn(QFileInfo(options.key).path(), reference, ".txt");
    if (!path)
        return std::nullopt;  // the reference itself is refused already
    target.textRecordPath = QDir::cleanPath(*path);
    if (LookAt(target.textRecordPath).kind == FolderEntry::Missing || options.replace)
        return std::nullopt;
    return Shown(target.textRecordPath).toStdString() +
           (options.add ? " exists; --add keeps text records that exist"
                        : " exists; --replace replaces it");
}

}  // namespace

QString DefaultKeyPath(const QString& roster) {
    const QFileInfo info(roster);
    return QDir::cleanPath(
        info.dir().filePath(info.completeBaseName() + QStringLiteral("-key.csv")));
}

std::uint64_t RandomSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::string WorkDone(const QString& sessionPath, bool& readable) {
    std::uint64_t size = 0;
    const SessionSummary summary = ReadSessionSummary(sessionPath, "", size, readable);
    if (!readable || !HoldsWork(summary))
        return {};
    int stocks = 0, solutions = 0, spectra = 0;
    for (const MaterialProgress& p : summary.materials) {
        stocks += p.stock ? 1 : 0;
        solutions += p.solutions;
        spectra += p.spectra;
    }
    return Counted(stocks, "stock solution", "stock solutions") + ", " +
           Counted(solutions, "solution", "solutions") + ", " +
           Counted(spectra, "spectrum", "spectra");
}

ClassPlan PlanClass(const CreateOptions& options) {
    ClassPlan plan;
    const auto say = [&plan](std::optional<int> line, const QString& text) {
        plan.notices.push_back({line, text.toStdString()});
    };
    QString error;
    const std::optional<QByteArray> text = ReadFileBytes(options.roster, error);
    if (!text) {
        say(std::nullopt, QStringLiteral("cannot read %1: %2").arg(options.roster, error));
        return plan;
    }
    Roster roster =
        ReadRoster(std::string_view(text->constData(), static_cast<std::size_t>(text->size())));
    // Said once, before any problem of the rows: a column that was meant to count (a
    // misspelt "ama1") shows up here.
    if (!roster.ignoredColumns.empty())
        plan.notices.push_back({roster.headerLine, IgnoredColumnsNote(roster.ignoredColumns)});
    for (RosterRow& row : roster.rows)
        row.reference = UpperCaseUtf8(row.reference);
    WarnIfRosterIsOpen(options.roster, roster.rows, plan);
    SessionDraws draws(options.seed);
    RosterPlan rosterPlan = PlanSessions(roster.rows, draws);
    for (const LineProblem& note : rosterPlan.notes)
        plan.notices.push_back({note.line, note.reason});
    plan.problems = std::move(roster.problems);
    plan.problems.insert(plan.problems.end(), rosterPlan.problems.begin(),
                         rosterPlan.problems.end());

    const bool anyAccount = std::any_of(roster.rows.begin(), roster.rows.end(),
                                        [](const RosterRow& row) { return !row.account.empty(); });
    const bool eachHasOne = SessionsFolderPattern().has_value();
    plan.perAccount = anyAccount && eachHasOne;
    if (anyAccount && !plan.perAccount)
        say(std::nullopt, QStringLiteral("note: the account column is not used: the sessions "
                                         "folder setting does not give each account a folder "
                                         "(%u)."));
    // Without an account column the rows go into this account's own folder, but the
    // secrets must still stay out of every student's.
    std::optional<QString> shared;
    if (!plan.perAccount && !(shared = FindSessionsFolderPath(error))) {
        say(std::nullopt, error);
        return plan;
    }
    const std::optional<QString> students = eachHasOne ? FindStudentsFolder(error) : shared;
    if (!students) {
        say(std::nullopt, error);
        return plan;
    }
    plan.sessionsFolder = plan.perAccount ? *students : *shared;
    std::map<int, const RosterRow*> rowAt;
    for (const RosterRow& row : roster.rows)
        rowAt[row.line] = &row;

    for (PlannedSession& planned : rosterPlan.sessions) {
        SessionTarget target{
            std::move(planned), std::nullopt, shared.value_or(QString()), {}, {}, false};
        const int line = target.planned.line;
        const auto problem = [&](std::string reason) {
            plan.problems.push_back({line, std::move(reason)});
        };
        if (plan.perAccount) {
            if (std::optional<std::string> p = PlaceInAccountFolder(*rowAt[line], target)) {
                problem(*p);
                continue;
            }
        }
        const std::optional<QString> path = SessionFilePathIn(
            target.folder, CutToSessionText(target.planned.texts.reference), ".qvs");
        if (!path) {
            problem("the reference cannot name a file");
            continue;
        }
        target.sessionPath = *path;
        bool keep = false;
        if (std::optional<std::string> p = CheckExisting(options, target, keep)) {
            problem(*p);
            continue;
        }
        if (keep) {
            ++plan.kept;
            plan.keptSessions.push_back(std::move(target));
            continue;
        }
        if (std::optional<std::string> p = CheckTextRecord(options, target))
            problem(*p);
        plan.targets.push_back(std::move(target));
    }
    SortProblems(plan.problems);
    CheckPlaces(options, *students, plan);
    CheckKey(options, plan);
    plan.usable = true;
    return plan;
}

}  // namespace pelmora::admin
