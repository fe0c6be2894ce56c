#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/tintable.h"

/// A colour that multiplies the colours of everything drawn on and below its node, shown or not.
class TintGroup : public Component, public Tintable {
 public:
  Color GetColor() const override { return color_; }
  void SetColor(Color color) override;

 protected:
  void OnCreate() override;

 private:
  struct Part {
    Ref<Tintable> tintable;
    Color own;
    Color tinted;
  };

  void TintBranch(const Node& node);
  void Tint(Ref<Tintable> tintable);

  Color color_;
  bool isCreated_ = false;
  std::vector<Part> parts_;
};
