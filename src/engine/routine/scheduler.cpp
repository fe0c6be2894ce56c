/*
 * Keeps started routines as tasks in one shared list and runs each from wait to wait. `Start` runs
 * a new task to its first wait, where `Wait::await_suspend` leaves the wait and the coroutine to
 * resume in `executingTask`; `Resume` later runs the tasks of its phase whose wait is over. A
 * stopped task gives up its coroutine at once, or after its current run, and leaves the list at
 * the end of a `Resume`.
 */
#include "engine/routine/scheduler.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>

#include "engine/core/clock.h"

/// A started routine, with the routines it awaits.
struct Task {
  // `next` must be declared before `root`, because moving the routine into `root` empties its
  // `frame_`.
  Task(Ref<Object> owner, Routine routine) : owner(owner), next(routine.frame_), root(std::move(routine)) {}

  void Run();
  void Stop();

  Ref<Object> owner;
  // The innermost waiting coroutine, which is not the root's while the root awaits another
  // routine.
  std::coroutine_handle<> next;
  std::optional<Routine> root;
  Wait wait;
  std::source_location where;
  bool isExecuting = false;
  bool isStopped = false;
};

namespace {

// Never freed: a routine's scope guards must not run while the statics are being taken down.
std::vector<std::shared_ptr<Task>>& tasks = *new std::vector<std::shared_ptr<Task>>;
Task* executingTask = nullptr;

// A fault in the condition stops the routine, or it would be logged again every frame.
bool IsWaitOver(Task& task) {
  try {
    return task.wait.isOver();
  } catch (const std::exception& error) {
    LogError(error.what());
    task.Stop();
    return false;
  }
}

}  // namespace

void Task::Run() {
  // A running routine may start another, so runs nest and the outer task is put back afterwards.
  Task* const outer = std::exchange(executingTask, this);
  isExecuting = true;
  next.resume();
  isExecuting = false;
  executingTask = outer;
  if (isStopped || root->frame_.done()) Stop();
}

void Task::Stop() {
  isStopped = true;
  // A coroutine must not be destroyed while it executes; `Run` calls again once it has suspended.
  if (isExecuting || !root) return;
  // Emptying `root` before the coroutine dies lets a scope guard in it call `Stop` again without a
  // second destruction.
  const Routine dying = std::move(*root);
  root.reset();
}

void Wait::await_suspend(std::coroutine_handle<> routine, std::source_location where) {
  executingTask->wait = *this;
  executingTask->next = routine;
  executingTask->where = where;
}

void Routine::promise_type::unhandled_exception() {
  Guarded([] { throw; });
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->isStopped;
}

void RoutineHandle::Stop() const {
  if (const auto task = task_.lock()) task->Stop();
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); }, "another routine");
}

RoutineHandle Scheduler::Start(Ref<Object> owner, Routine routine) {
  const auto task = std::make_shared<Task>(owner, std::move(routine));
  tasks.push_back(task);
  task->Run();
  return RoutineHandle(task);
}

void Scheduler::StopOwnedBy(const Object& owner) {
  // Scope guards may start routines here, so the loop uses indices, which survive growth of the
  // list, and a count fixed beforehand.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (tasks[i]->owner.Id() == owner.Id()) tasks[i]->Stop();
  }
}

void Scheduler::Resume(ResumePhase phase) {
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    // The condition may itself have stopped this task, hence the second look at `isStopped`.
    if (!task.isStopped && task.wait.phase == phase && IsWaitOver(task) && !task.isStopped) task.Run();
  }
  std::erase_if(tasks, [](const auto& task) { return task->isStopped; });
}

std::vector<std::string> Scheduler::DescribeRoutines() {
  std::vector<std::string> lines;
  for (const auto& task : tasks) {
    if (task->isStopped) continue;
    const std::string file = std::filesystem::path(task->where.file_name()).filename();
    lines.push_back(fmt::format("{} ({}:{}) is waiting for {}", task->where.function_name(), file,
                                task->where.line(), task->wait.what));
  }
  return lines;
}
