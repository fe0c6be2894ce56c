#pragma once

#include "engine/core/data.h"
#include "engine/scene/component.h"

enum class AspectMode { FitInParent, CoverParent, KeepWidth, KeepHeight };

void Read(const Data& data, AspectMode& mode);

/// Keeps the node's rectangle at a ratio of width to height. The two parent modes also centre it on the
/// parent.
class AspectFitter : public Component {
 public:
  AspectMode mode = AspectMode::FitInParent;

  float Ratio() const { return ratio_; }
  /// Takes effect at once. A ratio that is not a positive number is ignored.
  void SetRatio(float ratio);

 protected:
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  void Fit();
  float FittedWidth(Vec2 own, Vec2 parent) const;

  float ratio_ = 1;
};
