#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/tintable.h"
#include "engine/ui/rect_transform.h"

class DrawList;

/// Something that a canvas draws in the node's rectangle, and that the pointer can hit there.
class Graphic : public Component, public Tintable {
 public:
  Color color;
  MaterialPtr material;
  /// Whether it is a target for the pointer, however clear it is.
  bool catchesTouches = true;

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  Ref<RectTransform> GetRect() const;

  /// `tint` is its colour, faded by the alpha groups around it.
  virtual void Draw(DrawList& list, Color tint) const = 0;

  /// Every graphic that is enabled on an active node, in no order.
  static const std::vector<Graphic*>& AllRunning();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  mutable Ref<RectTransform> rect_;
};
