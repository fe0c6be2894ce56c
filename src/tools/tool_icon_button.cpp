#include "tools/tool_icon_button.h"

#include "engine/core/log.h"
#include "engine/scene/wiring.h"
#include "engine/ui/toggle.h"

COMPONENT(ToolIconButton, Component) { FIELD(onClickEvent); }

void ToolIconButton::OnStart() {
  m_tg = Sibling<Toggle>();
  if (!m_tg) return;
  m_tg->onValueChanged.Add(Bind(&ToolIconButton::OnToggleChange));
  m_tg->interactable = true;
}

void ToolIconButton::OnPointerClick(PointerEvent&) {
  Log("Icon clicked: " + GetNode()->name);
  if (!m_tg) onClickEvent();
}

// A toggle reports only real changes, so on means that it was off.
void ToolIconButton::OnToggleChange(bool flag) {
  if (flag) onClickEvent();
}
