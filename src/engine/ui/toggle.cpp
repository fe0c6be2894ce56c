/*
 * Switches toggles and keeps their groups in step. `SetOn` applies the group's rules, `Change`
 * reports a real change, and `SetOnQuietly` stores the state and shows the mark.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/wiring.h"

COMPONENT(ToggleGroup, Component) {
  FIELD(allowSwitchOff);
  METHOD(SwitchAllOff);
}

COMPONENT(Toggle, Control) {
  wiring.Property("isOn", &Toggle::IsOn, &Toggle::SetOnQuietly);
  FIELD(mark, onValueChanged);
  METHOD(SetOn);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  auto toggles = GetNode()->GetAllInChildren<Toggle>(true);
  // The search also finds toggles whose nearest group is a nested one.
  std::erase_if(toggles, [this](Ref<Toggle> toggle) { return toggle->Group().Pointer() != this; });
  return toggles;
}

void ToggleGroup::SwitchAllOff() {
  for (Ref<Toggle> toggle : Toggles()) toggle->Change(false);
}

void Toggle::SetOn(bool isOn) {
  if (isOn == isOn_) return;
  if (const auto group = Group(); group && group->IsEnabled()) {
    if (!isOn && !group->allowSwitchOff) return;
    // This toggle is still off here, so the sweep passes over it.
    if (isOn) group->SwitchAllOff();
  }
  Change(isOn);
}

void Toggle::SetOnQuietly(bool isOn) {
  isOn_ = isOn;
  // On an inactive node only the state is stored; `OnEnable` brings the mark into line.
  if (mark && GetNode()->IsActive()) mark->SetActive(isOn);
}

void Toggle::Change(bool isOn) {
  if (isOn == isOn_) return;
  SetOnQuietly(isOn);
  onValueChanged(isOn);
}
