/*
 * Arranges child rectangles in columns and rows, each as large as its largest child. Refresh
 * compares a new snapshot of the children with the last one and moves nothing if they match. The
 * kinds of layout differ only in their column count.
 */
#include "engine/ui/layout.h"

#include "engine/scene/wiring.h"

namespace {

/// The columns or the rows of a layout, each as wide as its widest child.
class Tracks {
 public:
  explicit Tracks(float spacing) : spacing_(spacing) {}

  void MakeRoom(size_t track, float width) {
    widths_.resize(std::max(widths_.size(), track + 1));
    widths_[track] = std::max(widths_[track], width);
  }
  float Middle(size_t track) const { return Start(track) + widths_[track] / 2; }
  // Start counts a gap after the last track too, so one is taken off: widths 10 and 20 with
  // spacing 5 give 40 - 5 = 35.
  float Length() const { return widths_.empty() ? 0 : Start(widths_.size()) - spacing_; }

 private:
  float Start(size_t track) const {
    return track == 0 ? 0 : Start(track - 1) + widths_[track - 1] + spacing_;
  }

  float spacing_;
  std::vector<float> widths_;
};

}  // namespace

COMPONENT(Layout, Component) {
  FIELD(spacing, padding, cell, align);
  wiring.Shorthand("spacing");
}

COMPONENT(RowLayout, Layout) { wiring.SceneName("Row"); }
COMPONENT(ColumnLayout, Layout) { wiring.SceneName("Column"); }

COMPONENT(GridLayout, Layout) {
  wiring.SceneName("Grid");
  FIELD(columns);
}

void Layout::Refresh() {
  std::vector<Item> items = Items();
  // Positions are not part of the comparison. Before the first arrangement arrangedIn_ is empty,
  // so that one always goes ahead.
  if (items == items_ && arrangedIn_ == RectOf(GetNode())->LocalRect()) return;
  // Inner layouts go first, as they may change their own size. The snapshot is then taken again to
  // get the final sizes.
  for (const Item& item : items) {
    if (const auto inner = item.rect->Sibling<Layout>(); inner && inner->IsEnabled()) inner->Refresh();
  }
  items_ = Items();
  Arrange();
}

std::vector<Layout::Item> Layout::Items() const {
  std::vector<Item> items;
  items.reserve(items_.size());
  for (NodeRef child : GetNode()->Children()) {
    if (!child->IsActiveSelf()) continue;
    // A child still at its old index reuses the known rectangle, which saves a lookup.
    const bool isKnown = items.size() < items_.size() && items_[items.size()].rect &&
                         items_[items.size()].rect->GetNode() == child;
    const Ref<RectTransform> rect = isKnown ? items_[items.size()].rect : RectOf(child);
    items.push_back({rect, rect->LocalRect()});
  }
  return items;
}

void Layout::Arrange() {
  // At least 1, since the divisions below would fail on a grid with 0 columns.
  const size_t perRow = std::max(1, ColumnCount(static_cast<int>(items_.size())));
  Tracks columns(spacing.x), rows(spacing.y);
  for (size_t i = 0; i < items_.size(); ++i) {
    const Vec2 size = cell.value_or(items_[i].shape.Size());
    columns.MakeRoom(i % perRow, size.x);
    rows.MakeRoom(i / perRow, size.y);
  }

  const Vec2 needed = Vec2(columns.Length(), rows.Length()) + 2.0f * padding;
  // Must precede the reading of LocalRect, because a rectangle without a given size changes here.
  RectOf(GetNode())->SetNaturalShape(needed);
  arrangedIn_ = RectOf(GetNode())->LocalRect();
  // Spare room is shared out by the alignment: 300 wide with 100 needed and 0.5 leaves 100 on the
  // left.
  const Vec2 corner = arrangedIn_->min + (arrangedIn_->Size() - needed) * align.min + padding;
  for (size_t i = 0; i < items_.size(); ++i) {
    // Rows count from the top but y points up, hence the subtraction. Heights 10 and 20 with
    // spacing 5 put the middles at 30 and 10.
    items_[i].rect->CenterOn(corner +
                             Vec2(columns.Middle(i % perRow), rows.Length() - rows.Middle(i / perRow)));
  }
}
