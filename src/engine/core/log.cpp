/*
 * Passes each line to the sink if one is set, and otherwise prints it to standard error with its
 * prefix.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

namespace {

bool isVerbose = false;
LogSink currentSink;

void Write(LogLevel level, std::string_view prefix, std::string_view line) {
  // A sink gets info lines even when the log is not verbose, and gets the level in place of the
  // prefix.
  if (currentSink) return currentSink(level, line);
  if (level != LogLevel::Info || isVerbose) fmt::print(stderr, "{}{}\n", prefix, line);
}

}  // namespace

void Log(std::string_view line) { Write(LogLevel::Info, "", line); }
void LogWarning(std::string_view line) { Write(LogLevel::Warning, "warning: ", line); }
void LogError(std::string_view line) { Write(LogLevel::Error, "error: ", line); }

void SetVerboseLog(bool verbose) { isVerbose = verbose; }
void SetLogSink(LogSink sink) { currentSink = std::move(sink); }
