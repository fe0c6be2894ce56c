/*
 * Resizes a node's rectangle to a ratio. `Fit` runs on enabling, in each late update and from
 * `SetRatio` while running; it takes the width that the mode asks for and derives the height from
 * it.
 */
#include "engine/ui/aspect_fitter.h"

#include "engine/scene/wiring.h"
#include "engine/ui/rect_transform.h"

COMPONENT(AspectFitter, Component) {
  FIELD(mode);
  wiring.Property("ratio", &AspectFitter::Ratio, &AspectFitter::SetRatio);
  wiring.Shorthand("ratio");
}

void AspectFitter::SetRatio(float ratio) {
  // Keeps `ratio_` finite and above 0, as `Fit` divides by it.
  if (std::isfinite(ratio) && ratio > 0) ratio_ = ratio;
  if (IsRunning()) Fit();
}

void AspectFitter::Fit() {
  RectTransform& rect = *RectOf(GetNode());
  const Rect parent = rect.ParentRect();
  const float width = FittedWidth(rect.Size(), parent.Size());
  const Vec2 size(width, width / ratio_);
  // A rectangle that already fits is left alone, so it is not set again every frame.
  if (glm::distance(size, rect.Size()) < 0.01f) return;
  rect.SetSize(size);
  if (mode == AspectMode::FitInParent || mode == AspectMode::CoverParent) rect.CenterOn(parent.Center());
}

float AspectFitter::FittedWidth(Vec2 own, Vec2 parent) const {
  switch (mode) {
    case AspectMode::FitInParent:
      // In a parent of 200 by 100 with ratio 1, this gives a width of 100, and `CoverParent` gives
      // 200.
      return std::min(parent.x, parent.y * ratio_);
    case AspectMode::CoverParent:
      return std::max(parent.x, parent.y * ratio_);
    case AspectMode::KeepWidth:
      return own.x;
    case AspectMode::KeepHeight:
      return own.y * ratio_;
  }
}

void Read(const Data& data, AspectMode& mode) {
  ReadEnum(data, mode,
           {{"FitInParent", AspectMode::FitInParent},
            {"CoverParent", AspectMode::CoverParent},
            {"KeepWidth", AspectMode::KeepWidth},
            {"KeepHeight", AspectMode::KeepHeight}});
}
