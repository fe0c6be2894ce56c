#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

/// What happens at the content's edges: nothing, a rubber band, or a hard stop.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

void Read(const Data& data, ScrollMovement& movement);

/// Lets a drag move `content` inside a view. It needs a graphic to be dragged by, and a `ClipMask` to hide
/// the rest. Content that is smaller than the view rests where its pivot says: pivot x 0 at the left, 0.5 in
/// the middle.
class ScrollView : public Component, public DragHandler {
 public:
  /// Its parent is the view: this node, or one below it.
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = false;
  ScrollMovement movement = ScrollMovement::Elastic;
  /// About how many seconds the rubber band takes.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of its speed that a fling keeps after a second.
  float decelerationRate = 0.135f;
  /// In canvas units a second.
  Vec2 velocity{0};
  /// With the normalized position, whenever the view has moved the content.
  Event<Vec2> onValueChanged;

  Ref<RectTransform> ViewRect() const { return RectOf(content->GetNode()->Parent()); }
  bool IsDragging() const { return isDragging_; }

  /// 0 shows the content's left or bottom end, 1 its right or top end.
  Vec2 NormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

  void OnPossibleDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  /// After the first layout, and whenever the size of the view or the content, or the number of its children,
  /// changes.
  virtual void OnLayoutChanged() {}
  /// Each frame after the updates: the rubber band and the inertia.
  virtual void Glide();

  void OnStart() override { WatchLayout(); }
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Measures {
    Vec2 view, content;
    int childCount;

    bool operator==(const Measures&) const = default;
  };

  Vec2 FreeAxes() const { return Vec2(horizontal, vertical); }
  Vec2 InContentSpace(Vec2 pixel) const;
  Rect Travel() const;
  Vec2 Overshoot(Vec2 position) const;
  Vec2 ContentPosition() const { return content->GetNode()->LocalPosition(); }
  void MoveContent(Vec2 position);
  void SetNormalizedPosition(int axis, float position);
  float Coast(int axis, float overshoot);
  void WatchLayout();

  bool isDragging_ = false;
  Vec2 grabOffset_{0};
  Vec2 lastPosition_{0};
  std::optional<Measures> measures_;
};
