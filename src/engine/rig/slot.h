#pragma once

#include <optional>
#include <string_view>

#include "engine/rig/tint_group.h"

struct Data;

/// Shows one of its node's children, the displays, or none. While it is disabled, clips leave its node alone.
class Slot : public TintGroup {
 public:
  static constexpr int kNone = -1;

  /// If positive, only so many of the first children are displays. The others, such as the target of a tool,
  /// are tinted but never shown or hidden.
  int displays = 0;

  int DisplayIndex() const { return index_; }
  /// Activates that child and deactivates the others; any negative index shows none. The index already set
  /// changes nothing, whatever has been done to the children since. One that is too high throws `GameError`.
  void SetDisplayIndex(int index);
  int DisplayCount() const { return displays > 0 ? displays : GetNode()->ChildCount(); }
  /// The child shown, or none.
  NodeRef Display() const;
  std::optional<int> FindDisplay(std::string_view name) const;
  /// The index that a file means by a child's name, a number or `none`.
  int ReadDisplay(const Data& data) const;
  /// For loading: the display to show once the slot is created.
  void StartWith(const Data& display) { index_ = ReadDisplay(display); }

 private:
  void OnCreate() override;
  void ShowOnlyDisplay();

  int index_ = 0;
};
