#pragma once

#include <optional>
#include <vector>

#include "engine/ui/rect_transform.h"

/// Places the node's active children side by side, without resizing them. A rectangle that was given no size
/// fits itself around them. It acts when enabled, and after that only when the children, their order or a
/// size has changed, so a child may be moved or scaled in between.
class Layout : public Component {
 public:
  Vec2 spacing{0};
  Vec2 padding{0};  ///< On each side.
  /// The room that every child gets, in place of its own size.
  std::optional<Vec2> cell;
  /// Where the children sit in a rectangle that is larger than they need.
  Anchors align;

  /// Catches up with changes now, rather than later in the frame.
  void Refresh();

 protected:
  virtual int ColumnCount(int childCount) const = 0;

  void OnEnable() override { Refresh(); }
  void LateUpdate() override { Refresh(); }

 private:
  struct Item {
    Ref<RectTransform> rect;
    Rect shape;

    bool operator==(const Item&) const = default;
  };

  std::vector<Item> Items() const;
  void Arrange();

  std::vector<Item> items_;
  std::optional<Rect> arrangedIn_;
};

/// Left to right. "Row" in scenes.
class RowLayout : public Layout {
 protected:
  int ColumnCount(int childCount) const override { return childCount; }
};

/// Top to bottom. "Column" in scenes.
class ColumnLayout : public Layout {
 protected:
  int ColumnCount(int) const override { return 1; }
};

/// In reading order. "Grid" in scenes.
class GridLayout : public Layout {
 public:
  int columns = 2;

 protected:
  int ColumnCount(int) const override { return columns; }
};
