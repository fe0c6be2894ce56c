/*
 * Plays the mixer step as one coroutine, MakeBlender, which offers a drag or a tap, waits, and
 * goes on to the next. The handlers it binds start routines of their own and report back through
 * the shared view->_canGo, which TurnHead, Salt and Blend raise as their last act; a path that
 * ended without raising it would leave the step waiting. Blends and sugar pours take their
 * differences from kMixes, looked up by a blend number that starts at 1.
 */
#include "levels/level6/blender.h"

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "levels/common/pour.h"
#include "painting/display_sprite_frames.h"

namespace Level6 {
namespace {

// Local angle of the tilted head; 0 is shut, and TurnHead tells the two apart by that exact 0.
constexpr float kHeadOpen = -34;
constexpr Vec3 kBowlHome{-0.79f, -0.74f, -0.028f};
// Shared by the fades of the ingredients and of the batter, so waiting for the batter alone covers
// them all.
constexpr float kBlendSeconds = 3;
/// The bowl, the blender and its whisk shake while it blends.
constexpr std::array kBlending{"blenderbowl", "blender_4", "2blender_5_4"};

/// What each blend mixes in, how its sugar is spooned in, and how it ends.
struct Mix {
  std::vector<const char*> mixedIn;  ///< Fade away as the batter forms; the first is the sugar of the blend.
  const char* batter;
  const char* particle;
  // Null says nothing, as in the second and third blends.
  const char* praise;
  // The button keeps display 1 instead of going back to 0.
  bool buttonStaysDown;
  bool spoonSpeaks;      ///< "add_sugar" as its sugar is poured.
  bool sparklesOnSugar;  ///< When the spoon's shaking ends.
  bool spoonSettles;     ///< Wobbles and waits before it leaves.
};

// clang-format off
/// By the blend's number, from 1.
const Mix kMixes[]{
    {{"blenderbowlstir_sugar1", "blenderbowlstir_slat"}, "blenderbowlstir1", "uptar6", "award3", false, false, false, true},
    {{"blenderbowlstir_sugar2"}, "blenderbowlstir2", "uptar5", nullptr, false, false, true, true},
    {{"blenderbowlstir_sugar3"}, "blenderbowlstir3", "uptar4", nullptr, true, true, false, false},
};
// clang-format on

const Finale kFinale{"90", "blenderbowl", Finale::Moves, 1.2f, "millove", Vec3(0, -1.6f, 0), 1.2f};

/// The spoon tips over the bowl and shakes its sugar in.
PourRow SugarOf(const Mix& mix) {
  // The spoon fills the node at front(), so mixedIn may not be empty and its sugar must stay
  // first: blend 1 fills blenderbowlstir_sugar1, not the salt listed after it.
  PourRow row{.offset = {0.85f, 0.6f, -1},
              .aim = PourRow::Aim::Local,
              .tilt = 30,
              .fills = {{.node = mix.mixedIn.front()}},
              .emptied = 1,
              .seconds = 1.8f,
              .sway = {0, 0.4f},
              .legSeconds = 0.6f,
              .settles = mix.spoonSettles,
              .raisesCanGo = true};
  if (mix.spoonSpeaks) row.sounds = {{"add_sugar"}, {"add_sugar", 0.8f}};
  if (mix.sparklesOnSugar) row.sparkleOver = mix.mixedIn.front();
  return row;
}

}  // namespace

Routine Blender::MakeBlender() {
  co_await view->BringInFirst("blender_4");
  co_await view->DragShownAndWait("2blender_4headp1", "2blender_4headp2",
                                  Bind(&Blender::Move2blender_4headp1), 0.1f);
  co_await view->BringIn("blenderbowl", nullptr, 0.2f);
  co_await view->DragShownAndWait("2blender_4headp3", "2blender_4headp4",
                                  Bind(&Blender::Move2blender_4headp12), 0.6f);
  // Not awaited: the hand slides for 0.8 seconds while the voice speaks, and the one-second wait
  // below outlasts it, so the hand has arrived before it is offered for a tap.
  MoveLocalX(view->Get("slathand", true), 2.16f, 0.8f);
  view->VoSound("88");
  co_await Seconds(1);
  co_await view->TapAndWait(BindRoutine(&Blender::Salt), "slathandpos", true, 0.7f);
  view->VoSound("89");
  co_await PressButton(1, 0.7f);
  co_await PressButton(2, 0.8f);
  co_await view->BringIn("sugarspoon3", "52", 0.2f);
  co_await view->DragAndWait("sugarspoon3", "blenderbowl", Bind(&Blender::Movesugarspoon3), 0.7f);
  co_await PressButton(3, 0.2f);
  // The handle keeps the opening handler it was given at first.
  view->OfferShown("2blender_4headp1", "2blender_4headp2");
  co_await view->CanGo();
  co_await ShowOff();
}

// The tap handler only starts Blend and returns at once; the wait lasts until Blend raises _canGo
// after its fades.
Routine Blender::PressButton(int blend, float pause) {
  co_await view->TapAndWait(Bind([this, blend] { StartRoutine(Blend(blend)); }), "blender_4btn", true, pause);
}

Routine Blender::ShowOff() {
  const NodeRef bowl = view->Get("blenderbowl");
  co_await Move(bowl, Vec3(0, 0, -2), 0.3f);
  // A child moves with its parent, so the bowl is put under MakeBlender before blender_4 is sent
  // away and stays behind for the finale.
  bowl->SetParent(view->Get("MakeBlender"));
  co_await view->SendAway("blender_4", 0.5f);
  co_await view->ShowOff(kFinale);
}

void Blender::Move2blender_4headp1(NodeRef handle, NodeRef mark) {
  // The head opens at the start and again after the last blend; the post-increment lets only the
  // first opening be praised.
  if (move2blender_4headp1Index++ == 0) view->VoSound("award10");
  StartRoutine(TurnHead(handle, mark, kHeadOpen));
}

void Blender::Move2blender_4headp12(NodeRef handle, NodeRef mark) { StartRoutine(TurnHead(handle, mark, 0)); }

Routine Blender::TurnHead(NodeRef handle, NodeRef mark, float angle) {
  view->VoSound("lid_iron");
  view->TakeFromHand(handle);
  // Sent home before it is hidden, because the opening handle is shown and offered again after the
  // third blend and has to start from its own place.
  handle->Get<SpriteDrag>()->BackPosition();
  view->Hide({handle, mark});
  co_await RotateLocal(view->Get("2blender_4head"), angle, 0.3f);
  if (angle == 0) {
    view->Shake("blender_4");
    view->PlayBigParticle("upStar_3", Vec3(0, -1, 0));
  }
  view->_canGo = true;
}

Routine Blender::Salt() {
  view->Get("slathand_p", true);
  Scale(view->Get("blenderbowlstir_slat"), 1, 1.5f);
  view->VoSound("add_sugar");
  view->VoSound("add_sugar", 0.7f);
  const NodeRef hand = view->Get("slathand");
  co_await MoveLocal(hand, Vec2(hand->LocalPosition()) + Vec2(0.25f, 0), 0.5f).Yoyo(3);
  view->PlayRandomSmallParticle("blenderbowlstir_slat");
  co_await Seconds(0.25f);
  view->Get("slathand_p", false);
  co_await MoveLocalX(hand, 8, 1.2f);
  hand->SetActive(false);
  view->_canGo = true;
}

Routine Blender::Blend(int blend) {
  // The number must be 1 to 3: blend 3 reads kMixes[2]. The reference stays valid across the
  // co_awaits because the table lives as long as the program.
  const Mix& mix = kMixes[blend - 1];
  const NodeRef bowl = view->Get("blenderbowl");
  const NodeRef blender = view->Get("blender_4");
  view->Show({"stir_whiskauido", "blender_4rotatep"});
  view->PlayTweens(kBlending);
  view->Get<DisplaySpriteFrames>("blender_4btn")->displayIndex = 1;
  view->PlayBigParticle("baokaibig", "blender_4btn");
  for (const char* mixedIn : mix.mixedIn) Fade(view->Get<Sprite>(mixedIn), 0, kBlendSeconds);
  co_await Fade(view->Get<Sprite>(mix.batter), 1, kBlendSeconds);

  view->Hide({"stir_whiskauido", "blender_4rotatep"});
  view->PlayBigParticle(mix.particle, bowl);
  view->RotateMa(bowl, 10);
  // Shaking can leave the bowl and the blender out of place or scale, so both are eased back to
  // fixed values, not to wherever they stood when the button was tapped.
  Move(bowl, kBowlHome, 0.2f);
  Scale(bowl, 1, 0.2f);
  view->PauseTweens(kBlending);
  Move(blender, Vec3(0), 0.2f);
  Scale(blender, 1, 0.2f);
  view->Get<Sprite>("2blender_5_4")->picture = view->Get<Sprite>("2blender_5_41")->picture;
  if (mix.praise) view->VoSound(mix.praise);
  if (!mix.buttonStaysDown) view->Get<DisplaySpriteFrames>("blender_4btn")->displayIndex = 0;
  view->_canGo = true;
}

Routine Blender::PourSugar(int blend, NodeRef spoon, NodeRef bowl) {
  const Mix& mix = kMixes[blend - 1];
  co_await Pour(*view, spoon, bowl, SugarOf(mix), Bind([this, bowl] { view->Shake(bowl); }));
  // Only the third mix has spoonSettles false, so only its sugar sparkles here, after Pour has
  // finished; the second gets its sparkles through the row built by SugarOf.
  if (!mix.spoonSettles) view->PlayRandomSmallParticle(mix.mixedIn.front());
}

COMPONENT(Blender, Component) {
  METHOD(Move2blender_4headp1, Move2blender_4headp12, Movesugarspoon3, Movesugarspoon2, Movesugarspoon);
}

}  // namespace Level6
