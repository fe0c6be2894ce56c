#include "engine/tween/tweens.h"
#include "level_framework/cross_level_state.h"
#include "levels/level4/eating_tables.h"
#include "painting/render_texture_painter.h"

namespace Level4 {

using State = CrossLevelState;

void Eating::Sweep(const char* top, float seconds) {
  const NodeRef paper = view->Get("paper_1p", true);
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
  const Vec3 by = mouth->Position() - shown->Position();
  Move(holder, holder->Position() + Vec3(by.x, by.y, 0), seconds).OnComplete(Bind([holder, was] {
    holder->SetLocalPosition(was);
  }));
}

void Eating::MoveEatLv1box1(NodeRef, NodeRef g2) { EatPalette(kEyePalette, g2); }
void Eating::Movelv3eatbox1(NodeRef, NodeRef g2) { EatPalette(kBlushPalette, g2); }

void Eating::Lift(const Palette& palette, NodeRef mouth, Vec2 offset, Action atMouth) {
  const NodeRef node = view->Get(palette.node);
  Scale(node, 0.8f, 0.1f);
  RotateLocal(node, 15, 0.1f);
  const Vec3 at = mouth->Position() + Vec3(offset, 0);
  Jump(node, Vec3(at.x, at.y, node->Position().z), 1, 1, 0.1f).OnComplete(atMouth);
}

void Eating::EatPalette(const Palette& palette, NodeRef mouth) {
  Take(palette.node);
  const Ref<Rig> eater = EaterOf(palette.set);
  ChewSaying(eater, palette.firstClip, palette.chewVoice, 0.85f, palette.secondClip);
  int& counter = this->*palette.counter;
  ++counter;
  bool& topOnly = this->*palette.topOnly;
  if (topOnly) {
    topOnly = false;
    EatTop(palette, mouth, true);
    return;
  }
  const int n = counter;
  if (n == 1) {
    EatTop(palette, mouth, false);
    return;
  }
  if (n < 2 || n > 4) return;
  const int k = n - 2;
  const int shapeIndex = palette.set == Set::EyeShadow ? State::Lv1ColorIndex : State::Lv3PlateIndex;
  const BitePoints points =
      palette.set == Set::EyeShadow ? EyeShadowBites(shapeIndex) : BlushBites(shapeIndex);
  const NodeRef node = view->Get(palette.node);
  if (palette.launch[k]) view->VoSound(palette.launch[k]);
  if (k == 1) PlayEatAward();
  view->VoSound("eat_fondant");
  const Vec3 at = mouth->Position() + Vec3(palette.offsets[k], 0);
  Jump(node, Vec3(at.x, at.y, node->Position().z), 1, 1, 0.1f)
      .OnComplete(Bind([this, &palette, node, k, points, n] {
        view->Get<Particles>(palette.particles[k])->Play();
        const Ref<RenderTexturePainter> painter = this->*palette.painter;
        if (points.brush[k] > 0) painter->brushScale = points.brush[k];
        Stamp(painter, points.points[k].data());
        StartRoutine(view->DelayCallBack(
            0.15f, Bind([this, &palette, node, n] {
              const Vec3 rest = n == 4                ? palette.rest.last
                                : palette.rest.marker ? view->Get(palette.rest.marker)->Position()
                                                      : palette.rest.at;
              JumpLocal(node, rest, 1, 1, 0.15f).OnComplete(Bind([this, &palette, n] {
                if (n < 4) {
                  Free(palette.node);
                  return;
                }
                if (palette.lastBrush > 0) (this->*palette.painter)->brushScale = palette.lastBrush;
                EndItem(palette.node, palette.set, 1.5f, palette.next, palette.eatOver,
                        &(this->*palette.counter), palette.counterAfter);
              }));
            })));
      }));
}

void Eating::EatTop(const Palette& palette, NodeRef mouth, bool alone) {
  const NodeRef node = view->Get(palette.node);
  const bool eye = palette.set == Set::EyeShadow;
  if (alone) {
    view->VoSound(palette.aloneSound);
  } else if (palette.topSound) {
    view->VoSound(palette.topSound);
  }
  if (eye) view->VoSound("eat_cream");
  const Vec2 offset = alone ? Vec2(1.8f, 1.8f) : palette.topOffset;
  Lift(palette, mouth, offset, Bind([this, &palette, node, mouth, alone, eye] {
         if (alone) {
           if (!eye) PlayEatAward();
           view->Get<Particles>(palette.aloneParticle)->Play();
         } else {
           view->Get<Particles>(palette.topParticle)->Play();
           if (palette.topVoice) view->PlayVoName(palette.topVoice, 0, "Voice");
         }
         Sweep(palette.top, palette.topSeconds);
         IntoMouth(palette.top, mouth, palette.topSeconds);
         StartRoutine(view->DelayCallBack(
             palette.topSeconds, Bind([this, &palette, node, alone, eye] {
               int& counter = this->*palette.counter;
               if (alone) {
                 // The palette leaves with its top, and the choice comes back.
                 if (!eye) StartRoutine(view->DelayCallBack(1.5f, Bind([this] { view->PlayBigParticle(); })));
                 Scale(node, 0, eye ? 0.3f : 0.1f);
                 RotateLocal(node, 0, 0.1f);
                 MoveLocalX(node, eye ? 8 : 6, eye ? 0.4f : 0.2f)
                     .OnComplete(Bind([this, &palette, node, eye, &counter] {
                       const Set set = palette.set;
                       if (eye) {
                         StartRoutine(view->DelayCallBack(1, Bind([this] { view->PlayBigParticle(); })));
                         StartRoutine(view->DelayCallBack(kChooseAgainDelay, Bind([this, set] {
                                                            OpenButtons(set);
                                                            ShowBeforNextBtns();
                                                          })));
                         Scale(view->Get(palette.top), 1, 0.1f);
                         JumpLocal(node, view->Get(palette.rest.marker)->Position(), 1, 1, 0.1f)
                             .OnComplete(Bind([node, &counter] {
                               counter = 0;
                               node->SetActive(false);
                             }));
                       } else {
                         counter = 0;
                         JumpLocal(node, Vec3(-0.3f, -1.15f, -0.66f), 1, 1, 0.1f)
                             .OnComplete(Bind([this, node, set] {
                               node->SetActive(false);
                               StartRoutine(view->DelayCallBack(kChooseAgainDelay, Bind([this, set] {
                                                                  ShowBeforNextBtns();
                                                                  OpenButtons(set);
                                                                })));
                             }));
                       }
                     }));
                 return;
               }
               // The first bite: the palette comes back for the rest.
               auto freeLater = [this, &palette] {
                 StartRoutine(view->DelayCallBack(1.5f, Bind([this, &palette] {
                                                    view->PlayBigParticle();
                                                    Free(palette.node);
                                                  })));
               };
               RotateLocal(node, 0, 0.1f);
               if (eye) {
                 freeLater();
                 Scale(node, 1, 0.1f);
                 JumpLocal(node, view->Get(palette.rest.marker)->Position(), 1, 1, 0.1f);
               } else {
                 JumpLocal(node, palette.rest.at, 1, 1, 0.2f).OnComplete(Bind([this, node, freeLater] {
                   view->VoSound("eat8");
                   Scale(node, 1, 0.1f);
                   freeLater();
                 }));
               }
             })));
       }));
}

}  // namespace Level4
