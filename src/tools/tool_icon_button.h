#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"

class Toggle;

/// An icon of a bar.
class ToolIconButton : public Component, public PointerClickHandler {
 public:
  /// At every click or, when the node has a toggle, whenever that turns on.
  Event<> onClickEvent;

  void OnPointerClick(PointerEvent& event) override;

 private:
  void OnStart() override;
  void OnToggleChange(bool flag);

  Ref<Toggle> m_tg;
};
