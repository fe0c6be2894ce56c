#pragma once

#include <string_view>

#include "engine/scene/wiring.h"

/// Reads a map of bindings into a struct of events. `each(visit)` calls `visit(name, event)` for all of them.
template <class Each>
void ReadEventRecord(const Data& data, Each each) {
  for (const Data& member : data.Members()) {
    bool isKnown = false;
    each([&](std::string_view name, auto& event) {
      if (name != member.key) return;
      Read(member, event);
      isKnown = true;
    });
    if (!isKnown) member.Fail("there is no event \"" + member.key + "\"");
  }
}
