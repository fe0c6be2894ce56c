/*
 * Runs the home page from the hidden Play button to the passage to the map. `Init` shrinks and
 * disables Play behind the overlay; once that is gone, `ShowAnim` plays the timed intro and ends
 * by offering the button. A tap on Play silences the intro, then runs two tweens side by side, one
 * leading to the map and the other to an ad request. Reset and the Escape key ask through a
 * confirm dialog, and the privacy panel keeps a stored mark so that it is shown until it has been
 * closed.
 */
#include "shell/home/home_page_manager.h"

#include "ads_bridge/ads_manager.h"
#include "ads_bridge/plugin_manager.h"
#include "device/desktop.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "input/ui_touch_scale.h"
#include "popups/base_pop_up.h"
#include "popups/dialogs/question_dialogs.h"
#include "popups/effects/ui_effect.h"
#include "shell/audio_manager.h"
#include "shell/loading.h"
#include "shell/unlock_manager.h"

COMPONENT(HomePageManager, GamePageManager) {
  FIELD(btnPrivacy, btnRateUs, btnPlay, btnReset, btnMore, androidPrivacyUrl);
  FIELD(HomeAnimation, LogoAnimation, logop, eatp, lovesome3);
  METHOD(OnClickPlay, OnClickReset, OnClickRateus, OnClickPrivacy, ShowPrivacyPolicy);
}

namespace {

/// 1 once the privacy panel has been closed.
constexpr std::string_view kPrivacySeenKey = "GameFrist";

// Takes the delay before the volume, the reverse of `PlaySoundEffect`: a lone 1.5f here means a
// wait of 1.5 seconds at full volume.
void PlaySound(std::string_view path, float delay = 0, float volume = 1) {
  AudioManager::Instance()->PlaySoundEffect(path, volume, delay);
}

}  // namespace

void HomePageManager::Init() {
  // At scale 0 the button is invisible, and it stays disabled until `OfferPlay` has grown it.
  btnPlay->GetNode()->SetLocalScale(0);
  btnPlay->Sibling<Button>()->SetEnabled(false);
}

Routine HomePageManager::ShowAnim() {
  // These delays all count from now, whereas the waits below add up: the greeting shows at 0.8 s,
  // the bites at 1.8 s with the first "eat_jelly", the small buttons at 3.7 s and Play from 4.7 s.
  // A change to one wait shifts all that follow, but not the sounds.
  PlaySound("vocal/bounce", 1.5f);
  PlaySound("vocal/giggle1", 1);
  PlaySound("vocal/eat_jelly", 1.8f);
  PlaySound("vocal/eat_jelly", 3);
  // The logo hangs on the end of this animation, not on the waits below.
  HomeAnimation->PlayOnce("animation", Bind(&HomePageManager::ShowLogo));
  co_await Seconds(0.8f);
  lovesome3->SetActive(true);
  co_await Seconds(1);
  eatp->SetActive(true);
  co_await Seconds(1.9f);
  for (Ref<Image> button : {btnPrivacy, btnRateUs, btnMore}) button->Sibling<UIEffect>()->show();
  co_await Seconds(1);
  co_await OfferPlay();
}

void HomePageManager::ShowLogo() {
  HomeAnimation->Loop("standby");
  PlaySound("vocal/1");
  logop->SetActive(true);
  LogoAnimation->PlayOnce("animation", Bind([this] { LogoAnimation->Loop("standby"); }));
}

Routine HomePageManager::OfferPlay() {
  co_await Scale(btnPlay->GetNode(), 1.3f, 0.5f).Ease(Ease::OutBack);
  // Enabled only at full size, so a tap during the growth does nothing. The swing between 1.3 and
  // 1.1 that follows is not awaited, so the routine ends here.
  btnPlay->Sibling<Button>()->SetEnabled(true);
  Scale(btnPlay->GetNode(), 1.1f, 0.8f).Ease(Ease::InOutSine).Yoyo();
}

void HomePageManager::OnClickPlay() {
  const NodeRef play = btnPlay->GetNode();
  DebugToast("OnClickPlay");
  // Must come before the sounds below, which it would otherwise remove. It also drops intro
  // effects that are still waiting for their delay, and leaves the background music alone.
  AudioManager::Instance()->StopAll();
  // Keeps a second tap from starting the whole sequence again.
  btnPlay->catchesTouches = false;
  // The spin ends at 0.6 s and the new overlay waits 1 s more, then shows its transition for at
  // least 1.5 s. The ad request at 1.9 s thus comes while this scene still stands.
  Rotate(play, -360, 0.6f, Turn::Beyond360).OnComplete(Bind([] { Loading::Create("MapPage", 1); }));
  PlaySound("vocal/play");
  PlaySound("vocal/2");

  const Ref<Particles> burst = play->GetInChildren<Particles>();
  // Moved out to the button's parent, so that the burst neither spins nor swells with the button.
  burst->GetNode()->SetParent(play->Parent());
  burst->Play();
  Scale(play, 1.12f, 1.9f).OnComplete(Bind(&HomePageManager::ShowFullScreenAd));
}

void HomePageManager::ShowFullScreenAd() {
  // Each kind with the toast that announces its request, most wanted first.
  static const std::pair<AdType, const char*> kRequests[]{
      {AdType::AdTypeRewardedAds, "请求视频广告"},
      {AdType::AdTypeCrosspromoAds, "没有视频广告，请求chartboost广告"},
      {AdType::AdTypeInterstitialAds, "没有chartboost广告，请求插页广告"},
  };
  for (const auto& [type, toast] : kRequests) {
    DebugToast(toast);
    // The first kind that can be shown ends the search. If the rewarded ad fails and the
    // cross-promotion shows, no interstitial is requested.
    if (AdsManager::Instance()->ShowAds(type)) return;
  }
  DebugToast("没有插页广告");
}

void HomePageManager::OnClickReset() {
  const auto onAnswer = Bind([](bool yes) {
    if (yes) UnlockManager::Instance().ResetAllProgress();
  });
  const Ref<ConfirmPopUpController> dialog = ConfirmPopUpController::CreateAlert();
  dialog->txtInfo->SetFontSize(dialog->txtInfo->FontSize() + 5);
  dialog->Show("Reset all progress?", onAnswer, "reset");
}

void HomePageManager::OnClickRateus() { BasePopUp::Show("RateUsPopUp"); }

void HomePageManager::OnClickPrivacy() { OpenAddress(androidPrivacyUrl); }

void HomePageManager::Update() {
  // Escape is ignored under an overlay or while a confirm dialog is open, so repeated presses
  // don't pile up dialogs.
  if (Loading::current || !Input::KeyPressed(Key::Escape) || ConfirmPopUpController::instance) return;
  const auto onAnswer = Bind([](bool yes) {
    if (yes) PluginManager::Instance()->QuitGame();
  });
  ConfirmPopUpController::CreateAlert()->Show("Quit the game?", onAnswer, "quit");
}

Routine HomePageManager::ShowPrivacyPolicy() {
  co_await Seconds(2);
  // Only `ClosePrivacyPanel` writes the 1, so a panel that was shown but never closed comes back.
  if (Preferences::GetInt(kPrivacySeenKey) == 1) co_return;
  const NodeRef mask = FindNode("Canvas")->Find("MaskImage");
  const NodeRef panel = mask->Find("PrivacyPanel");
  mask->SetActive(true);
  PlaySound("UI/pop_up_open", 0.5f, 0.5f);
  co_await MoveY(panel, 1, 0.5f);

  const NodeRef close = panel->Child(0), link = panel->Child(1);
  link->Get<UITouchScale>()->onTouchClick.Add(Bind([this, link] { FollowPrivacyLink(link); }));
  close->Get<UITouchScale>()->onTouchClick.Add(Bind([this, panel] { ClosePrivacyPanel(panel); }));
  // `ClosePrivacyPanel` hides the mask after its slide, which ends this wait. A routine that
  // awaits this one goes on only then.
  co_await Until([mask] { return !mask->IsActiveSelf(); });
}

void HomePageManager::FollowPrivacyLink(NodeRef link) {
  // The link dips to 0.8 and returns, so the address opens 0.4 s after the tap.
  Sequence()
      .Append(Scale(link, 0.8f, 0.2f))
      .Append(Scale(link, 1, 0.2f))
      .OnComplete(Bind(&HomePageManager::OnClickPrivacy));
}

void HomePageManager::ClosePrivacyPanel(NodeRef panel) {
  PlaySound("UI/pop_up_close", 0.3f);
  MoveY(panel, 8, 0.7f).OnComplete(Bind([panel] {
    // Stored when the slide has ended; if the game quits during those 0.7 s, the panel appears
    // again next time.
    Preferences::SetInt(kPrivacySeenKey, 1);
    panel->Parent()->SetActive(false);
    panel->SetActive(false);
  }));
}

void HomePageManager::DebugToast(const std::string& message) {
  const Ref<PluginManager> plugin = PluginManager::Instance();
  if (plugin->AdsPlugin().getDebugMode()) plugin->InternalSDk().makeToast(message);
}

void HomePageManager::SetAnchorPosOffset(Ref<RectTransform> rt, Vec2 offset) {
  rt->SetAnchoredPosition(rt->AnchoredPosition() + offset);
}
