/*
 * Works out a node's rectangle on demand from its anchors, size and pivot, with a natural shape
 * from the content filling in for what was not given. The position is stored only in the node, as
 * a local position, while callers deal in positions relative to the anchors. Changes to the shape
 * therefore go through Reshape, which keeps those relative positions as they were.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/screen.h"
#include "engine/scene/wiring.h"

namespace {

constexpr Anchors PinnedAt(float x, float y) { return {{x, y}, {x, y}}; }

}  // namespace

/// Size and pivot as they were given, so that a clone leaves open what its source left open.
struct RectTransformFields {
  static void Wire(Wiring<RectTransform>& wiring) {
    Given(wiring, "size", &RectTransform::sizeDelta_);
    Given(wiring, "pivot", &RectTransform::pivot_);
  }

  static void Given(Wiring<RectTransform>& wiring, std::string name,
                    std::optional<Vec2> RectTransform::*field);
};

COMPONENT(RectTransform, Component) {
  wiring.SceneName("Rect");
  wiring.Shorthand("anchor");
  wiring.Property("anchor", &RectTransform::GetAnchors, &RectTransform::SetAnchors);
  RectTransformFields::Wire(wiring);
  wiring.Property("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

// A child pinned to the right edge of a centred parent 100 wide, at local x 40, is at -10 from its
// anchor at 50. When the parent grows to 200 the anchor moves to 100, and the child is put at 90.
template <class Change>
void RectTransform::Reshape(Change change) {
  std::vector<Placement> placements;
  NotePlacements(placements);
  change();
  for (const auto& [rect, anchoredPosition] : placements) rect->SetAnchoredPosition(anchoredPosition);
}

void RectTransformFields::Given(Wiring<RectTransform>& wiring, std::string name,
                                std::optional<Vec2> RectTransform::*field) {
  wiring.Property(std::move(name), field, [field](RectTransform& rect, std::optional<Vec2> value) {
    rect.Reshape([&] { rect.*field = value; });
  });
}

void RectTransform::NotePlacements(std::vector<Placement>& placements) {
  placements.push_back({this, AnchoredPosition()});
  for (NodeRef child : GetNode()->Children()) {
    const auto rect = child->Get<RectTransform>();
    // A child without anchors depends on no parent rectangle, so neither it nor anything below it
    // needs restoring.
    if (rect && rect->anchors_) rect->NotePlacements(placements);
  }
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is the node's origin: a size of 100 by 40 with pivot (0.5, 0) runs from (-50, 0) to
  // (50, 40).
  return Rect::FromCorner(-size * Pivot(), size);
}

Rect RectTransform::WorldRect() const { return GetNode()->WorldTransform().Bounds(LocalRect()); }

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
  const Affine& toWorld = GetNode()->WorldTransform();
  // A node scaled to zero has no inverse and contains no point.
  return toWorld.IsInvertible() && LocalRect().Contains(toWorld.Inverse().Point(point));
}

Vec2 RectTransform::Size() const { return AnchorSpan() + SizeDelta(); }
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

Vec2 RectTransform::SizeDelta() const {
  if (sizeDelta_) return *sizeDelta_;
  // With neither a given nor a natural size, a rectangle without anchors is as large as the
  // screen.
  if (!anchors_) return naturalSize_.value_or(kScreenSize);
  const Vec2 isPinned(glm::equal(anchors_->min, anchors_->max));
  // The natural size counts only on pinned axes; a stretched one follows the parent. Stretched in
  // x alone, 80 by 30 becomes (0, 30).
  return naturalSize_.value_or(Vec2(0)) * isPinned;
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  Reshape([&] {
    // Fixed before the size is set, because a given size would otherwise switch the default pivot
    // from the natural one to the centre.
    pivot_ = Pivot();
    sizeDelta_ = delta;
  });
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2(GetNode()->LocalPosition()) - AnchorPoint(); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  // Only x and y are replaced; z stays as it was.
  GetNode()->SetLocalPosition({AnchorPoint() + position, GetNode()->LocalPosition().z});
}

void RectTransform::CenterOn(Vec2 position) {
  // Takes the pivot out of account: a rectangle of 20 by 20 with pivot (0, 0) has its centre at
  // (10, 10), so centring it on (50, 50) puts the node at (40, 40).
  GetNode()->SetLocalPosition({position - LocalRect().Center(), GetNode()->LocalPosition().z});
}

Vec2 RectTransform::Pivot() const { return pivot_.value_or(sizeDelta_ ? Vec2(0.5f) : naturalPivot_); }

void RectTransform::SetPivot(Vec2 pivot) {
  Reshape([&] { pivot_ = pivot; });
}

void RectTransform::SetAnchors(std::optional<Anchors> anchors) {
  Reshape([&] { anchors_ = anchors; });
}

// Distances of the lower and upper corners from their anchors. Stretched over a parent 100 wide,
// 10 and -10 give a delta of -20 and so a width of 80.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + (max - min) * Pivot());
}

void RectTransform::SetNaturalShape(Vec2 size, Vec2 pivot) {
  // Spares the walk through the anchored children when the content reports the same shape again.
  if (naturalSize_ == size && naturalPivot_ == pivot) return;
  Reshape([&] {
    naturalSize_ = size;
    naturalPivot_ = pivot;
  });
}

void RectTransform::UseNaturalSize() {
  Reshape([&] {
    sizeDelta_.reset();
    // Stretched anchors shrink to their midpoint, since a stretched axis would ignore the natural
    // size: 0 to 1 becomes 0.5.
    if (anchors_) anchors_->min = anchors_->max = (anchors_->min + anchors_->max) / 2.0f;
  });
}

Rect RectTransform::ParentRect() const {
  const NodeRef parent = GetNode()->Parent();
  const auto rect = parent ? parent->Get<RectTransform>() : nullptr;
  // Without a rectangle above it, a node is laid out against the screen, centred on the origin.
  return rect ? rect->LocalRect() : Rect::FromCenter(Vec2(0), kScreenSize);
}

Vec2 RectTransform::AnchorSpan() const {
  const bool stretches = anchors_ && anchors_->min != anchors_->max;
  // Anchors from 0.25 to 0.75 in a parent 400 wide span 200.
  return stretches ? ParentRect().Size() * (anchors_->max - anchors_->min) : Vec2(0);
}

Vec2 RectTransform::AnchorPoint() const {
  if (!anchors_) return Vec2(0);
  const Rect parent = ParentRect();
  // Between stretched anchors the pivot picks the point, so 0 to 1 with pivot 0.5 gives the
  // parent's middle. Pinned anchors give the same point for any pivot.
  return parent.min + parent.Size() * glm::mix(anchors_->min, anchors_->max, Pivot());
}

Ref<RectTransform> RectOf(NodeRef node) { return node->GetOrAdd<RectTransform>(); }

void Read(const Data& data, Ref<RectTransform>& rect) {
  const auto node = data.As<NodeRef>();
  rect = node ? RectOf(node) : nullptr;
}

void Read(const Data& data, Anchors& anchors) {
  if (data.IsList()) {
    const auto n = data.As<std::vector<float>>();
    if (n.size() != 2 && n.size() != 4) data.Fail("anchors are [x, y] or [minX, minY, maxX, maxY]");
    // With two numbers both corners read the same pair, which pins the anchors; with four the last
    // two are the upper corner.
    anchors = {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
    return;
  }
  ReadEnum(data, anchors,
           {{"top-left", PinnedAt(0, 1)},
            {"top", PinnedAt(0.5f, 1)},
            {"top-right", PinnedAt(1, 1)},
            {"left", PinnedAt(0, 0.5f)},
            {"center", PinnedAt(0.5f, 0.5f)},
            {"right", PinnedAt(1, 0.5f)},
            {"bottom-left", PinnedAt(0, 0)},
            {"bottom", PinnedAt(0.5f, 0)},
            {"bottom-right", PinnedAt(1, 0)},
            {"stretch", kStretch}});
}
