#pragma once

#include <string_view>

#include "engine/scene/wiring.h"

/// A struct that a scene writes as a map, and whose handles and events follow a clone. It becomes one by a
/// function `EachMember(record, visit)` that calls `visit(name, member)` for all of its members.
template <class T>
concept SceneRecord = requires(T& record) { EachMember(record, [](std::string_view, auto&) {}); };

template <SceneRecord T>
void Read(const Data& data, T& record) {
  for (const Data& written : data.Members()) {
    bool isKnown = false;
    EachMember(record, [&](std::string_view name, auto& member) {
      if (name != written.key) return;
      Read(written, member);
      isKnown = true;
    });
    if (!isKnown) written.Fail("there is no field \"" + written.key + "\"");
  }
}

template <SceneRecord T>
void Retarget(T& record, const CloneMap& clones) {
  EachMember(record, [&](std::string_view, auto& member) { Retarget(member, clones); });
}
