#pragma once

class BaseGameViewController;

/// The meals' big particles "par1" to "par6", in turn, at the middle of the screen, with a random
/// chime unless `opensound` is false. `played` counts those played so far.
void PlayNextBigParticle(BaseGameViewController& view, int& played, bool opensound = true);
