/*
 * Puts the level flags and icon choices back to false and 0 in memory, and writes no saved key.
 */
#include "level_framework/cross_level_state.h"

void CrossLevelState::ForgetProgress() {
  for (bool* made : {&isLv1, &isLv2, &isLv3, &isOvenLevel, &isFnishilv4, &isThreeLevel}) *made = false;
  for (int* choice : {&Lv1ColorIndex, &Lv1BrushIndex, &Lv2LipstickIndex, &Lv2CakeIndex, &Lv2LipglazeIndex,
                      &Lv3BrushIndex, &Lv3PlateIndex, &Lv3BlusheIndex}) {
    *choice = 0;
  }
}
