/*
 * Renames the children in order, counting on a copy, so the next run begins at the same number.
 */
#include "painting/set_up/name_helper.h"

#include "engine/scene/wiring.h"

COMPONENT(NameHelper, Component) { FIELD(namePrefix, 连续编号, 开始更改, 从几开始); }

void NameHelper::Update() {
  if (!std::exchange(开始更改, false)) return;
  int number = 从几开始;
  for (NodeRef child : GetNode()->Children())
    child->name = namePrefix + (连续编号 ? std::to_string(number++) : "");
  Log("更改完成");
}
