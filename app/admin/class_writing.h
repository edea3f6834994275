// create-sessions' second step: the answer key, the session files (each under its lock,
// checked once more there), the text records and the handouts.
#pragma once

#include <vector>

#include "app/admin/class_plan.h"

namespace pelmora::admin {

struct ClassWritten {
    std::vector<const SessionTarget*> written;
    std::vector<LineProblem> notWritten;  // refused or failed rows, by line
};

// The key lists every planned session; once the sessions are written it is written
// again if any of them was not, so that it lists what the folder holds.
bool WriteAnswerKey(const ClassPlan& plan, const CreateOptions& options,
                    const ClassWritten* outcome = nullptr);

ClassWritten WriteClass(const ClassPlan& plan, const CreateOptions& options);

bool WriteHandouts(const std::vector<const SessionTarget*>& targets, const CreateOptions& options);

}  // namespace pelmora::admin
