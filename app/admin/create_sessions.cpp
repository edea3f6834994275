// pelmora-admin create-sessions: one session file per roster row, made by the same
// functions as the supervisor screen, and an answer key for the teacher.
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <iostream>
#include <random>

#include "app/admin/admin_commands.h"
#include "app/admin/class_files.h"
#include "app/admin/class_plan.h"
#include "app/admin/class_writing.h"
#include "app/admin/command_line.h"
#include "app/translations.h"
#include "model/record_text.h"
#include "model/session_creation.h"

namespace pelmora::admin {
namespace {

const QString& Name = CreateSessionsName;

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

std::optional<int> UsageError(const QString& message) {
    PrintError(Name, message);
    return ExitUsage;
}

const QString Description = QStringLiteral(
    "Creates one session file per row of a roster (CSV, UTF-8, with a header row;\n"
    "commas or semicolons; blank rows and unknown columns are skipped), checked by\n"
    "the supervisor screen's rules. An empty percentage is drawn from\n"
    "0.10 to 3.00, an empty password is drawn from 8 letters and digits. Nothing is\n"
    "written when any row is bad. The answer key, readable by its owner only, lists\n"
    "every session's reference, name, password and percentages; text records go\n"
    "beside it. A session open in Pelmora is never replaced. With an account column\n"
    "and %u in the sessions folder setting, each row goes into its account's folder.");

std::optional<int> ReadOptions(const QStringList& arguments, CreateOptions& options) {
    QCommandLineParser parser;
    const QCommandLineOption textRecords(
        QStringLiteral("text-records"),
        QStringLiteral("Also write each session's text record, beside the answer key."));
    const QCommandLineOption add(
        QStringLiteral("add"),
        QStringLiteral("Create only the rows that have no session yet, leave the others as "
                       "they are, and add the new rows to the answer key."));
    const QCommandLineOption replace(
        QStringLiteral("replace"),
        QStringLiteral("Replace session files and a key that exist, unless a session holds "
                       "work."));
    const QCommandLineOption discardWork(
        QStringLiteral("discard-work"),
        QStringLiteral("With --replace: replace sessions that hold a student's work too."));
    const QCommandLineOption handouts(
        QStringLiteral("handouts"),
        QStringLiteral("Write a slip per new session (name, reference, password, how to "
                       "start): a PDF to cut from A4, or CSV for a mail merge."),
        QStringLiteral("FILE.pdf|FILE.csv"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Write the handouts in this language (en, de, fr or es; default: the "
                       "language the screens show, as the settings or the desktop choose it)."),
        QStringLiteral("CODE"));
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QStringLiteral("Draw the empty percentages and passwords reproducibly from N."),
        QStringLiteral("N"));
    const QCommandLineOption key(
        QStringLiteral("key"),
        QStringLiteral("Write the answer key to KEY.csv, or to KEY.xlsx as a workbook whose "
                       "percentages are numbers (default: ROSTER-key.csv beside the roster)."),
        QStringLiteral("KEY.csv|KEY.xlsx"));
    parser.addOptions({textRecords, add, replace, discardWork, handouts, language, seed, key});
    parser.addPositionalArgument(QStringLiteral("ROSTER.csv"),
                                 QStringLiteral("The class: reference,password,name and "
                                                "optionally amma1,ace2,amma3,ace3,account."));
    if (const auto status = ParseCommandLine(parser, {Name, Description, 1, 1}, arguments))
        return status;
    options.roster = parser.positionalArguments().front();
    options.textRecords = parser.isSet(textRecords);
    options.add = parser.isSet(add);
    options.replace = parser.isSet(replace);
    options.discardWork = parser.isSet(discardWork);
    options.handouts = parser.value(handouts);
    options.key = parser.isSet(key) ? parser.value(key) : DefaultKeyPath(options.roster);
    if (options.add && options.replace)
        return UsageError(QStringLiteral("--add and --replace cannot be used together."));
    if (options.discardWork && !options.replace)
        return UsageError(QStringLiteral("--discard-work goes with --replace."));
    if (parser.isSet(handouts) &&
        !options.handouts.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) &&
        !options.handouts.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return UsageError(QStringLiteral("--handouts takes a file name ending in .pdf or .csv."));
    options.language = parser.isSet(language) ? parser.value(language) : ScreensLanguage();
    if (!ScreenLanguages().contains(options.language))
        return UsageError(QStringLiteral("--language takes one of %1.")
                              .arg(ScreenLanguages().join(QStringLiteral(", "))));
    options.seed = RandomSeed();
    if (parser.isSet(seed)) {
        bool ok = false;
        options.seed = parser.value(seed).toULongLong(&ok);
        if (!ok)
            return UsageError(
                QStringLiteral("--seed takes a whole number from 0 to 18446744073709551615."));
    }
    return std::nullopt;
}

std::string Sessions(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " session" : " sessions");
}

void PrintSummary(const ClassPlan& plan, const ClassWritten& written,
                  const CreateOptions& options) {
    const std::string folder = QDir::toNativeSeparators(plan.sessionsFolder).toStdString();
    std::cout << "Created " << Sessions(written.written.size())
              << (plan.perAccount ? " in the accounts' folders in " : " in ") << folder
              << "; answer key in " << options.key.toStdString() << ".";
    if (plan.kept > 0)
        std::cout << " Existing sessions left as they were: " << plan.kept << ".";
    if (!options.handouts.isEmpty() && !written.written.empty())
        std::cout << " Handouts in " << options.handouts.toStdString() << ", in "
                  << QLocale::languageToString(QLocale(options.language).language()).toStdString()
                  << ".";
    std::cout << '\n';
}

void PrintStopped(const ClassWritten& written, const CreateOptions& options) {
    std::string made;
    for (const SessionTarget* target : written.written)
        made += (made.empty() ? "" : ", ") +
                PrintableUtf8FromRecordString(CutToSessionText(target->planned.texts.reference));
    const bool again = options.add || options.replace;
    PrintError(Name,
               QStringLiteral("stopped by a signal. %1 The answer key %2 was not written and is "
                              "as it was; running the command again%3 finishes the job.")
                   .arg(made.empty() ? QStringLiteral("No session was made anew.")
                                     : QStringLiteral("Made anew: %1.")
                                           .arg(QString::fromStdString(made)),
                        options.key,
                        again ? QString() : QStringLiteral(" with --replace")));
}

}  // namespace

int RunCreateSessions(const QStringList& arguments) {
    CreateOptions options;
    if (const auto status = ReadOptions(arguments, options))
        return *status;
    const ClassPlan plan = PlanClass(options);
    if (!plan.usable)
        return ExitBadInput;
    if (!plan.problems.empty() || !plan.placeProblems.empty()) {
        PrintProblems(options.roster, plan.problems);
        for (const QString& problem : plan.placeProblems)
            PrintError(Name, problem);
        PrintError(Name, QStringLiteral("nothing was written."));
        return ExitBadInput;
    }
    if (plan.targets.empty()) {
        std::cout << "Nothing to create: every row of " << options.roster.toStdString()
                  << " has a session already.\n";
        // A run stopped before its key made some of them: the key gains their rows.
        if (options.add && KeyLacksKeptSessions(plan) && !WriteAnswerKey(plan, options, {}))
            return ExitBadInput;
        return ExitDone;
    }
    // The sessions first, the key last and in one step: a run stopped half-way leaves
    // the old key, which never lists values that no file holds.
    const ClassWritten written = WriteClass(plan, options);
    PrintProblems(options.roster, written.notWritten);
    if (written.stopped) {
        PrintStopped(written, options);
        return ExitBadInput;
    }
    const bool allWritten = written.notWritten.empty();
    if (!WriteAnswerKey(plan, options, written)) {
        PrintError(Name, QStringLiteral("the sessions were written; running the command again "
                                        "with --replace writes them and the key anew."));
        return ExitBadInput;
    }
    const bool handedOut = WriteHandouts(written.written, options);
    PrintSummary(plan, written, options);
    return allWritten && handedOut ? ExitDone : ExitBadInput;
}

}  // namespace pelmora::admin
