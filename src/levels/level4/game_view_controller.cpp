/*
 * Lays out the makeup table from saved progress. Creation reads which sets were made and with
 * which choices, then dresses the parts and the choose-again buttons in the matching pictures.
 * StartGame, if AllGo allows it, runs Go, which spins each made set onto its shelf and starts a
 * second routine that lets the shelves take taps after a delay. The made flags and choices live in
 * CrossLevelState, so they are shared beyond this controller, and they must be read before
 * anything is dressed or placed.
 */
#include "levels/level4/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/foresight.h"
#include "input/sprite_touch.h"
#include "level_framework/base_game_ui_controller.h"
#include "level_framework/cross_level_state.h"
#include "levels/common/big_particles.h"
#include "painting/display_sprite_frames.h"
#include "shell/block_layer.h"

namespace Level4 {

namespace {

using State = CrossLevelState;

// The reference lets a loop over temporary rows write straight into the shared state.
struct MadeFlag {
  const char* key;
  bool& made;
};

struct Choice {
  const char* key;
  int& index;
};

/// Each part, and the choice that picks its picture. The shadow goes with its palette's glaze. The buttons
/// that bring a part back show it too.
struct Dressing {
  const char* node;
  const int& index;
};

const char* ShelfOf(Set set) {
  switch (set) {
    case Set::EyeShadow:
      return "yanyingbtn";
    case Set::Lipstick:
      return "kouhongbtn";
    case Set::Blush:
      return "shaihongbtn";
  }
  return "";
}

bool Made(Set set) {
  switch (set) {
    case Set::EyeShadow:
      return State::isLv1;
    case Set::Lipstick:
      return State::isLv2;
    case Set::Blush:
      return State::isLv3;
  }
  return false;
}

constexpr float kSettle = 0.01f;
// Longer than the 0.4 second spin in SpinOnto, so a set has stopped turning before its shelf can
// be tapped.
constexpr float kShelfDelay = 1.2f;

}  // namespace

void GameViewController::ReadSavedSets() {
  for (const MadeFlag& flag :
       {MadeFlag{"bool_isLv1_istrue", State::isLv1}, MadeFlag{"bool_isLv2_istrue", State::isLv2},
        MadeFlag{"bool_isLv3_istrue", State::isLv3}}) {
    // A missing key reads as 2 and so counts as not made. The flag is only ever raised here: a set
    // already marked as made stays so even if nothing was saved for it.
    if (Preferences::GetInt(flag.key, 2) == 1) flag.made = true;
  }
  for (const Choice& choice :
       {Choice{"Int_Lv1ColorIndex", State::Lv1ColorIndex}, Choice{"Int_Lv1BrushIndex", State::Lv1BrushIndex},
        Choice{"Int_Lv2CakeIndex", State::Lv2CakeIndex},
        Choice{"Int_Lv2LipstickIndex", State::Lv2LipstickIndex},
        Choice{"Int_Lv2LipglazeIndex", State::Lv2LipglazeIndex},
        Choice{"Int_Lv3BlusheIndex", State::Lv3BlusheIndex},
        Choice{"Int_Lv3BrushIndex", State::Lv3BrushIndex},
        Choice{"Int_Lv3PlateIndex", State::Lv3PlateIndex}}) {
    // Unlike the flags, a choice is overwritten each time, with -1 when none was saved.
    choice.index = Preferences::GetInt(choice.key, -1);
  }
}

void GameViewController::OnCreate() {
  // This has to come before DressSets, which turns these choices into frames.
  ReadSavedSets();
  StepController::OnCreate();
  DressSets();
}

void GameViewController::InitReference() { FindProgressStarAndHandTip(); }

void GameViewController::DressSets() {
  // Parts that share a choice share its index, so a button shows the same choice as the part it
  // brings back: Lv1ColorIndex dresses the palette, its shadow and two buttons.
  for (const Dressing& part :
       {Dressing{"YanYingPan", State::Lv1ColorIndex}, Dressing{"yybrush", State::Lv1BrushIndex},
        Dressing{"yy", State::Lv1ColorIndex}, Dressing{"kouhongguan", State::Lv2CakeIndex},
        Dressing{"kouhong", State::Lv2LipstickIndex}, Dressing{"chunyou", State::Lv2LipglazeIndex},
        Dressing{"shaihongpan", State::Lv3PlateIndex}, Dressing{"sh", State::Lv3BlusheIndex},
        Dressing{"shuazi", State::Lv3BrushIndex}, Dressing{"lv1glitterbtn", State::Lv1ColorIndex},
        Dressing{"lv1brushbtn", State::Lv1BrushIndex}, Dressing{"lv1platebtn", State::Lv1ColorIndex},
        Dressing{"lv2lipglazebtn", State::Lv2LipglazeIndex},
        Dressing{"Lv2lipstickbtn", State::Lv2LipstickIndex}, Dressing{"lv2cakebtn", State::Lv2CakeIndex},
        Dressing{"lv3brushbtn", State::Lv3BrushIndex}, Dressing{"lv3glitterbtn", State::Lv3BlusheIndex},
        Dressing{"lv3boxbtn", State::Lv3PlateIndex}}) {
    // A node without this component is passed over and keeps the picture it has.
    if (const auto frames = Get<DisplaySpriteFrames>(part.node))
      frames->displayIndex = ShownFrame(part.index);
  }
}

void GameViewController::StartGame() {
  if (AllGo) StartRoutine(Go());
}

void GameViewController::PlayBigParticle() { PlayNextBigParticle(*this, playbigIndex); }

void GameViewController::Eating(Ref<RenderTexturePainter> painter) {
  EatOver = true;
  // The tool is optional, so it is looked up and checked before it is hidden along with its
  // picture.
  if (const NodeRef tool = eatPic->Find("EatTool")) tool->SetActive(false);
  eatPic->SetActive(false);
  completeName = painter;
}

void GameViewController::OpenShelf(Set set) {
  if (const auto touch = Get<SpriteTouch>(ShelfOf(set))) touch->SetEnabled(true);
}

Routine GameViewController::Go() {
  bool placed = false;
  for (const Set set : kSets) placed = placed || Made(set);
  // An empty table has only Home to offer, and says so.
  if (const NodeRef empty = make->Find("emptytable")) empty->SetActive(!placed);
  // A shelf's tap seats a girl at her table, with the share button: all are decoded while the sets spin in.
  if (placed) {
    ForeseePictures(dec);
    ForeseePictures(ui->btnShare);
  }
  // This runs beside the placing below, so its delay counts from the moment the sets begin to
  // spin.
  StartRoutine(OpenShelves());
  if (State::isLv1) PlaceEyeShadow();
  if (State::isLv2) PlaceLipstick();
  if (State::isLv3) PlaceBlush();
  co_return;
}

Routine GameViewController::OpenShelves() {
  co_await Seconds(kShelfDelay);
  // The block layer goes only when all three sets are made; the loop below opens the shelves of
  // made sets in either case.
  if (State::isLv1 && State::isLv2 && State::isLv3) BlockLayer::Remove();
  for (const Set set : kSets) {
    if (Made(set)) OpenShelf(set);
  }
}

void GameViewController::PlaceEyeShadow() {
  const NodeRef palette = Get("YanYingPan");
  const NodeRef shadow = Get("yy");
  const Shape shape = EyeShadowShape(State::Lv1ColorIndex);
  if (shape == Shape::A) {
    // Shape A also takes the else branch below, which sends the shadow to y = 0.21. Chaining this
    // move to the palette's makes it start later, so that the shadow ends at y = -0.54.
    MoveLocal(palette, Vec3(0.01f, -0.818f, -1.13f), kSettle).OnComplete(Bind([shadow] {
      MoveLocal(shadow, Vec3(0.06f, -0.54f, -0.06f), kSettle);
    }));
  }
  if (shape == Shape::B) {
    MoveLocalY(shadow, -1, 0.1f);
    MoveLocal(palette, Vec3(0, -0.948f, -1.13f), kSettle);
  } else {
    // Shapes other than A and B get only this move, and their palette stays where SpinOnto puts
    // it.
    MoveLocal(shadow, Vec3(0.01f, 0.21f, -0.06f), kSettle);
  }
  SpinOnto("YanYingPan", "yanyingbtn", Vec3(0, 0, -1));
}

void GameViewController::PlaceLipstick() { SpinOnto("kouhongguan", "kouhongbtn", Vec3(-0.2f, 0.5f, -1)); }

void GameViewController::PlaceBlush() {
  SpinOnto("shaihongpan", "shaihongbtn", Vec3(-0.2f, 0.5f, -1));
  const Shape shape = BlushShape(State::Lv3PlateIndex);
  if (shape == Shape::A) {
    // These moves follow SpinOnto and replace the place it set, so its offset decides the resting
    // place only for a shape that is neither A nor B.
    MoveLocal(Get("shaihongpan"), Vec3(-1.362f, 0.864f, -1.024f), kSettle);
    MoveLocal(Get("sh"), Vec3(0.03f, -0.64f, -0.15f), kSettle);
  } else if (shape == Shape::B) {
    MoveLocal(Get("shaihongpan"), Vec3(-1.427f, 0.66f, -1.024f), kSettle);
    MoveLocal(Get("sh"), Vec3(-0.02f, 0.31f, -0.15f), kSettle);
  }
}

void GameViewController::SpinOnto(const char* set, const char* shelf, Vec3 offset) {
  const NodeRef node = Get(set);
  Get<Particles>(std::string(shelf) + "_p2")->Play();
  Scale(node, 0.45f, 0.1f);
  node->SetActive(true);
  // The offset is added to the shelf's world position, so the set lands by its shelf wherever the
  // shelf stands; (0, 0, -1) changes the depth alone.
  node->SetPosition(Get(shelf)->Position() + offset);
  // A relative turn of -360 is one whole round, so the set ends at the angle it started from.
  RotateLocal(node, -360, 0.4f, Turn::Beyond360).Relative();
}

COMPONENT(GameViewController, StepController) { FIELD(AllGo); }

}  // namespace Level4

// Declares the level's page manager and UI to scenes.
template class LevelPageManagerOf<4, Level4::GameViewController>;
