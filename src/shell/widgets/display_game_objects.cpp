/*
 * Switches the children of a node so that the one at the chosen index is active. Writing
 * `displayIndex` is enough: Update compares it with the index applied last and switches on a
 * difference.
 */
#include "shell/widgets/display_game_objects.h"

#include "engine/scene/wiring.h"

COMPONENT(DisplayGameObjects, Component) {
  FIELD(displayIndex);
  METHOD(ChangeDisplayWithIndex);
}

// Adopts the first active child without switching anything. If none is active, a preset index
// other than 0 is applied by the first update.
void DisplayGameObjects::OnStart() {
  const std::vector<NodeRef> children = GetNode()->Children();
  const auto shown = std::ranges::find_if(children, [](NodeRef child) { return child->IsActiveSelf(); });
  if (shown != children.end()) displayIndex = _displayIndex = shown - children.begin();
}

void DisplayGameObjects::Update() {
  if (displayIndex != _displayIndex) ChangeDisplayWithIndex(displayIndex);
}

void DisplayGameObjects::ChangeDisplayWithIndex(int index) {
  displayIndex = _displayIndex = index;
  for (const NodeRef child : GetNode()->Children()) child->SetActive(child->SiblingIndex() == index);
}
