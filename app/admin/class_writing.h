// create-sessions' second step: the answer key, the session files (each under its lock,
// checked once more there), the text records and the handouts.
#pragma once

#include <vector>

#include "app/admin/class_plan.h"

namespace pelmora::admin {

struct ClassWritten {
    std::vector<const SessionTarget*> written;
    std::vector<LineProblem> notWritten;  // refused or failed rows, by line
    bool stopped = false;  // SIGINT, SIGTERM or SIGHUP came: the rows after were left
};

// Writes the session files one after the other, each replaced whole, and says each one
// on standard output as it is made. A stop signal lets the session being written be
// finished and leaves the rest.
ClassWritten WriteClass(const ClassPlan& plan, const CreateOptions& options);

// The key, once the sessions are written: in one step, with a row for every session
// made anew and, for the others, the values their files hold.
bool WriteAnswerKey(const ClassPlan& plan, const CreateOptions& options,
                    const ClassWritten& outcome);

// --add: a session kept as it is has no row in the key (a run stopped before writing it).
bool KeyLacksKeptSessions(const ClassPlan& plan);

bool WriteHandouts(const std::vector<const SessionTarget*>& targets, const CreateOptions& options);

}  // namespace pelmora::admin
