/*
 * Starts a program and polls for its end once a frame, so the main loop never blocks on it.
 */
#include "device/outside_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "device/device_loop.h"
#include "engine/core/run_state.h"

namespace {

std::optional<pid_t> Spawn(std::vector<std::string> command) {
  if (IsScriptedRun()) return std::nullopt;
  std::vector<char*> arguments;
  // The pointers lead into the strings of command, which must stay unchanged until the spawn
  // returns.
  for (std::string& word : command) arguments.push_back(word.data());
  // The argument list has to end with a null pointer.
  arguments.push_back(nullptr);
  pid_t process = 0;
  if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
    return std::nullopt;
  return process;
}

Routine Watch(std::optional<pid_t> process, Callback<bool> onEnded) {
  int status = 0;
  pid_t ended = 0;
  while (ended == 0) {
    co_await NextFrame();
    // Zero means still running. A program that never started counts as -1, and so is reported
    // after one frame like any other failure.
    ended = process ? waitpid(*process, &status, WNOHANG) : -1;
  }
  onEnded(ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace

void RunOutsideProgram(std::vector<std::string> command, Callback<bool> onEnded) {
  StartDeviceRoutine(Watch(Spawn(std::move(command)), std::move(onEnded)));
}
