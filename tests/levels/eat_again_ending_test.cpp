/*
 * Serves the closing meal with the options of several levels and checks what a first pass leaves
 * behind, how the buttons come back and what each bite plays. Meal replaces the eating with a
 * call: helpings raise eatIndex until the running routine sees a full pass, sets isrestart and
 * makes the offer, and later helpings ask for the offer directly. Progress is kept in preferences
 * and in static fields of CrossLevelState, so tests set those fields first or compare with their
 * earlier value. The last test comes to the meal through the decoration pages.
 */
#include "levels/common/eat_again_ending.h"

#include "engine/audio/sound_record.h"
#include "engine/render/particles.h"
#include "engine/scene/wiring.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/common/decoration_pages.h"
#include "levels/level5/drinking.h"
#include "levels/level6/eating.h"
#include "levels/level7/eating.h"
#include "support/engine_fixture.h"

namespace {

/// A meal whose helpings are eaten at a call.
class Meal : public EatAgainEnding {
 public:
  explicit Meal(Options options) : EatAgainEnding(std::move(options)) {}

  Routine MyEat() override { co_await SetTheTable(); }
  // On the first pass a helping is only counted, and the routine notices it on a later frame.
  // After that the offer is made at once and eatIndex stays as it is. The cast gives both branches
  // the type void, as the operator requires.
  void EatHelping() { isrestart ? OfferAgain() : void(++eatIndex); }

  using EatAgainEnding::PlayBigParticle;

  int listened = 0;  ///< Times the level was asked to listen to its buttons.

 private:
  // Stands in for the level's own listeners; the count shows that they are asked for once, however
  // often the buttons return.
  void ListenToButtons() override { ++listened; }
};

/// Pages of hats that lead to the meal; a pick is over at once.
class HatPages : public DecorationPages {
 public:
  // One voice for each of the three pages, with the ending that hands over to the meal.
  HatPages()
      : DecorationPages("treat",
                        {.voices = {"bounce", "drop_fruit", "mould_in"}, .ending = Ending::EatAgain}) {}

  void Begin() { Open(); }
  void Pick(NodeRef icon) { EndPick(BeginPick(icon)); }
};

struct Level {
  const char* name;
  const EatAgainEnding::Options& options;
  /// The meal is that of the third set's own level, which it marks as reached and as played again.
  bool isThreeLevel = false;
};

void PrintTo(const Level& level, std::ostream* out) { *out << level.name; }

const Level kLevels[] = {
    {"Level5", Level5::Drinking::kMeal},
    {"Level6", Level6::Eating::kMeal},
    {"Level7", Level7::Eating::kMeal, true},
};

class MealTest : public EngineTest {
 protected:
  MealTest() {
    // The buttons start hidden, at scale 0 and disabled, so the meal has to undo all of it. Each
    // has a partner ending in _p that shows while the button comes in.
    Load(R"(
- include: level/skeleton
  with: {page: BarePage, view: StepController, ui: BaseGameUIController}
- +GameView: {StepController: {eatPic: pic1, eatPic2: pic2, eatPic3: pic3, eatPicPop: pop}}
- +Dec:
    children:
      - treat: {tag: use, active: false}
      - for: {plate: [eatplatebox, eatstandbox]}
        do:
          - $plate: {tag: use}
      - for: {name: [pic1, pic2, pic3, pop]}
        do:
          - $name: {active: false}
- +Tools:
    children:
      - for: {name: [colorbtn, gillterbtn, brushbtn]}
        do:
          - $(name)_p: {tag: use, active: false}
          - $name: {tag: use, active: false, scale: 0, Rect: {size: [150, 150]}, Image: {}, Button: {enabled: false}}
- +Bottom_Anchor/SecondIcons:
    children:
      - for: {page: [Hat, Bow, Pin]}
        do:
          - $page: {from: icon_row, children: [{icon_$(page)_1: {from: bar_icon, with: {picture: ui/buttons/tick}}}]})");
    view = FindComponent<StepController>();
  }

  Ref<Meal> Serve(const EatAgainEnding::Options& options) {
    meal = view->GetNode()->Add<Meal>(options);
    // Runs the routine up to its first wait, so what it does at the very start can be checked
    // without a frame in between.
    meal->StartRoutine(meal->MyEat());
    return meal;
  }

  // A button takes taps only when both hold; while it closes it is disabled first and hidden
  // later.
  bool IsOpen(const char* button) { return At(button)->IsActive() && At(button)->Get<Button>()->IsEnabled(); }

  Ref<StepController> view;
  Ref<Meal> meal;
};

class MealOfLevelTest : public MealTest, public testing::WithParamInterface<Level> {};

using testing::Contains;

TEST_P(MealOfLevelTest, TheFirstPassMakesTheSetOnceAndTheButtonsComeBackAfterEveryLaterHelping) {
  const EatAgainEnding::Options& options = GetParam().options;
  // Static, so it may carry a count from other tests; the difference is what matters.
  const int returns = CrossLevelState::FnishiLvs;
  CrossLevelState::isThreeLevel = CrossLevelState::islv3Agin = false;
  Serve(options);
  // The fallback of 2 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Preferences::GetInt("bool_isOvenLevel_isfalse", 2), 0) << "as soon as the meal starts";
  EXPECT_EQ(CrossLevelState::isThreeLevel, GetParam().isThreeLevel);
  RunSeconds(0.3f);
  // Asks for the node's own flag, so a hidden parent would not matter.
  EXPECT_EQ(At("pic1")->IsActiveSelf(), options.showsEatPics);
  EXPECT_FALSE(At("pop")->IsActiveSelf());

  // Starts at 1 and so stops one helping short of a full pass; the one that completes it follows
  // below.
  for (int helping = 1; helping < options.passSize; ++helping) meal->EatHelping();
  RunFrames(2);
  EXPECT_FALSE(Preferences::GetAsText("bool_isLv3_istrue")) << "before the last helping of the pass";
  meal->EatHelping();
  RunFrames(1);
  EXPECT_EQ(Preferences::GetInt("bool_isLv3_istrue", 0), 1);
  EXPECT_EQ(meal->eatIndex, options.countAfterPass);
  EXPECT_TRUE(meal->isrestart);
  EXPECT_EQ(CrossLevelState::islv3Agin, GetParam().isThreeLevel);

  // Looks a tenth of a second before and after the delay, to pin the moment the offer comes.
  RunSeconds(options.offerDelay - 0.1f);
  EXPECT_FALSE(view->ui->btnNext->IsActive());
  RunSeconds(0.2f);
  EXPECT_TRUE(view->ui->btnNext->IsActive());
  for (const char* button : options.openedButtons) {
    EXPECT_TRUE(At(fmt::format("{}_p", button))->IsActive()) << button;
    EXPECT_FALSE(IsOpen(button)) << button << " takes no tap while it spins in";
  }
  RunSeconds(0.8f);
  for (const char* button : options.openedButtons) {
    EXPECT_TRUE(IsOpen(button)) << button;
    EXPECT_FALSE(At(fmt::format("{}_p", button))->IsActive()) << button;
  }

  for (int again = 0; again < 3; ++again) {
    // Everything is put away first, so buttons seen afterwards were brought back by this helping.
    // Closing disables them at once and hides them within half a second.
    view->ClearNextBtn();
    meal->CloseBtns();
    for (const char* button : options.closedButtons)
      EXPECT_FALSE(At(button)->Get<Button>()->IsEnabled()) << button;
    RunSeconds(0.5f);
    for (const char* button : options.closedButtons) EXPECT_FALSE(At(button)->IsActive()) << button;
    meal->EatHelping();
    RunSeconds(1);
    for (const char* button : options.openedButtons)
      EXPECT_TRUE(IsOpen(button)) << button << " after helping " << again;
    EXPECT_TRUE(view->ui->btnNext->IsActive());
  }
  EXPECT_EQ(CrossLevelState::FnishiLvs, returns + 1) << "counted once, whatever is eaten again";
  EXPECT_EQ(meal->listened, 1);
  TakeErrors();  // This scene has no words of its own to offer the buttons with.
}

INSTANTIATE_TEST_SUITE_P(Levels, MealOfLevelTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MealTest, TheMacaronsMakeTheSetAfterEveryServingAndClearTheirStandEachTime) {
  const int returns = CrossLevelState::FnishiLvs;
  Serve(Level7::Eating::kMeal);
  RunSeconds(0.3f);
  for (int serving = 1; serving <= 3; ++serving) {
    // Wipes the marks of the serving before, so each serving has to write them anew.
    Preferences::DeleteKey("bool_isLv3_istrue");
    CrossLevelState::islv3Agin = false;
    // Set by hand because EatHelping no longer counts once isrestart is up. Six is a full serving
    // here, and the next frame must take the count back to 0.
    meal->eatIndex = 6;
    RunFrames(1);
    EXPECT_EQ(meal->eatIndex, 0) << "serving " << serving;
    EXPECT_EQ(Preferences::GetInt("bool_isLv3_istrue", 0), 1) << "serving " << serving;
    EXPECT_TRUE(CrossLevelState::islv3Agin) << "serving " << serving;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(At("eatstandbox")->LocalPosition().x, -6.5f) << "serving " << serving;
    // Put back by hand, so the next serving has to move the stand away again.
    At("eatstandbox")->SetLocalPosition(Vec3(0));
    RunSeconds(1.9f);
    EXPECT_TRUE(IsOpen("gillterbtn")) << "serving " << serving;
    view->ClearNextBtn();
    meal->CloseBtns();
    RunSeconds(0.5f);
  }
  // Here every full serving counts, unlike the helpings above that went through OfferAgain and
  // left the total at one.
  EXPECT_EQ(CrossLevelState::FnishiLvs, returns + 3);
  EXPECT_EQ(meal->listened, 1);
  TakeErrors();  // This scene has no words of its own to offer the buttons with.
}

TEST_F(MealTest, EachBiteHasTheNextWordsInACycleOfTenAndTheNextOfSixEffects) {
  Serve(kLevels[0].options);
  // Ten words in a round: 141 to 148, then 141 and 142 once more. Bites 11 and 12 begin the next
  // round, so the same two follow again.
  const std::array kWords{141, 142, 143, 144, 145, 146, 147, 148, 141, 142, 141, 142};
  for (int bite = 0; bite < std::ssize(kWords); ++bite) {
    // All six are stopped first, so the one found playing was started by this bite.
    for (int effect = 1; effect <= 6; ++effect) At(fmt::format("par{}", effect))->Get<Particles>()->Stop();
    Sounds().missing.clear();
    meal->PlayBigParticle();
    EXPECT_THAT(Sounds().missing, Contains(fmt::format("vocal/{}", kWords[bite]))) << "bite " << bite + 1;
    // The first bite plays par2, as 1 % 6 + 1 = 2; the fifth plays par6 and the sixth comes round
    // to par1.
    EXPECT_TRUE(At(fmt::format("par{}", (bite + 1) % 6 + 1))->Get<Particles>()->IsPlaying())
        << "bite " << bite + 1;
  }
  TakeErrors();  // This scene has none of the words.
}

TEST_F(MealTest, ColorEatShowsThePictureAtImageUrlAndKeepsItsOwnWhenThereIsNone) {
  const NodeRef colorEat = Load("- badge: {Image: ui/buttons/tick}");
  const auto image = colorEat->Get<Image>();
  // The same image goes through all three cases, so the last one, whose picture does not exist,
  // must still show the cross from the case before.
  for (const auto& [url, shown] :
       {std::pair{"", "ui/buttons/tick"}, std::pair{"ui/buttons/cross", "ui/buttons/cross"},
        std::pair{"ui/buttons/nothing", "ui/buttons/cross"}}) {
    meal = view->GetNode()->Add<Meal>(kLevels[0].options);
    // Both fields are set before the routine starts, because the picture is checked without a
    // frame in between.
    meal->ImageUrl = url;
    meal->ColorEat = colorEat;
    meal->StartRoutine(meal->MyEat());
    EXPECT_EQ(image->GetPicture().name, shown) << "ImageUrl \"" << url << "\"";
  }
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("ui/buttons/nothing")));
}

TEST_F(MealTest, TheLastPageOfDecorationsServesTheMealBehindTheCover) {
  // Static, and true at the end of this test, so it has to be lowered first for the check to mean
  // anything.
  CrossLevelState::isOvenLevel = false;
  const auto pages = view->GetNode()->Add<HatPages>();
  // Added but not started, unlike in Serve: the pages have to start it themselves.
  meal = view->GetNode()->Add<Meal>(kLevels[0].options);
  pages->Begin();
  RunSeconds(2);
  for (const char* page : {"Hat", "Bow", "Pin"}) {
    pages->Pick(At(fmt::format("icon_{}_1", page)));
    // Turns to the next page twice; the third time there is none left and the meal begins.
    pages->NexBtnFun();
    RunSeconds(1.5f);
  }
  // The mark that the meal leaves as it starts, so it shows that the meal is running.
  EXPECT_EQ(Preferences::GetInt("bool_isOvenLevel_isfalse", 2), 0);
  EXPECT_TRUE(CrossLevelState::isOvenLevel);
}

}  // namespace
