#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"

class Texture;
class RenderTexture;

namespace GameUtils::ListExtensions {

template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count - 1; ++i)
    std::iter_swap(list.begin() + i, list.begin() + Random().Range(i, count));
}

}  // namespace GameUtils::ListExtensions

namespace GameUtils::StringExtensions {

/// The text before the first separator, and the text after the last. Both are empty when that separator is
/// missing or begins the text.
std::string FormerPart(std::string_view str, std::string_view separator, bool includeSeparator = false);
std::string LatterPart(std::string_view str, std::string_view separator, bool includeSeparator = false);

std::string FirstCharToUpper(std::string input);
std::string FirstCharToLower(std::string input);

}  // namespace GameUtils::StringExtensions

namespace GameUtils::Texture2DExtensions {

/// A copy that later drawing does not change.
std::shared_ptr<Texture> ToTexture2D(const RenderTexture& source);

}  // namespace GameUtils::Texture2DExtensions

/// Each sets one coordinate, and gives the node back.
namespace GameUtils::TransformExtensions {

NodeRef SetPositionX(NodeRef node, float x);
NodeRef SetPositionY(NodeRef node, float y);
NodeRef SetPositionZ(NodeRef node, float z);
NodeRef SetLocalPositionX(NodeRef node, float x);
NodeRef SetLocalPositionY(NodeRef node, float y);
NodeRef SetLocalPositionZ(NodeRef node, float z);

}  // namespace GameUtils::TransformExtensions

namespace GameUtils::Util {

/// Waits `dt` seconds of game time, then calls back.
Routine DelayCall(float dt, Action callBack);

// Tracing that is switched off: these write nothing.
inline void Log(std::string_view /*message*/) {}
inline void LogColor(std::string_view /*message*/, std::string_view /*colorText*/) {}
inline void LogColor(std::string_view /*message*/, Color) {}
inline void LogError(std::string_view /*message*/) {}

}  // namespace GameUtils::Util
