/*
 * Draws the next thing to touch at random, with weights that fall as the touches in `touched_` add
 * up. A choice is recorded there, so each draw shapes the later ones.
 */
#include "playtest/curiosity.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/input/pressable.h"
#include "engine/ui/pointer_routing.h"
#include "engine/ui/rect_transform.h"

namespace {

// The appeal of something new is 1.
constexpr float kAppealOfNothing = 0.03f;
constexpr float kLeastAppealOfButton = 0.005f;
constexpr float kLeastAppealOfToy = 0.2f;

size_t PickByWeight(std::vector<float> weights, RandomStream& random) {
  std::partial_sum(weights.begin(), weights.end(), weights.begin());
  // Weights 1, 0.25 and 0.03 add up to 1, 1.25 and 1.28. A draw of 0.9 becomes 1.152 and picks
  // index 1.
  return std::ranges::lower_bound(weights, random.Value() * weights.back()) - weights.begin();
}

}  // namespace

bool IsButton(NodeRef node) {
  return node->Get<RectTransform>() && RunningHandlers<DragHandler>(node).empty();
}

bool IsToy(NodeRef node) { return node->Get<Pressable>() && !IsButton(node); }

std::optional<Touchable> Curiosity::Choose(const std::vector<Touchable>& all, RandomStream& random) {
  std::erase_if(touched_,
                [](NodeRef node) { return !node || (!node->IsActive() && node->Get<RectTransform>()); });
  std::vector<float> appeals;
  for (const Touchable& thing : all) appeals.push_back(Appeal(thing.node, all));
  // Goes last, so that its index is `all.size()`. It also keeps the weights from being empty when
  // there is nothing to touch.
  appeals.push_back(kAppealOfNothing);
  const size_t choice = PickByWeight(appeals, random);
  if (choice == all.size()) return std::nullopt;
  touched_.push_back(all[choice].node);
  return all[choice];
}

float Curiosity::Appeal(NodeRef node, const std::vector<Touchable>& all) const {
  // After 0, 1 and 2 touches this is 1, 0.25 and about 0.11.
  const float freshness = std::pow(1.0f + std::ranges::count(touched_, node), -2.0f);
  if (IsToy(node)) return std::max(freshness, kLeastAppealOfToy);
  const auto isInRow = [&](const Touchable& other) { return other.node->Parent() == node->Parent(); };
  // Four fresh buttons under one parent weigh 0.25 each.
  return std::max(freshness, kLeastAppealOfButton) / std::ranges::count_if(all, isInRow);
}
