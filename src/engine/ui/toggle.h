#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/ui/control.h"

class Toggle;

/// Of the toggles below it, at most one is on.
class ToggleGroup : public Component {
 public:
  /// Whether the one that is on may be switched off, leaving none.
  bool allowSwitchOff = false;

  /// Inactive ones too, but not those of a group further down.
  std::vector<Ref<Toggle>> Toggles() const;
  /// Leaves none on, whatever `allowSwitchOff` says.
  void SwitchAllOff();
};

/// On or off; a click switches it. It belongs to the nearest group above it, if there is one.
class Toggle : public Control {
 public:
  /// Active while the toggle is on.
  NodeRef mark;
  /// Only on a real change. The toggle that gives way hears first.
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetOn(bool isOn);
  /// Tells nobody and ignores the group.
  void SetOnQuietly(bool isOn);
  Ref<ToggleGroup> Group() const { return GetNode()->GetInParents<ToggleGroup>(); }

 protected:
  void OnEnable() override { SetOnQuietly(isOn_); }
  void OnClicked() override { SetOn(!isOn_); }

 private:
  friend class ToggleGroup;

  void Change(bool isOn);

  bool isOn_ = false;
};
