#pragma once

#include <span>

#include "engine/scene/component.h"

class BaseGameViewController;

/// How a button that has spun out is kept from taps: disabled, or only not interactable, so that it still
/// keeps taps from what lies behind it.
enum class ButtonLock { Disabled, NotInteractable };

/// The eat-again buttons spin in, growing, each with its highlight "<name>_p" shown until they are grown;
/// then they take taps. The callbacks die with `owner`.
void SpinButtonsIn(const Component& owner, BaseGameViewController& view, std::span<const char* const> buttons,
                   ButtonLock lock);
/// The buttons stop taking taps, spin out, shrinking, and hide. With `showsHidden`, a hidden one is shown
/// first and shrinks away too.
void SpinButtonsOut(const Component& owner, BaseGameViewController& view,
                    std::span<const char* const> buttons, ButtonLock lock, bool showsHidden = false);
