#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"

/// Holds the live routines and resumes them in the order in which they were started.
namespace Scheduler {

RoutineHandle Start(Ref<Object> owner, Routine routine);
void StopOwnedBy(const Object& owner);
void Resume(ResumePhase phase);

/// One line for each live routine: where it stands and what it waits for.
std::vector<std::string> DescribeRoutines();

}  // namespace Scheduler
