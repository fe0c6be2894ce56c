#pragma once

#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

/// A line for developers; printed only when `SetVerboseLog` is on.
void Log(std::string_view line);
/// Something unwelcome that is no fault of the game or its content, such as a full disk.
void LogWarning(std::string_view line);
/// A fault of the game or its content. Fails a test or a play script.
void LogError(std::string_view line);

void SetVerboseLog(bool verbose);

/// Sends every line to `sink` in place of standard error. An empty sink restores standard error.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);
