#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tintable.h"

/// Fades, locks or lets touches through all the UI of its node and below. Of a colour it takes only the
/// alpha.
class AlphaGroup : public Component, public Tintable {
 public:
  float alpha = 1;
  bool interactable = true;
  bool catchesTouches = true;

  Color GetColor() const override { return kWhite.WithAlpha(alpha); }
  void SetColor(Color color) override { alpha = color.a; }
};

/// What enabled alpha groups do to the UI within them.
struct GroupEffect {
  float alpha = 1;
  bool interactable = true;
  bool catchesTouches = true;

  /// Of the group on this node alone.
  static GroupEffect On(NodeRef node);
  /// Of the groups on this node, which may be none, and on its ancestors.
  static GroupEffect Around(NodeRef node);
};
