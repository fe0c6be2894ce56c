#pragma once

#include "engine/scene/component.h"

/// Renames the children of its node: "bead1", "bead2" and so on.
class NameHelper : public Component {
 public:
  std::string namePrefix;
  bool 连续编号 = true;   ///< "Number in sequence": otherwise each gets the bare prefix.
  bool 开始更改 = false;  ///< "Start the change": set it to rename once, at the next update.
  int 从几开始 = 1;       ///< "Start from": the first number.

 private:
  void Update() override;
};
