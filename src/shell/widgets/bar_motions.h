#pragma once

// What the two progress bars share.

#include "engine/tween/tween.h"

class Image;
class Text;

/// Activates the panel and pops it up from nothing.
Tween PopBarIn(NodeRef panel);
/// Shrinks the panel away and deactivates it, then calls back.
void PopBarOut(NodeRef panel, Action onHidden);

/// Writes the fill as a whole percentage, rounded down.
void ShowPercentage(Text& label, const Image& bar);
