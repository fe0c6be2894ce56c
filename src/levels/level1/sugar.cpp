/*
 * Runs the sugar step through six stages: fill the bags, add colour, shake, tie, sprinkle, show
 * off. The stages mostly wait while callbacks follow the child's drags and presses. In the
 * filling, the scoop goes by turns to the bowl and to a bag, an order kept by opening and closing
 * their colliders, and the scoop counters decide which bag still has room and when to end. The
 * green and the yellow bag then go through the same helpers, Mix, LetGo, Pour and PutAway, and the
 * yellow one's end releases the shaking and the sprinkling.
 */
#include "levels/level1/sugar.h"

#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"

namespace Level1 {
namespace {

constexpr int kScoopsPerBag = 2;
// Two bags of two scoops make four, which is also how many numbered lumps Lump() can be asked for.
constexpr int kScoops = 2 * kScoopsPerBag;
const std::array<std::string, 2> kBags{"greenbags", "yellowbags"};
constexpr std::array kCups{"greencup", "yellowcup"};

bool IsGreen(NodeRef bag) { return bag->name == "greenbags"; }

}  // namespace

Routine Sugar::MakeColorSugars() {
  view->ExChangeBG(1);
  co_await FillBags();
  co_await AddColor();
  co_await ShakeBags();
  co_await TieBags();
  co_await Sprinkle();
  co_await ShowOff();
}

Routine Sugar::FillBags() {
  co_await Seconds(0.5f);
  view->VoSound("29");
  view->ObsDomoveInAndWait("yellowbags");
  co_await NextFrame();
  for (const char* prop : {"greenbags", "sugarbowl", "sugarscoop"}) co_await view->ObsDomoveInAndWait(prop);
  co_await Seconds(0.3f);
  view->VoSound("30");
  view->ShowMoveHand("sugarscoop", "sugarbowl");
  view->OpenSpriteDragAndCollider("sugarscoop");
  co_await view->CanGo();
  co_await Seconds(0.6f);
  view->PlayBigParticle("upStar", {0, -1});
  for (const std::string& bag : kBags) MoveLocalY(view->Get(bag), -0.2f, 0.3f);
  co_await Seconds(0.6f);
}

Routine Sugar::AddColor() {
  co_await view->ObsDomoveInAndWait("greencup");
  view->VoSound("31");
  co_await view->BringIn("yellowcup", nullptr, 0.6f);
  for (const char* cup : kCups) {
    view->Get(cup)->Child(0)->SetActive(true);
    view->OpenSpriteTouchAndCollider(cup);
  }
  co_await view->CanGo();
  for (const std::string& bag : kBags) {
    Fade(view->Get(bag + "_1"), 0, 1);
    Fade(view->Get(bag + "_2"), 1, 1);
  }
  // The wait above is released when the second cup is pressed, not when it is empty. Its pouring
  // takes 2.6 s, so this pause lets it end before the hands come in.
  co_await Seconds(3);
}

Routine Sugar::ShakeBags() {
  view->VoSound("32");
  MoveLocalX(view->Get("greenbagshand", true), 3.8f, 0.5f);
  MoveLocalX(view->Get("yellowbagshand", true), -3.89f, 0.5f);
  co_await Seconds(0.6f);
  co_await WaitForShake("greenbags", BindRoutine(&Sugar::ShakeGreen));
  co_await Seconds(0.2f);
  co_await WaitForShake("yellowbags", BindRoutine(&Sugar::ShakeYellow));
  // ShakeYellow sets the flag as its last act, after the hand has left the bag.
  co_await view->CanGo();
}

Routine Sugar::TieBags() {
  view->VoSound("33", 0.15f);
  MoveLocalY(view->Get("greenbags"), 1.87f, 0.3f);
  co_await MoveLocalY(view->Get("yellowbags"), 1.87f, 0.3f);
  const NodeRef green = view->Get("greenbags2", true);
  const NodeRef yellow = view->Get("yellowbags2", true);
  // The tied bags jump to each other's places while the open ones are hidden.
  Jump(yellow, green->Position(), 0.2f, 1, 0.4f);
  Jump(green, yellow->Position(), 0.2f, 1, 0.4f);
  view->PlayBigParticle("dressPar", {0, 0});
  for (const std::string& bag : kBags) view->Get(bag, false);
  co_await Seconds(2);
}

Routine Sugar::Sprinkle() {
  co_await view->BringIn("doughnuts2", "34", 0.25f);
  co_await view->DragAndWait("greenbags2", "doughnuts2", BindRoutine(&Sugar::Movegreenbags2), 0.25f);
  co_await view->DragAndWait("yellowbags2", "doughnuts2", BindRoutine(&Sugar::Moveyellowbags2));
}

Routine Sugar::ShowOff() {
  co_await Seconds(0.8f);
  view->StepEndAnimation2("doughnuts2", 1);
  view->Shake("doughnuts2");
  view->RotateMa("doughnuts2", 3);
  view->VoSound("114");
  view->PlayBigParticle("celebrate", {0, -0.73f});
  co_await Seconds(1);
  co_await view->NextTappedAfterShowcase("doughnuts2");
}

// ---- Scooping

void Sugar::MoveSugarscoop(NodeRef scoop, NodeRef target) {
  view->TakeFromHand(scoop);
  // The target and both bags are closed while the scoop moves, so one drag cannot count twice.
  view->SetCollider(target, false);
  LetBagsAccept(false);
  StartRoutine(target->name == "sugarbowl" ? DigIntoBowl(scoop, target) : TipIntoBag(scoop, target));
}

Routine Sugar::DigIntoBowl(NodeRef scoop, NodeRef bowl) {
  // Raised before Lump() is used, since that builds its name from this count: the first scoop
  // shows "sugarscoop_sugar1".
  const int taken = ++sugarscoopgotosugarbowlIndex;
  co_await Move(scoop, bowl->Position() + Vec3(0.3f, 1, -1), 0.2f);
  co_await RotateLocal(scoop, 11, 0.2f);
  // The sugar in the bowl shrinks by a twentieth a scoop, from 0.95 after the first to 0.8 after
  // the fourth.
  Scale(view->Get("sugarbowl_sugar"), 1 - 0.05f * taken, 0.2f);
  view->PlayRandomSmallParticle(Lump()->name);
  Lump()->SetActive(true);
  view->VoSound("scoop");
  co_await RotateLocal(scoop, -25, 0.2f);
  view->RotateMa(bowl, 5);
  co_await Seconds(0.6f);
  if (taken == kScoops) view->ToolJumpAway(bowl);
  view->OpenSpriteDragAndCollider(scoop);
  // The bowl stays closed, so the full scoop has to go to a bag next.
  LetBagsAccept(true);
}

Routine Sugar::TipIntoBag(NodeRef scoop, NodeRef bag) {
  // Both counts go up before the first wait, as DropLump reads them for the praise, the height of
  // the sugar and the end of the stage.
  ++sugarscoopgotobagsIndex;
  ++ScoopsIn(bag->name);
  co_await Move(scoop, bag->Position() + Vec3(0.3f, 2, -1), 0.4f);
  co_await RotateLocal(scoop, 5, 0.2f);
  view->VoSound("add_sugar", 0.2f);
  // Runs beside this routine. Its jump and scaling take 0.5 s, while the bowl reopens after 0.8 s,
  // so the count behind Lump() does not move on while this lump is still in use.
  StartRoutine(DropLump(scoop, bag));
  co_await RotateLocal(scoop, -25, 0.2f);
  // After the fourth scoop nothing is reopened; DropLump sends the scoop away and releases the
  // stage.
  if (sugarscoopgotobagsIndex == kScoops) co_return;
  co_await Seconds(0.6f);
  view->OpenSpriteDragAndCollider(scoop);
  view->SetCollider("sugarbowl", true);
  view->ShowMoveHand(scoop, "sugarbowl");
}

Routine Sugar::DropLump(NodeRef scoop, NodeRef bag) {
  const NodeRef layer = view->Get(bag->name + "_sugar");
  co_await Jump(Lump(), layer->Position() + Vec3(0, 0, 0.01f), 0.5f, 1, 0.2f);
  PraiseScoop(bag);
  if (!IsGreen(bag)) view->RotateMa(bag, 5);
  // The layer rises to half its height with the first scoop and to its full height with the
  // second.
  co_await Scale(layer, Vec2(1, 0.5f * ScoopsIn(bag->name)), 0.3f);
  if (IsGreen(bag)) view->RotateMa(bag, 5);
  Lump()->SetActive(false);
  if (sugarscoopgotobagsIndex < kScoops) co_return;
  view->ToolJumpAway(scoop);
  view->_canGo = true;
}

void Sugar::PraiseScoop(NodeRef bag) {
  const bool green = IsGreen(bag);
  // A bag's first scoop gets a word; the one that fills it gets another and a burst of particles.
  if (ScoopsIn(bag->name) < kScoopsPerBag) return view->VoSound(green ? "award16" : "award21");
  view->VoSound(green ? "award17" : "award19");
  view->PlayBigParticle(green ? "uptar5" : "uptar6", bag);
}

void Sugar::LetBagsAccept(bool accept) {
  for (const std::string& bag : kBags) {
    // A full bag stays closed even when bags are accepted: with two scoops in the green one and
    // one in the yellow, only the yellow opens and shows its arrow.
    const bool open = accept && ScoopsIn(bag) < kScoopsPerBag;
    view->SetCollider(bag, open);
    view->Get(bag + "_arrow", open);
  }
}

int& Sugar::ScoopsIn(const std::string& bag) {
  // Returns a reference so that TipIntoBag can count through it. Any name but "greenbags" falls to
  // the yellow count, so pass only the two bags.
  return bag == "greenbags" ? sugarscoopgotogreenbagsIndex : sugarscoopgotoyellowbagsIndex;
}

NodeRef Sugar::Lump() const {
  return view->Get(fmt::format("sugarscoop_sugar{}", sugarscoopgotosugarbowlIndex));
}

// ---- Colouring

Routine Sugar::OnDowngreenbags(std::string name) {
  // Serves both cups, and counts the press at once, before the pouring.
  if (++OnDowngreenbagsindex == std::ssize(kCups)) {
    view->_canGo = true;
    Log("OnDowngreenbagsindex == 2OnDowngreenbagsindex == 2");
  }
  const NodeRef cup = view->Get(name);
  const NodeRef stain = view->Get(name == "greencup" ? "greenbags_mix1" : "yellowbags_mix1");
  view->ClearSpriteTouchAndCollider(cup);
  cup->Child(0)->SetActive(false);
  co_await RotateLocal(cup, 0, 0.5f);
  view->VoSound("add_color");
  co_await Scale(cup->Child(1), 1, 0.5f);
  // Not awaited, so the second drop swells while the first falls. The first takes the stain to
  // 0.7, the second to full strength.
  StartRoutine(Drip(cup->Child(1), -2.65f, stain, 0.7f));
  co_await Scale(cup->Child(2), 1, 0.5f);
  co_await Drip(cup->Child(2), -2.6f, stain, 1);
  co_await RotateLocal(cup, -180, 0.2f);
  view->ToolJumpAway(cup);
}

Routine Sugar::Drip(NodeRef drop, float depth, NodeRef stain, float strength) {
  co_await MoveLocalY(drop, depth, 0.6f);
  // Fades in beside the drop's fade-out, which lasts as long, so the drop seems to turn into the
  // stain.
  Fade(stain, strength, 0.3f);
  co_await Fade(drop, 0, 0.3f);
}

// ---- Shaking

Routine Sugar::WaitForShake(std::string bag, Action shake) {
  // Passes on the waiting routine itself, with no wait of its own.
  return view->WaitUITouchToolSet(shake, view->Get(bag + "clickp", true));
}

Routine Sugar::ShakeGreen() {
  co_await Mix("greenbags");
  view->VoSound("award22");
  co_await LetGo("greenbags", 7);
}

Routine Sugar::ShakeYellow() {
  co_await Mix("yellowbags");
  co_await LetGo("yellowbags", -7);
  view->_canGo = true;
  Log("_canGo = true_canGo = true_canGo = true");
}

// The bag's name is taken by value because it is used again after the wait, when a caller's
// temporary string would be gone.
Routine Sugar::Mix(std::string bag) {
  view->Get(bag + "clickp", false);
  view->Show({bag + "_p", "shakeaudio"});
  view->Get<SceneTween>(bag)->Play();
  view->VoSound("magic_color");
  co_await Fade(view->Get(bag + "_mix2"), 1, 3);
  view->Hide({"shakeaudio", bag + "_p"});
  // The bag's tween runs just for the 3 s in which the colour fades in.
  view->Get<SceneTween>(bag)->Pause();
}

Routine Sugar::LetGo(std::string bag, float handX) {
  const NodeRef hand = view->Get(bag + "hand");
  co_await MoveLocalX(hand, handX, 0.5f);
  hand->SetActive(false);
}

// ---- Pouring

Routine Sugar::Movegreenbags2(NodeRef bag, NodeRef /*doughnut*/) {
  co_await Pour(bag, "doughnuts2_green");
  // Set before the bag is put away, so the stage can move on while it leaves; the yellow bag does
  // it the other way round, as nothing is poured after it.
  view->_canGo = true;
  view->VoSound("award12");
  co_await PutAway(bag);
}

Routine Sugar::Moveyellowbags2(NodeRef bag, NodeRef /*doughnut*/) {
  co_await Pour(bag, "doughnuts2_yellow");
  co_await PutAway(bag);
  view->_canGo = true;
}

Routine Sugar::Pour(NodeRef bag, std::string well) {
  view->TakeFromHand(bag);
  // Tilts during the move below, which takes the same 0.2 s, so the bag arrives ready to pour.
  RotateLocal(bag, 120, 0.2f);
  co_await Move(bag, view->Get(well)->Position() + Vec3(0.8f, 1.6f, -2), 0.2f);
  bag->Child(0)->SetActive(true);
  // Not awaited: the well fills while the bag bobs above it.
  Scale(view->Get(well), 1, 1.8f);
  view->VoSound("drop_glitter");
  co_await MoveY(bag, 0.5f, 0.6f).Relative().Yoyo(3);
  view->PlayRandomSmallParticle(well);
  bag->Child(0)->SetActive(false);
}

Routine Sugar::PutAway(NodeRef bag) {
  co_await RotateLocal(bag, 0, 0.25f);
  view->ToolJumpAway(bag);
}

COMPONENT(Sugar, Component) { METHOD(MoveSugarscoop, OnDowngreenbags); }

}  // namespace Level1
