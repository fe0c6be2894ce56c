#pragma once

#include <string>

struct ProgramResult {
  /// -1 if it was killed.
  int exitCode;
  /// Standard output and standard error together.
  std::string output;
};

/// Runs one of the built programs to its end: "playtest --check". `environment` is a list of NAME=VALUE.
ProgramResult RunProgram(const std::string& commandLine, const std::string& environment = "");
