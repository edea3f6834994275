// pelmora-admin create-sessions: one session file per roster row, made by the same
// functions as the supervisor screen, and an answer key for the teacher.
#include <QDir>
#include <QFileInfo>
#include <array>
#include <csignal>
#include <iostream>

#include "app/admin/admin_commands.h"
#include "app/admin/class_files.h"
#include "app/admin/class_plan.h"
#include "app/admin/class_writing.h"
#include "app/admin/command_line.h"
#include "app/admin/handouts.h"
#include "app/translations.h"
#include "model/record_text.h"
#include "model/session_creation.h"

// A test build of pelmora-admin defines this to stop the program right after a session
// file is made; the program itself leaves it undefined.
extern "C" void PelmoraAdminSessionMadeForTest() __attribute__((weak));

namespace pelmora::admin {
namespace {

const QString& Name = CreateSessionsName;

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

void PrintNotices(const CreateOptions& options, const std::vector<ClassNotice>& notices) {
    for (const ClassNotice& notice : notices) {
        if (notice.line)
            PrintProblems(options.roster, {{*notice.line, notice.text}});
        else
            std::cerr << "pelmora-admin " << Name.toStdString() << ": " << notice.text << '\n';
    }
}

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void NoteStopSignal(int signal) {
    stopSignal = signal;
}

// While the sessions are written, Ctrl-C, a kill or a closed terminal is noted and
// obeyed between two sessions: the key is then left as it was, never listing values
// that no file holds. A signal that was ignored (nohup) stays ignored.
class StopSignalsNoted {
public:
    StopSignalsNoted() {
        stopSignal = 0;
        struct sigaction noted {};
        noted.sa_handler = NoteStopSignal;
        sigemptyset(&noted.sa_mask);
        noted.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < Signals.size(); ++i) {
            ::sigaction(Signals[i], nullptr, &previous_[i]);
            if (previous_[i].sa_handler != SIG_IGN)
                ::sigaction(Signals[i], &noted, nullptr);
        }
    }
    ~StopSignalsNoted() {
        for (std::size_t i = 0; i < Signals.size(); ++i)
            ::sigaction(Signals[i], &previous_[i], nullptr);
    }
    StopSignalsNoted(const StopSignalsNoted&) = delete;
    StopSignalsNoted& operator=(const StopSignalsNoted&) = delete;

private:
    static constexpr std::array<int, 3> Signals = {SIGINT, SIGTERM, SIGHUP};
    std::array<struct sigaction, 3> previous_{};
};

ClassWritten WriteSessions(const ClassPlan& plan, const CreateOptions& options) {
    const StopSignalsNoted noted;
    ClassWriting writing;
    writing.stop = [] { return stopSignal != 0; };
    writing.written = [](const SessionTarget& target) {
        // Seen at once, also through a pipe: a teacher whose run stops knows how far it
        // got.
        std::cout << WroteSession(target).toStdString() << std::endl;
        if (PelmoraAdminSessionMadeForTest)
            PelmoraAdminSessionMadeForTest();
    };
    return WriteClass(plan, options, writing);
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
    PrintNotices(options, plan.notices);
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
        std::cout << NothingToCreate(options).toStdString() << '\n';
        // A run stopped before its key made some of them: the key gains their rows.
        if (options.add && KeyLacksKeptSessions(plan)) {
            if (const std::optional<QString> error = WriteAnswerKey(plan, options, {})) {
                PrintError(Name, *error);
                return ExitBadInput;
            }
        }
        return ExitDone;
    }
    // The sessions first, the key last and in one step: a run stopped half-way leaves
    // the old key, which never lists values that no file holds.
    const ClassWritten written = WriteSessions(plan, options);
    PrintProblems(options.roster, written.notWritten);
    if (written.stopped) {
        PrintStopped(written, options);
        return ExitBadInput;
    }
    const bool allWritten = written.notWritten.empty();
    if (const std::optional<QString> error = WriteAnswerKey(plan, options, written)) {
        PrintError(Name, *error);
        PrintError(Name, QStringLiteral("the sessions were written; running the command again "
                                        "with --replace writes them and the key anew."));
        return ExitBadInput;
    }
    const std::optional<QString> handoutsError = WriteHandouts(written.written, options);
    if (handoutsError)
        PrintError(Name, *handoutsError);
    std::cout << ClassSummary(plan, written, options).toStdString() << '\n';
    return allWritten && !handoutsError ? ExitDone : ExitBadInput;
}

}  // namespace pelmora::admin
