#pragma once

#include <optional>
#include <vector>

#include "engine/core/data.h"
#include "engine/scene/component.h"

/// Where a rectangle is fastened in its parent's, as shares from the bottom left. Along an axis on which
/// `min` and `max` differ, it stretches with the parent.
struct Anchors {
  Vec2 min{0.5f}, max{0.5f};
};

inline constexpr Anchors kStretch{Vec2(0), Vec2(1)};

/// A name such as "top-left" or "stretch", a point `[x, y]`, or `[minX, minY, maxX, maxY]`.
void Read(const Data& data, Anchors& anchors);

/// The rectangle of a UI node, in canvas units around the node's origin. "Rect" in scenes.
///
/// It keeps no position: the node's local position is the truth, so the node is moved, tweened and reparented
/// like any other. Until it is given a size it has the natural shape of the node's picture, text or layout.
/// Until it is given anchors it hangs from its parent's origin. A parent with no rectangle counts as one the
/// size of the screen.
class RectTransform : public Component {
 public:
  Rect LocalRect() const;
  /// The upright box around it.
  Rect WorldRect() const;
  bool ContainsWorldPoint(Vec2 point) const;
  /// The parent's rectangle, in the units of this node's local position.
  Rect ParentRect() const;

  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// The size beyond what the anchors span; the size itself unless it stretches.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);

  /// The origin's offset from the anchors. Changing size, pivot or anchors keeps it, here and in the
  /// children.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// Moves the node so that the rectangle's middle, at scale 1, lies on this local position.
  void CenterOn(Vec2 position);

  /// Where the origin lies in the rectangle, as shares from the bottom left.
  Vec2 Pivot() const;
  void SetPivot(Vec2 pivot);

  std::optional<Anchors> GetAnchors() const { return anchors_; }
  void SetAnchors(std::optional<Anchors> anchors);

  /// From the anchors' lower left and upper right corners to the rectangle's.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  void SetOffsets(Vec2 min, Vec2 max);

  /// Told by the component that fills the rectangle.
  void SetNaturalShape(Vec2 size, Vec2 pivot = Vec2(0.5f));
  /// Drops any size and stretch it was given.
  void UseNaturalSize();

 private:
  friend struct RectTransformFields;
  struct Placement {
    RectTransform* rect;
    Vec2 anchoredPosition;
  };

  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  void NotePlacements(std::vector<Placement>& placements);
  template <class Change>
  void Reshape(Change change);

  std::optional<Anchors> anchors_;
  std::optional<Vec2> sizeDelta_;
  std::optional<Vec2> pivot_;
  std::optional<Vec2> naturalSize_;
  Vec2 naturalPivot_{0.5f};
};

/// The node's rectangle, added if it has none yet.
Ref<RectTransform> RectOf(NodeRef node);

/// A scene may name any node as a rectangle.
void Read(const Data& data, Ref<RectTransform>& rect);
