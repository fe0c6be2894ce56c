/*
 * Runs a program from the test binary's own folder through the shell and collects its output.
 */
#include "support/run_program.h"

#include <sys/wait.h>

#include <cstdio>

ProgramResult RunProgram(const std::string& commandLine, const std::string& environment) {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  FILE* pipe =
      popen(fmt::format("env {} '{}'/{} 2>&1", environment, folder.string(), commandLine).c_str(), "r");
  std::string output;
  // An int keeps EOF apart from a 0xFF byte.
  for (int letter; (letter = std::fgetc(pipe)) != EOF;) output += char(letter);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
