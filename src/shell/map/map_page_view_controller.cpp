/*
 * Plays the map's intro and turns a tapped button into a loading level. The first three level
 * buttons are held back until a second after the rig's intro clip ends. LoadLevel and Choose both
 * read a number from the button's name into m_NextLv, look it up in a table of their own and
 * create a Loading; LoadLevel also celebrates and saves the number. The routines read m_NextLv
 * after a wait, so it has to stay unchanged between the choice and its burst or load.
 */
#include "shell/map/map_page_view_controller.h"

#include "ads_bridge/plugin_manager.h"
#include "engine/render/particles.h"
#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "popups/base_pop_up.h"
#include "shell/audio_manager.h"
#include "shell/block_layer.h"
#include "shell/loading.h"
#include "shell/unlock_manager.h"

COMPONENT(MapPageViewController, BaseGameViewController) {
  FIELD(levels, ad2, ad3, lv2ad, lv6ad, lv7ad, particlelist, MapArmature1, lovesome3, lovesome2, lovesome4);
  FIELD(scrollView, zcontent, oneAnm, twoAnm, threeAnm, bgz, fourp);
  METHOD(LoadLevel, Choose, ButtonHuaDong, FnishiOneAnm, FnishiTwoAnm, FnishiThreeAnm);
}

/// What a level button opens, and how its choice looks and sounds.
struct MapPageViewController::Stop {
  std::string scene;
  // A pointer to member, so that one static table serves whichever map is live.
  NodeRef MapPageViewController::*marker;
  std::string_view clip;
  bool stopsEffects;
  Vec2 burstOffset;
  std::vector<std::string_view> sounds;

  /// Null for a number that no stop has.
  static const Stop* Numbered(int number) {
    using Map = MapPageViewController;
    // clang-format off
    static const Stop kStops[]{
        {"Level1", nullptr,     "choose1", false, {-0.2f, 0}, {"vocal/3_1", "vocal/magic_choose"}},
        {"Level2", &Map::ad2,   "choose3", true,  {0.2f, 0},  {"vocal/3_2", "vocal/magic_choose"}},
        {"Level3", &Map::ad3,   "choose2", true,  {0, -0.5f}, {"vocal/bounce", "vocal/3_3", "vocal/magic_choose"}},
        {"Level5", &Map::lv2ad, "4_lv2",   true,  {0, 0},     {"vocal/bounce", "magic/magic10", "vocal/3_2"}},
        {"Level6", &Map::lv6ad, "7_lv5",   false, {0, -0.5f}, {"vocal/3_5", "vocal/magic_choose", "magic/magic10"}},
        {"Level7", &Map::lv7ad, "8_lv6",   false, {0, -1.2f}, {"vocal/3_6", "vocal/magic_choose", "magic/magic10"}},
    };
    // clang-format on
    return number >= 1 && number <= std::ssize(kStops) ? &kStops[number - 1] : nullptr;
  }
};

namespace {

constexpr size_t kLevelsInIntro = 3;
constexpr float kLoadingDelay = 2;

struct Choice {
  std::string scene = "Level1";
  std::string_view voice;
};

Choice ChoiceNumbered(int number) {
  static const Choice kChoices[]{
      {"Level1", "Vo/map_chosen"}, {"Level2", ""}, {"Level3", ""}, {"Level4", "Vo/8"}, {"Level5", "Vo/9"}};
  return number >= 1 && number <= std::ssize(kChoices) ? kChoices[number - 1] : Choice{};
}

// Gives 0 for a name with no leading number, which both tables treat as unknown.
int NumberOf(NodeRef button) { return std::atoi(button->name.c_str()); }

void Sound(std::string_view path, float delay = 0) {
  AudioManager::Instance()->PlaySoundEffect(path, 1, delay);
}

}  // namespace

void MapPageViewController::OnCreate() {
  OfferLevels(kLevelsInIntro, false);
  // The default of 2 matches neither this test nor the next, so a key that was never saved leaves
  // its flag as it is.
  if (Preferences::GetInt("bool_isFnishilv4_istrue", 2) == 1) isFnishilv4 = true;
  if (Preferences::GetInt("bool_isOvenLevel_isfalse", 2) == 0) isOvenLevel = true;
  // Some levels count two returns, or one a serving, so the count can pass 3 without stopping at it.
  if (FnishiLvs >= 3) {
    // Cleared before the pop-up, or each later visit to the map would ask again.
    FnishiLvs = 0;
    BasePopUp::Show("RateUsPopUp");
  }
}

Routine MapPageViewController::ShowAnim() {
  Sound("vocal/3");
  Sound("vocal/drop_fruit");
  Sound("vocal/bounce", 1);
  Sound("vocal/bounce", 2);
  // The clip runs beside the timeline below, which shows its nodes at about 0.2, 1.2 and 2.2
  // seconds. The end of the clip, not of this routine, leads to EndIntro.
  MapArmature1->PlayOnce("animation2", Bind(&MapPageViewController::EndIntro));
  co_await Seconds(0.2f);
  lovesome3->SetActive(true);
  co_await Seconds(1);
  lovesome2->SetActive(true);
  co_await Seconds(1);
  lovesome4->SetActive(true);
  co_await Seconds(0.3f);
}

void MapPageViewController::EndIntro() {
  MapArmature1->Loop("standby");
  StartRoutine(DelayCallBack(1, Bind([this] {
                               // Buttons after the third aren't held back, so a level may already
                               // be loading by now. Offering the first three then would undo the
                               // lock that LoadLevel put on them.
                               if (!Loading::current) OfferLevels(kLevelsInIntro, true);
                             })));
}

void MapPageViewController::OfferLevels(size_t count, bool offered) {
  for (size_t i = 0; i < count; ++i) {
    // The checked access throws if the scene lists fewer buttons than `count`.
    levels.at(i)->SetActive(offered);
    levels.at(i)->Get<Button>()->SetEnabled(offered);
  }
}

void MapPageViewController::LoadLevel(NodeRef button) {
  m_NextLv = NumberOf(button);
  // Every button goes, so that a second tap can't start another load.
  OfferLevels(levels.size(), false);
  // Button "4" finds the fourth stop, so it opens "Level5" while 4 is the number saved. Button "9"
  // finds none: it opens "Level1" without a celebration, and 9 is still saved.
  const Stop* stop = Stop::Numbered(m_NextLv);
  if (stop) Celebrate(*stop, button);
  UnlockManager::currentLv = m_NextLv;
  UnlockManager::Instance().SaveCurrentlv();

  const std::string scene = stop ? stop->scene : "Level1";
  const Ref<Loading> loading = Loading::Create(scene, kLoadingDelay);
  if (scene == "Level1") return;
  loading->OnLoadStart.Add(
      Bind([] { PluginManager::Instance()->ShowRewardAdOrShowCrossIfRewardNotReady(); }));
}

void MapPageViewController::Celebrate(const Stop& stop, NodeRef button) {
  StartRoutine(PlayPartice());
  // The first stop has no marker, and a map may leave the others unset, so both the pointer and
  // the node it leads to are tested.
  if (stop.marker && this->*stop.marker) (this->*stop.marker)->SetActive(false);
  MapArmature1->PlayOnce(stop.clip);
  // Has to come before the loop below, or it would cut off this stop's own sounds.
  if (stop.stopsEffects) AudioManager::Instance()->StopAll();
  // PlayPartice has already started but waits half a second before it plays, so the burst is in
  // place by then. A stop was found, so the index is from 0 to 5, and the list needs an entry for
  // it.
  particlelist.at(m_NextLv - 1)->GetNode()->SetPosition(button->Position() + Vec3(stop.burstOffset, 0));
  for (std::string_view sound : stop.sounds) Sound(sound);
}

Routine MapPageViewController::PlayPartice() {
  co_await Seconds(0.5f);
  particlelist.at(m_NextLv - 1)->Play();
}

void MapPageViewController::Choose(NodeRef button) {
  // Blocks further taps until LoadNextLv has created the loading and removes the layer.
  BlockLayer::Show();
  m_NextLv = NumberOf(button);
  Sequence().Append(Scale(button, 1.2f, 0.5f)).Append(Scale(button, 1, 0.5f));
  Sound("Vo/magic1");
  StartRoutine(LoadNextLv());
}

Routine MapPageViewController::LoadNextLv() {
  co_await Seconds(0.5f);
  // A number outside 1 to 5 gives a default Choice, which opens "Level1".
  const Choice choice = ChoiceNumbered(m_NextLv);
  if (!choice.voice.empty()) Sound(choice.voice);
  Loading::Create(choice.scene, kLoadingDelay);
  BlockLayer::Remove();
}

void MapPageViewController::ButtonHuaDong() {
  scrollView->SetEnabled(true);
  // The rig moves the same content, so it has to let go for scrolling to take effect.
  zcontent->Get<Rig>()->SetEnabled(false);
}

void MapPageViewController::FinishAnimation(NodeRef animation) {
  animation->SetActive(false);
  fourp->SetActive(true);
  bgz->SetActive(false);
}
