/*
 * Spins a row of buttons in or out with paired rotate and scale tweens, and switches their taps to
 * match. SpinButtonsIn opens the row once it has grown, while SpinButtonsOut closes it before its
 * first tween starts. Both go through Unlock, so the two calls for one row need the same `lock`:
 * otherwise the second closes a different switch from the one the first opened.
 */
#include "levels/common/spin_buttons.h"

#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "level_framework/base_game_view_controller.h"

namespace {

constexpr float kInSeconds = 0.8f;
constexpr float kOutSeconds = 0.4f;
constexpr float kGrown = 1.15f;

std::string Highlight(const char* button) { return std::string(button) + "_p"; }

void Unlock(BaseGameViewController& view, std::span<const char* const> buttons, ButtonLock lock, bool open) {
  for (const char* name : buttons) {
    const Ref<Button> button = view.Get<Button>(name);
    if (lock == ButtonLock::Disabled) {
      button->SetEnabled(open);
    } else {
      button->interactable = open;
    }
  }
}

}  // namespace

void SpinButtonsIn(const Component& owner, BaseGameViewController& view, std::span<const char* const> buttons,
                   ButtonLock lock) {
  for (const char* button : buttons) view.Get(Highlight(button), true);
  // Each growth lasts kInSeconds, so the tween kept from the last pass ends with the whole row,
  // and the unlocking runs once.
  Tween growth;
  for (const char* name : buttons) {
    const NodeRef button = view.Get(name, true);
    RotateLocal(button, -360, kInSeconds, Turn::Beyond360).Relative();
    growth = Scale(button, kGrown, kInSeconds);
  }
  // The callback runs 0.8 s later and holds `view` by reference and the names through a span,
  // which owns nothing: both must live that long, so a temporary array won't do.
  growth.OnComplete(owner.Bind([&view, buttons, lock] {
    for (const char* button : buttons) view.Get(Highlight(button), false);
    Unlock(view, buttons, lock, true);
  }));
}

void SpinButtonsOut(const Component& owner, BaseGameViewController& view,
                    std::span<const char* const> buttons, ButtonLock lock, bool showsHidden) {
  Unlock(view, buttons, lock, false);
  for (const char* name : buttons) {
    const NodeRef button = showsHidden ? view.Get(name, true) : view.Get(name);
    RotateLocal(button, -360, kOutSeconds, Turn::Beyond360).Relative();
    Scale(button, 0.0f, kOutSeconds).OnComplete(owner.Bind([button] { button->SetActive(false); }));
  }
}
