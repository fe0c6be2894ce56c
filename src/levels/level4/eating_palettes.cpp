/*
 * Eats the two palettes through one shared path, with the differences held in a Palette row.
 * EatPalette takes the item from the child, counts the bite and picks the routine: the top first,
 * then three stamped bites, or the top alone when its flag is set. The routines fly the palette to
 * the mouth, wear away its picture and bring it back, and they free it when another bite may
 * follow. They keep the row by reference across their waits, so it must outlive them; the two rows
 * used here are namespace constants.
 */
#include "engine/tween/tweens.h"
#include "level_framework/cross_level_state.h"
#include "levels/common/bite_stamp.h"
#include "levels/level4/eating_tables.h"
#include "painting/render_texture_painter.h"

namespace Level4 {

using State = CrossLevelState;

void Eating::Sweep(const char* top, float seconds) {
  const NodeRef paper = view->Get("paper_1p", true);
  // The paper goes back to its start only after it is hidden, so the return is not seen and the
  // next sweep begins from the same place.
  MoveLocal(paper, view->Get("paper_1ppos1")->Position(), seconds).OnComplete(Bind([this, paper] {
    paper->SetActive(false);
    MoveLocal(paper, view->Get("paper_1ppos0")->Position(), 0.1f);
  }));
  Scale(view->Get(top), 0, seconds);
}

void Eating::IntoMouth(const char* picture, NodeRef mouth, float seconds) {
  const NodeRef shown = view->Get(picture);
  const NodeRef holder = shown->Parent();
  const Vec3 was = holder->LocalPosition();
  // The parent is moved, by the gap between picture and mouth, which leaves the picture's own
  // local position alone. With the picture at x = 2 and the mouth at x = 0.5, the parent shifts by
  // -1.5; its depth is kept.
  const Vec3 by = mouth->Position() - shown->Position();
  Move(holder, holder->Position() + Vec3(by.x, by.y, 0), seconds).OnComplete(Bind([holder, was] {
    holder->SetLocalPosition(was);
  }));
}

void Eating::MoveEatLv1box1(NodeRef, NodeRef g2) { EatPalette(kEyePalette, g2); }
void Eating::Movelv3eatbox1(NodeRef, NodeRef g2) { EatPalette(kBlushPalette, g2); }

void Eating::EatPalette(const Palette& palette, NodeRef mouth) {
  Take(palette.node);
  ChewSaying(EaterOf(palette.set), palette.firstClip, palette.chewVoice, 0.85f, palette.secondClip);
  const int n = ++(this->*palette.counter);
  // The exchange reads and clears the flag in one step, so the bite after this one goes by the
  // count again. The flag wins whatever n is, and EatTopAlone later sets the count back to 0.
  if (std::exchange(this->*palette.topOnly, false)) {
    StartRoutine(EatTopAlone(palette, mouth));
  } else if (n == 1) {
    StartRoutine(EatTop(palette, mouth));
  } else if (n >= 2 && n <= 4) {
    StartRoutine(BiteIntoPalette(palette, mouth, n));
  }
}

Routine Eating::BiteIntoPalette(const Palette& palette, NodeRef mouth, int n) {
  // Bites 2, 3 and 4 use entries 0, 1 and 2 of the row's arrays, because bite 1 took the top.
  const int k = n - 2;
  const int shapeIndex = palette.set == Set::EyeShadow ? State::Lv1ColorIndex : State::Lv3PlateIndex;
  const BitePoints points =
      palette.set == Set::EyeShadow ? EyeShadowBites(shapeIndex) : BlushBites(shapeIndex);
  const NodeRef node = view->Get(palette.node);
  if (palette.launch[k]) view->VoSound(palette.launch[k]);
  if (k == 1) PlayEatAward();
  view->VoSound("eat_fondant");
  co_await ToMouth(node, mouth, palette.offsets[k]);
  view->Get<Particles>(palette.particles[k])->Play();
  const Ref<RenderTexturePainter> painter = this->*palette.painter;
  // The scale must be set before the stamp that uses it; 0 keeps the one the painter has.
  if (points.brush[k] > 0) painter->brushScale = points.brush[k];
  StampBite(*painter, view->Get(points.points[k].data()));
  co_await Seconds(0.15f);
  // The last bite has a resting place of its own. Earlier ones use the marker if the row names
  // one, and the fixed place if not.
  const Vec3 rest = n == 4                ? palette.rest.last
                    : palette.rest.marker ? view->Get(palette.rest.marker)->Position()
                                          : palette.rest.at;
  co_await JumpLocal(node, rest, 1, 1, 0.15f);
  // After n = 2 or 3 the child can drag the palette again; after n = 4 it stays taken and EndItem
  // carries on.
  if (n < 4) co_return Free(palette.node);
  if (palette.lastBrush > 0) painter->brushScale = palette.lastBrush;
  EndItem(palette.node, palette.set, 1.5f, palette.next, palette.eatOver, &(this->*palette.counter),
          palette.counterAfter);
}

Tween Eating::Lift(const Palette& palette, NodeRef mouth, Vec2 offset) {
  const NodeRef node = view->Get(palette.node);
  Scale(node, 0.8f, 0.1f);
  RotateLocal(node, 15, 0.1f);
  // Only the hop is returned, so a caller that awaits it doesn't wait for the shrink and tilt by
  // themselves. Callers must undo both.
  return ToMouth(node, mouth, offset);
}

Routine Eating::SweepTop(const Palette& palette, NodeRef mouth) {
  Sweep(palette.top, palette.topSeconds);
  IntoMouth(palette.top, mouth, palette.topSeconds);
  // Both tweens were started together and last as long as this wait, so the top is gone when the
  // routine resumes.
  co_await Seconds(palette.topSeconds);
}

// The first bite takes the top, and the palette comes back for the rest.
Routine Eating::EatTop(const Palette& palette, NodeRef mouth) {
  const NodeRef node = view->Get(palette.node);
  const bool eye = palette.set == Set::EyeShadow;
  if (palette.topSound) view->VoSound(palette.topSound);
  if (eye) view->VoSound("eat_cream");
  co_await Lift(palette, mouth, palette.topOffset);
  view->Get<Particles>(palette.topParticle)->Play();
  if (palette.topVoice) view->PlayVoName(palette.topVoice, 0, "Voice");
  co_await SweepTop(palette, mouth);
  RotateLocal(node, 0, 0.1f);
  if (eye) {
    Scale(node, 1, 0.1f);
    JumpLocal(node, view->Get(palette.rest.marker)->Position(), 1, 1, 0.1f);
  } else {
    // The blush palette lands before its sound and growth, while the eye palette jumps and grows
    // at once.
    co_await JumpLocal(node, palette.rest.at, 1, 1, 0.2f);
    view->VoSound("eat8");
    Scale(node, 1, 0.1f);
  }
  co_await Seconds(1.5f);
  view->PlayBigParticle();
  Free(palette.node);
}

// Only the top is eaten again: the palette leaves with it, and the choice comes back.
Routine Eating::EatTopAlone(const Palette& palette, NodeRef mouth) {
  const NodeRef node = view->Get(palette.node);
  const bool eye = palette.set == Set::EyeShadow;
  view->VoSound(palette.aloneSound);
  if (eye) view->VoSound("eat_cream");
  co_await Lift(palette, mouth, Vec2(1.8f, 1.8f));
  if (!eye) PlayEatAward();
  view->Get<Particles>(palette.aloneParticle)->Play();
  co_await SweepTop(palette, mouth);
  if (!eye) StartRoutine(BigParticleIn(1.5f));
  // The shrink ends before the slide below does, 0.3 against 0.4 seconds or 0.1 against 0.2, so
  // the palette has vanished by the time it stops.
  Scale(node, 0, eye ? 0.3f : 0.1f);
  RotateLocal(node, 0, 0.1f);
  co_await MoveLocalX(node, eye ? 8 : 6, eye ? 0.4f : 0.2f);
  if (eye) co_return co_await PutEyePaletteAway(palette, node);
  this->*palette.counter = 0;
  // At scale 0 the palette returns to its place unseen and is then hidden; Again grows it from
  // there.
  co_await JumpLocal(node, Vec3(-0.3f, -1.15f, -0.66f), 1, 1, 0.1f);
  node->SetActive(false);
  co_await Seconds(kChooseAgainDelay);
  ShowBeforNextBtns();
  OpenButtons(palette.set);
}

Routine Eating::PutEyePaletteAway(const Palette& palette, NodeRef node) {
  // Started rather than awaited, so the particle and the returning choice keep their own delays
  // while the palette is put away.
  StartRoutine(BigParticleIn(1));
  StartRoutine(ChooseAgain(palette.set));
  Scale(view->Get(palette.top), 1, 0.1f);
  co_await JumpLocal(node, view->Get(palette.rest.marker)->Position(), 1, 1, 0.1f);
  this->*palette.counter = 0;
  node->SetActive(false);
}

Routine Eating::BigParticleIn(float seconds) {
  co_await Seconds(seconds);
  view->PlayBigParticle();
}

}  // namespace Level4
