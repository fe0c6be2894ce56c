#pragma once

#include <string>

/// Shows the words at the top edge for about two seconds of real time, in place of any earlier notice. It
/// takes no touches and outlives a change of scene.
void ShowNotice(const std::string& words);
