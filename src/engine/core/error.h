#pragma once

#include <stdexcept>

#include "engine/core/log.h"

/// A fault of the game or its content, such as using a dead handle.
struct GameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Runs game code. A fault in it is logged and ends that call only.
template <class F>
void Guarded(F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    LogError(error.what());
  }
}
