// create-sessions in two steps: every row of the roster is checked and given its place
// before anything is written, then the files are written (class_writing.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/admin/account_folders.h"
#include "model/csv.h"
#include "model/roster.h"

namespace pelmora::admin {

inline const QString CreateSessionsName = QStringLiteral("create-sessions");

struct CreateOptions {
    QString roster;
    QString key;
    QString handouts;  // empty: none
    QString language;  // of the handouts: one of ScreenLanguages() (app/translations.h)
    bool textRecords = false;
    bool replace = false;
    bool add = false;
    bool discardWork = false;
    std::uint64_t seed = 0;
};

// ROSTER.csv -> ROSTER-key.csv beside it: the answer key when none is named.
QString DefaultKeyPath(const QString& roster);

// A seed from the system's entropy, for the empty percentages and passwords when no
// seed is given.
std::uint64_t RandomSeed();

// One roster row to write, and where its files go.
struct SessionTarget {
    PlannedSession planned;
    std::optional<Account> account;  // set when the session goes into the account's folder
    QString folder;
    QString sessionPath;
    QString textRecordPath;     // beside the key; empty without --text-records
    bool createFolder = false;  // the account's folder is made first (as root)
};

// What the check says besides the problems that stop the run, in the order it found
// them: the roster's ignored columns and the notes of its rows (by line), a warning
// about who can read the roster, and why the roster or the folder could not be read.
struct ClassNotice {
    std::optional<int> line;  // of the roster; nothing when the notice is about the run
    std::string text;         // UTF-8, as the roster's bytes gave it
};

struct ClassPlan {
    bool usable = false;  // false: the roster or the sessions folder could not be read
    std::vector<ClassNotice> notices;
    std::vector<SessionTarget> targets;
    std::vector<LineProblem> problems;   // sorted by line; any of them: nothing is written
    std::vector<QString> placeProblems;  // of the key or the handouts
    int kept = 0;                        // --add: rows whose session exists, left alone
    // --add: those rows' sessions, whose key rows are taken from their files when the
    // key lacks them (a run stopped before it wrote the key).
    std::vector<SessionTarget> keptSessions;
    // --add: the key's rows as they were, its header first, when it exists.
    std::vector<std::vector<std::string>> keptKey;
    QString sessionsFolder;  // for the summary: the folder, or the accounts' one
    bool perAccount = false;
};

// Reads and checks the roster and finds every row's place; writes nothing and says
// nothing (what it would say is in the plan).
ClassPlan PlanClass(const CreateOptions& options);

// What a session file holds of a student's work, in a few words, or empty when nothing.
std::string WorkDone(const QString& sessionPath, bool& readable);

}  // namespace pelmora::admin
