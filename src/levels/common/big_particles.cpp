/*
 * Advances the caller's counter first, then plays the burst it selects.
 */
#include "levels/common/big_particles.h"

#include "level_framework/base_game_view_controller.h"

namespace {

constexpr int kBigParticles = 6;

}  // namespace

void PlayNextBigParticle(BaseGameViewController& view, int& played, bool opensound) {
  ++played;
  // Counting from 0, the first burst is "par2" and the sixth "par1".
  view.PlayBigParticle(fmt::format("par{}", played % kBigParticles + 1), Vec3(0), opensound);
}
