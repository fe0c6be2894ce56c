#pragma once

// Pictures pass through the heap, and software OpenGL keeps them there, so these two decide what a run costs.

/// Memory in use stays at what is needed, however long the game is played. Left alone, glibc soon stops
/// handing large blocks back to the system, and the gaps between them add up.
void ReturnLargeBlocksWhenFreed();

/// Trades memory for time: touching memory fresh from the system can take as long as decoding into it.
void KeepFreedBlocks();

/// Hands back the gaps between small blocks too, unless freed blocks are being kept. Takes a few
/// milliseconds.
void TrimHeap();
