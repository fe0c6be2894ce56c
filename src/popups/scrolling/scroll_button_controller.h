#pragma once

#include "engine/ui/scroll_view.h"

/// Makes the button on its node an arrow that moves a scroll view by a tenth of its range.
class ScrollButtonController : public Component {
 public:
  /// Left and top lower the normalized position; right and down raise it.
  enum class Direction { LeftBtn, RightBtn, TopBtn, DownBtn };

  Ref<ScrollView> scrollRect;
  Direction direction = Direction::LeftBtn;

  void OnClickBtn();

 private:
  void OnStart() override;
};

void Read(const Data& data, ScrollButtonController::Direction& direction);
