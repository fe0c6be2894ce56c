/*
 * Multiplies a colour into everything tintable on a node and below it. Each part's own colour is
 * remembered beside the tinted one, so the group can change colour again and again without the
 * tints piling up.
 */
#include "engine/rig/tint_group.h"

#include "engine/scene/wiring.h"

void TintGroup::SetColor(Color color) {
  // Before creation the colour is only stored, and `OnCreate` applies it.
  if (std::exchange(color_, color) != color && isCreated_) TintBranch(*GetNode());
}

void TintGroup::OnCreate() {
  isCreated_ = true;
  if (color_ != kWhite) TintBranch(*GetNode());
}

void TintGroup::TintBranch(const Node& node) {
  const auto inner = node.Get<TintGroup>();
  // A group further down is tinted as one part and passes the colour on itself. Going on into its
  // branch would tint those parts twice.
  if (inner && inner->GetNode() != GetNode()) return Tint(inner.As<Tintable>());
  for (Ref<Tintable> tintable : node.GetAll<Tintable>()) {
    if (!tintable.As<TintGroup>()) Tint(tintable);
  }
  for (NodeRef child : node.Children()) TintBranch(*child);
}

void TintGroup::Tint(Ref<Tintable> tintable) {
  const Color present = tintable->GetColor();
  auto part = std::ranges::find(parts_, tintable, &Part::tintable);
  if (part == parts_.end()) part = parts_.insert(part, {tintable, present, present});
  // Whatever somebody else has set since is the part's own colour from now on.
  if (present != part->tinted) part->own = present;
  // An own colour of 0.8 under a group's 0.5 shows as 0.4. If somebody then sets 0.6, that becomes
  // the own colour and shows as 0.3 at the next tinting.
  part->tinted = part->own * color_;
  tintable->SetColor(part->tinted);
}

COMPONENT(TintGroup, Component) { wiring.Property("color", &TintGroup::GetColor, &TintGroup::SetColor); }
