// pelmora-admin create-sessions: one session file per roster row, made by the same
// functions as the supervisor screen, and an answer key for the teacher.
#include <QDir>
#include <QFileInfo>
#include <iostream>
#include <random>

#include "app/admin/admin_commands.h"
#include "app/admin/class_files.h"
#include "app/admin/command_line.h"
#include "app/settings/atomic_file.h"
#include "model/roster.h"

namespace pelmora::admin {
namespace {

const QString Name = QStringLiteral("create-sessions");

struct Options {
    QString roster;
    QString key;
    bool textRecords = false;
    bool replace = false;
    std::uint64_t seed = 0;
};

// A seed from the system's entropy when none is given.
std::uint64_t RandomSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// ROSTER.csv -> ROSTER-key.csv beside it.
QString DefaultKeyPath(const QString& roster) {
    const QFileInfo info(roster);
    return QDir::cleanPath(
        info.dir().filePath(info.completeBaseName() + QStringLiteral("-key.csv")));
}

// The key holds every password: it must not land where students read, nor on the roster.
std::optional<QString> KeyPlaceProblem(const QString& key, const Options& options,
                                       const QString& sessionsFolder) {
    const QFileInfo keyInfo(key);
    const QString keyFolder = QFileInfo(keyInfo.absolutePath()).canonicalFilePath();
    if (keyFolder.isEmpty())
        return QStringLiteral("the folder of the answer key %1 does not exist.").arg(key);
    const QString sessions = QFileInfo(sessionsFolder).canonicalFilePath();
    if (keyFolder == sessions || keyFolder.startsWith(sessions + QLatin1Char('/')))
        return QStringLiteral(
                   "the answer key %1 would lie in the sessions folder, where students can read "
                   "it.")
            .arg(key);
    const QString keyPath = QDir(keyFolder).filePath(keyInfo.fileName());
    if (keyPath == QFileInfo(options.roster).canonicalFilePath())
        return QStringLiteral("the answer key %1 would replace the roster.").arg(key);
    if (keyInfo.exists() && !options.replace)
        return QStringLiteral("the answer key %1 exists; --replace replaces it.").arg(key);
    return std::nullopt;
}

void CheckExistingFiles(const std::vector<PlannedSession>& sessions, const Options& options,
                        const QString& folder, std::vector<LineProblem>& problems) {
    if (options.replace)
        return;
    for (const PlannedSession& s : sessions) {
        const std::string reference = CutToSessionText(s.texts.reference);
        for (const char* extension : {".qvs", ".txt"}) {
            if (extension[1] == 't' && !options.textRecords)
                continue;
            const std::optional<QString> path = SessionFilePathIn(folder, reference, extension);
            if (path && QFileInfo::exists(*path))
                problems.push_back({s.line, QStringLiteral("%1 exists; --replace replaces it")
                                                .arg(QDir::toNativeSeparators(*path))
                                                .toStdString()});
        }
    }
}

// Every row planned and checked, nothing written; the problems, sorted by line.
RosterPlan PlanRoster(const Options& options, const QString& folder,
                      std::vector<LineProblem>& problems, bool& readable) {
    QString error;
    const std::optional<QByteArray> text = ReadFileBytes(options.roster, error);
    readable = text.has_value();
    if (!text) {
        PrintError(Name, QStringLiteral("cannot read %1: %2").arg(options.roster, error));
        return {};
    }
    Roster roster =
        ReadRoster(std::string_view(text->constData(), static_cast<std::size_t>(text->size())));
    for (RosterRow& row : roster.rows)
        row.reference = UpperCaseUtf8(row.reference);
    SessionDraws draws(options.seed);
    RosterPlan plan = PlanSessions(roster.rows, draws);
    problems = std::move(roster.problems);
    problems.insert(problems.end(), plan.problems.begin(), plan.problems.end());
    CheckExistingFiles(plan.sessions, options, folder, problems);
    SortProblems(problems);
    return plan;
}

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Writes the key first: a class whose sessions exist but whose passwords were lost
// would have to be made again.
bool WriteKey(const std::vector<PlannedSession>& sessions, const QString& key) {
    std::unique_ptr<TSessionRecord> record = NewSessionRecord();
    std::string text = AnswerKeyHeader() + "\r\n";
    for (const PlannedSession& s : sessions) {
        StoreSessionTexts(*record, s.texts, PELMORA_VERSION);
        text += AnswerKeyLine(*record) + "\r\n";
    }
    if (!WritePrivateFileAtomically(key, Bytes(text))) {
        PrintError(Name, QStringLiteral("cannot write the answer key %1.").arg(key));
        return false;
    }
    return true;
}

// One record serves every row: the texts' step rewrites everything before the work
// fields, and the work fields stay as a new session starts them.
int WriteSessions(const std::vector<PlannedSession>& sessions, const Options& options,
                  const QString& folder) {
    std::unique_ptr<TSessionRecord> record = NewSessionRecord();
    const QByteArray image = QByteArray::fromRawData(reinterpret_cast<const char*>(record.get()),
                                                     static_cast<qsizetype>(SessionRecordSize));
    int written = 0;
    for (const PlannedSession& s : sessions) {
        StoreSessionTexts(*record, s.texts, PELMORA_VERSION);
        const std::string reference = record->SessionReference.str();
        const std::optional<QString> path = SessionFilePathIn(folder, reference, ".qvs");
        bool done = path && WriteFileAtomically(*path, image);
        if (done && options.textRecords) {
            const std::optional<QString> textPath = SessionFilePathIn(folder, reference, ".txt");
            done =
                textPath && WriteFileAtomically(
                                *textPath, Bytes(SessionTextRecord(TextRecordFieldsOf(*record))));
        }
        if (!done) {
            PrintProblems(options.roster,
                          {{s.line,
                            "could not be written; this row and those after it are not "
                            "created"}});
            return written;
        }
        ++written;
    }
    return written;
}

std::optional<int> ReadOptions(const QStringList& arguments, Options& options) {
    QCommandLineParser parser;
    const QCommandLineOption textRecords(QStringLiteral("text-records"),
                                         QStringLiteral("Also write each session's text record."));
    const QCommandLineOption replace(QStringLiteral("replace"),
                                     QStringLiteral("Replace session files and a key that exist."));
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QStringLiteral("Draw the empty percentages and passwords reproducibly from N."),
        QStringLiteral("N"));
    const QCommandLineOption key(
        QStringLiteral("key"),
        QStringLiteral("Write the answer key to KEY.csv (default: ROSTER-key.csv beside the "
                       "roster)."),
        QStringLiteral("KEY.csv"));
    parser.addOptions({textRecords, replace, seed, key});
    parser.addPositionalArgument(QStringLiteral("ROSTER.csv"),
                                 QStringLiteral("The class: reference,password,name and "
                                                "optionally amma1,ace2,amma3,ace3."));
    const CommandSyntax syntax{
        Name,
        QStringLiteral(
            "Creates one session file per row of a roster (CSV, UTF-8, with a header row),\n"
            "checked by the supervisor screen's rules. An empty percentage is drawn from\n"
            "0.10 to 3.00, an empty password is drawn from 8 letters and digits. Nothing is\n"
            "written when any row is bad. The answer key, readable by its owner only, lists\n"
            "every session's reference, name, password and percentages."),
        1, 1};
    if (const auto status = ParseCommandLine(parser, syntax, arguments))
        return status;
    options.roster = parser.positionalArguments().front();
    options.textRecords = parser.isSet(textRecords);
    options.replace = parser.isSet(replace);
    options.key = parser.isSet(key) ? parser.value(key) : DefaultKeyPath(options.roster);
    options.seed = RandomSeed();
    if (parser.isSet(seed)) {
        bool ok = false;
        options.seed = parser.value(seed).toULongLong(&ok);
        if (!ok) {
            PrintError(Name, QStringLiteral("--seed takes a whole number from 0 to "
                                            "18446744073709551615."));
            return ExitUsage;
        }
    }
    return std::nullopt;
}

}  // namespace

int RunCreateSessions(const QStringList& arguments) {
    Options options;
    if (const auto status = ReadOptions(arguments, options))
        return *status;
    const std::optional<QString> folder = SessionsFolderFor(Name);
    if (!folder)
        return ExitBadInput;
    std::vector<LineProblem> problems;
    bool readable = false;
    const RosterPlan plan = PlanRoster(options, *folder, problems, readable);
    if (!readable)
        return ExitBadInput;
    const std::optional<QString> keyProblem = KeyPlaceProblem(options.key, options, *folder);
    if (!problems.empty() || keyProblem) {
        PrintProblems(options.roster, problems);
        if (keyProblem)
            PrintError(Name, *keyProblem);
        PrintError(Name, QStringLiteral("nothing was written."));
        return ExitBadInput;
    }
    if (!WriteKey(plan.sessions, options.key))
        return ExitBadInput;
    const int written = WriteSessions(plan.sessions, options, *folder);
    std::cout << "Created " << written << " session" << (written == 1 ? "" : "s") << " in "
              << QDir::toNativeSeparators(*folder).toStdString() << "; answer key in "
              << options.key.toStdString() << ".\n";
    return written == static_cast<int>(plan.sessions.size()) ? ExitDone : ExitBadInput;
}

}  // namespace pelmora::admin
