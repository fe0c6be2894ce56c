#pragma once

#include <memory>

class Timeline;

/// Owns and runs all tweens. Game code uses tween.h.
namespace Tweener {

/// One added during `Update` first runs in the next.
void Add(std::shared_ptr<Timeline> timeline);
/// One frame, in the order of creation.
void Update();
void Reset();

}  // namespace Tweener
