// create-sessions' second step: the answer key, the session files (each under its lock,
// checked once more there), the text records and the handouts.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "app/admin/class_plan.h"

namespace pelmora::admin {

struct ClassWritten {
    std::vector<const SessionTarget*> written;
    std::vector<LineProblem> notWritten;  // refused or failed rows, by line
    bool stopped = false;  // SIGINT, SIGTERM or SIGHUP came: the rows after were left
};

// Who follows the writing: `written` hears of each session as soon as it is made, and
// `stop` is asked before each one whether to leave the rest.
struct ClassWriting {
    std::function<void(const SessionTarget&)> written;
    std::function<bool()> stop;
};

// Writes the session files one after the other, each replaced whole.
ClassWritten WriteClass(const ClassPlan& plan, const CreateOptions& options,
                        const ClassWriting& writing = {});

// "Wrote session REF: PATH", said of each session as it is made.
QString WroteSession(const SessionTarget& target);

// The key, once the sessions are written: in one step, with a row for every session
// made anew and, for the others, the values their files hold. Nothing when written,
// else what went wrong.
std::optional<QString> WriteAnswerKey(const ClassPlan& plan, const CreateOptions& options,
                                      const ClassWritten& outcome);

// --add: a session kept as it is has no row in the key (a run stopped before writing it).
bool KeyLacksKeptSessions(const ClassPlan& plan);

// Nothing when written (or none asked for), else what went wrong.
std::optional<QString> WriteHandouts(const std::vector<const SessionTarget*>& targets,
                                     const CreateOptions& options);

// "Created 3 sessions in FOLDER; answer key in KEY." and what else was done.
QString ClassSummary(const ClassPlan& plan, const ClassWritten& written,
                     const CreateOptions& options);

// When every row has its session already.
QString NothingToCreate(const CreateOptions& options);

}  // namespace pelmora::admin
