#include "levels/level6/cream_plate.h"

#include "engine/scene/wiring.h"
#include "levels/common/hold_work.h"
#include "levels/common/motion.h"
#include "levels/common/pour.h"

namespace Level6 {
namespace {

constexpr const char* kTray = "ovencreamplate";
constexpr const char* kKnife = "butterknife";
constexpr const char* kPaper = "movepaper";
constexpr std::array kPaperUnrolling{kPaper};
/// The paper rustles once at each press, and has no sound that loops.
const HoldWork kPaperWork{kPaper, nullptr, kPaperUnrolling};
constexpr const char* kGlass = "bag_glass";

/// Each stroke of butter by its number: where the knife stands to lay its patch, and what is said first.
struct Stroke {
  Vec3 knifeAt;
  const char* praise;
};
constexpr std::array<Stroke, 4> kStrokes{{
    {{-0.31f, 0.17f, -0.3f}, nullptr},
    {{2.8f, 0.27f, -0.3f}, nullptr},
    {{-0.45f, -0.67f, -0.3f}, "award4"},
    {{3, -0.6f, -0.3f}, nullptr},
}};
constexpr float kButterPerStroke = 0.3f;
// The blade lies on the tray, then eases back a little as it spreads.
constexpr float kBladeDown = 119;
constexpr float kBladeSpread = 109;

std::string Patch(int stroke) { return fmt::format("ovenplatecream{}", stroke); }
/// Marks the place of the patch to come.
std::string PatchMark(int stroke) { return Patch(stroke) + "b"; }

/// The bags in the order they come in, pink to purple.
constexpr std::array<CreamPlate::Bag, 6> kBags{{
    {"pipingbagpink", "4cream_1", 0.4f, nullptr, nullptr},
    {"pipingbagorange", "4cream_2", 0.5f, "lovesome1", nullptr},
    {"pipingbagyellow", "4cream_3", 1, nullptr, "award14"},
    {"pipingbaggreen", "4cream_4", 0.2f, "lovesome4", nullptr},
    {"pipingbagblue", "4cream_5", 0.7f, nullptr, nullptr},
    {"pipingbagpurple", "4cream_6", 0.8f, nullptr, nullptr},
}};

/// Wherever the bag came onto the tray, it pipes over its own circle, a little in front of it and as far to
/// the right as its row says, bobbing as it squeezes its drop out.
PourRow PipingOf(const CreamPlate::Bag& bag) {
  return {.offset = Vec3(bag.offsetX, 1.35f, -0.2f),
          .aim = PourRow::Aim::Local,
          .squeezed = true,
          .fills = {{.node = bag.drop, .to = 0.5f}},
          .sounds = {{"squeeze"}, {"squeeze", 0.75f}},
          .sway = {0, 0.6f},
          .sparkleOver = bag.drop,
          .turnsUpright = false,
          .raisesCanGo = true};
}

/// The tray squashes and hops twice, as high as the moment deserves.
constexpr Motion TrayHop(float height) { return {.squash = 0.15f, .hop = height, .hopSeconds = 0.6f}; }

}  // namespace

Routine CreamPlate::MakeCreamPlate() {
  co_await view->SetScene(0, 0.5f);
  co_await view->BringIn(kTray, nullptr, 0.2f);
  view->VoSound("96");
  co_await view->BringIn(kKnife, nullptr, 0.2f);
  view->OfferDrag(kKnife, kTray, kKnife, Patch(1))
      .OnHoverEnterEvent.Add(BindRoutine(&CreamPlate::Movebutterknife));
  co_await view->CanGoAndPraise("award12", 1.2f);
  co_await view->ObsDomoveInAndWait(kPaper);
  co_await view->CanGoAndPause(1.2f);
  co_await PipeDrops();

  Answer(*view, kTray, TrayHop(1));
  view->PlayBigParticle("star3", Vec3(0, 5.5f, 0));
  co_await view->EndStep({"129", "par184", Vec3(0, -2, 0), 1.5f, {kTray}});
}

Routine CreamPlate::PipeDrops() {
  view->ObsDomoveInAndWait(kGlass);
  for (std::size_t i = 0; i < kBags.size(); ++i) {
    const Bag& bag = kBags[i];
    co_await view->ObsDomoveInAndWait(bag.name);
    if (i == 0) view->VoSound("97");
    view->OfferDrag(bag.name, kTray, bag.name, bag.drop)
        .OnHoverEnterEvent.Add(Bind(
            [this, &bag](NodeRef dragged, NodeRef /*tray*/) { StartRoutine(Movepipingbag(dragged, bag)); }));
    co_await view->CanGo();

    if (bag.hearts) {
      view->RotateMa(kTray, 8);
      view->PlayBigParticle(bag.hearts, Vec3(0));
    }
    if (bag.praise) view->VoSound(bag.praise);
    if (i + 1 < kBags.size()) co_await Seconds(1.2f);
  }
  view->ObMoveAway(kGlass);
}

Routine CreamPlate::Movebutterknife(NodeRef knife, NodeRef tray) {
  if (movebutterknifeIndex >= int(kStrokes.size())) co_return;
  view->TakeFromHand(knife);
  creamscale -= kButterPerStroke;
  const int stroke = ++movebutterknifeIndex;
  knifepos = kStrokes[stroke - 1].knifeAt;
  if (const char* praise = kStrokes[stroke - 1].praise) view->VoSound(praise);
  co_await MoveLocal(knife, knifepos, 0.2f);
  co_await RotateLocal(knife, kBladeDown, 0.2f);

  const std::string patch = Patch(stroke);
  view->VoSound("frosting");
  view->PlayRandomSmallParticle(patch);
  Scale(knife->Child(0), creamscale, 0.2f);
  view->Replace(PatchMark(stroke), patch);
  view->Shake(patch);
  co_await RotateLocal(knife, kBladeSpread, 0.2f);

  if (stroke < int(kStrokes.size())) {
    co_await view->ReturnAndOffer(knife, Patch(stroke + 1), 0.4f);
    view->Get(PatchMark(stroke + 1), true);
    co_return;
  }
  view->ToolJumpAway(knife);
  co_await Seconds(0.4f);
  Answer(*view, tray, TrayHop(0.8f));
  view->PlayBigParticle("11", Vec3(0, -1.5f, 0));
  view->_canGo = true;
}

void CreamPlate::OnDownmovepaper() {
  view->VoSound("paper");
  Hold::Press(*view, kPaperWork);
}

void CreamPlate::OnUpmovepaper() { Hold::Release(*view, kPaperWork); }

void CreamPlate::Finishimovepaper() {
  view->VoSound("paper_open");
  view->Get("movepaperclickp", false);
  Hold::End(*view, kPaperWork);
  Answer(*view, kTray, TrayHop(0.6f));
  view->PlayBigParticle("upStar_1", Vec3(0, -1, 0));
}

Routine CreamPlate::Movepipingbag(NodeRef bag, const Bag& row) {
  const NodeRef drop = view->Get(row.drop);
  co_await Pour(*view, bag, drop, PipingOf(row), Bind([this, drop] { view->Shake(drop); }));
}

COMPONENT(CreamPlate, Component) {
  METHOD(Movebutterknife, OnDownmovepaper, OnUpmovepaper, Finishimovepaper);
  // "Movepipingbagpink" and so on, one for each bag.
  for (const CreamPlate::Bag& bag : kBags) {
    wiring.Method(fmt::format("Move{}", bag.name),
                  [&bag](CreamPlate& step, NodeRef dragged, NodeRef /*tray*/) {
                    return step.Movepipingbag(dragged, bag);
                  });
  }
}

}  // namespace Level6
