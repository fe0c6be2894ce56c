/*
 * Follows pop-ups and dialogs from opening to destruction by logging their events, together with
 * the global pause and resume, in one list whose order is then compared. Time is advanced in steps
 * that stop just before and after each change. Errors that a test provokes are taken out and
 * counted.
 */
#include "engine/scene/event_bus.h"
#include "engine/ui/ui_fixture.h"
#include "popups/base_pop_up.h"
#include "popups/dialogs/game_tip_pop_up_controller.h"
#include "popups/dialogs/question_dialogs.h"
#include "shell/widgets/director.h"

using testing::ElementsAre;

namespace {

class PopUpTest : public EngineTest {
 protected:
  PopUpTest() {
    Load("- Canvas: {tag: Canvas, Canvas: {}, children: [origin: {at: [200, 300]}]}");
    EventBus::Add(Director::EVENT_PAUSE, Note("pause"));
    EventBus::Add(Director::EVENT_RESUME, Note("resume"));
  }

  Action Note(std::string what) {
    // The action captures the fixture and appends to its list, so it must not run after the test
    // has ended.
    return Unowned([this, what] { happened.push_back(what); });
  }

  Ref<BasePopUp> Open(NodeRef scaleCenter = {}) {
    const auto popUp = BasePopUp::Show("RateUsPopUp", scaleCenter);
    // The handlers are added once Show has returned, so these events have to fire later than that,
    // while the pause is already noted by then.
    popUp->onStartEvent.Add(Note("fill"));
    popUp->onShowEvent.Add(Note("show"));
    popUp->onCloseEvent.Add(Note("close"));
    return popUp;
  }

  std::vector<std::string> happened;
};

TEST_F(PopUpTest, FliesInFromItsOriginAndClosesBehindABlocker) {
  const auto popUp = Open(At("origin"));
  // The flight is still under way: the container is well above the middle, its buttons ignore
  // touches and "show" has not been logged.
  RunSeconds(0.93f);
  EXPECT_THAT(happened, ElementsAre("pause", "fill"));
  EXPECT_GT(At("container")->Position().y, 1);
  EXPECT_FALSE(At("BtnRateUs")->Get<Graphic>()->catchesTouches);
  RunSeconds(0.9f);
  EXPECT_THAT(At("container")->Position(), IsAt(0, 0));
  EXPECT_TRUE(At("BtnRateUs")->Get<Graphic>()->catchesTouches);

  popUp->Close();
  RunSeconds(1.4f);
  // The blocker is still there 1.4 seconds after closing; 0.2 seconds later the game has resumed
  // and the pop-up is destroyed.
  EXPECT_TRUE(FindNode("BlockLayer2"));
  RunSeconds(0.2f);
  EXPECT_THAT(happened, ElementsAre("pause", "fill", "show", "close", "resume"));
  EXPECT_FALSE(popUp);
}

TEST_F(PopUpTest, ClosedTwiceWhileOpeningItLeavesNoBlockerAndNeverShows) {
  const auto popUp = Open();
  RunSeconds(1);
  popUp->Close();
  RunSeconds(0.3f);
  // The second call falls into the closing started by the first, so close and resume are still
  // logged once each.
  popUp->Close();
  RunSeconds(3);
  EXPECT_THAT(happened, ElementsAre("pause", "fill", "close", "resume"));
  EXPECT_FALSE(FindNode("BlockLayer2"));
}

TEST_F(PopUpTest, DropsFromTheTopOnceItsPicturesAreLoadedOrHaveFailed) {
  const auto popUp = Open();
  // Both settings are made after Show and still take effect, because the entrance begins later.
  popUp->animType = BasePopUp::AnimType::TopToCenter;
  popUp->preLoadTextures = {{"ui/buttons/tick.png"}, {"no/such.png"}};
  RunSeconds(0.6f);
  // The container waits 1200 above its place for the pictures. The missing one costs an error but
  // does not hold the entrance up.
  EXPECT_THAT(popUp->container->AnchoredPosition(), IsAt(0, 1200));
  RunSeconds(0.9f);
  EXPECT_THAT(happened, ElementsAre("pause", "fill", "show"));
  EXPECT_THAT(popUp->container->AnchoredPosition(), IsAt(0, 0));
  EXPECT_TRUE(popUp->loadedSprite["ui/buttons/tick.png"]);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PopUpTest, ShowPlacesATemplateThatIsNoPopUpAndReportsAMissingOne) {
  const auto dialog = BasePopUp::Show<ConfirmPopUpController>("ReteUsSecondPopUp", At("origin"));
  EXPECT_EQ(dialog->GetNode()->Parent(), At("Canvas"));
  EXPECT_FALSE(BasePopUp::Show("NoSuchPopUp"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PopUpTest, AQuestionGivesItsFirstAnswerToEveryAskerAfterResuming) {
  const auto answer = Unowned([this](bool yes) { happened.push_back(yes ? "yes" : "no"); });
  const auto dialog = ConfirmPopUpController::CreateAlert();
  dialog->Show("One?", answer);
  dialog->Show("Two?", answer);
  RunSeconds(1.3f);
  happened.clear();
  // The first answer is final: both askers get "yes", the later NO changes nothing, and the game
  // resumes before either hears it.
  dialog->OnClickYES();
  dialog->OnClickNO();
  RunSeconds(1.2f);
  // The dialog remains the shared instance until its closing is over, between 1.2 and 1.4 seconds
  // after the answer.
  EXPECT_EQ(ConfirmPopUpController::instance, dialog);
  RunSeconds(0.2f);
  EXPECT_THAT(happened, ElementsAre("resume", "yes", "yes"));
  EXPECT_FALSE(ConfirmPopUpController::instance);
}

TEST_F(PopUpTest, ATipCallsBackOnce) {
  const auto tip = GameTipPopUpController::CreateAlert();
  tip->Show("Stir!", Note("read"));
  RunSeconds(1);
  tip->OnClickClose();
  // The second click falls into the closing, so there is still one resume and one callback.
  tip->OnClickClose();
  RunSeconds(0.4f);
  EXPECT_THAT(happened, ElementsAre("pause", "resume", "read"));
  EXPECT_FALSE(tip);
}

}  // namespace
