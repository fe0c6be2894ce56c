#include "engine/core/heap.h"

#include <malloc.h>

namespace {

bool isKeeping = false;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
  isKeeping = false;
  // Just above the blocks that software OpenGL takes and frees in every frame.
  mallopt(M_MMAP_THRESHOLD, 68 << 10);
  mallopt(M_TRIM_THRESHOLD, 2 << 20);
  mallopt(M_ARENA_MAX, 1);
}

void KeepFreedBlocks() {
  isKeeping = true;
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

void TrimHeap() {
  if (!isKeeping) malloc_trim(0);
}
