#pragma once

#include <string>

#include "shell/game_page_manager.h"

class Image;
class RectTransform;
class Rig;

/// The home page: the girl's intro, the logo, Play and the buttons for grown-ups.
class HomePageManager : public GamePageManager {
 public:
  Ref<Image> btnPrivacy, btnRateUs, btnMore;  ///< Each slides in by its `UIEffect`.
  Ref<Image> btnPlay;                         ///< Has a particle system among its children.
  Ref<Image> btnReset;
  std::string androidPrivacyUrl;  ///< A web address, or a file of the assets.
  Ref<Rig> HomeAnimation, LogoAnimation;
  NodeRef logop, eatp, lovesome3;  ///< Particles for the logo, the girl's bites and her greeting.

  Routine ShowAnim();
  /// Slides in "MaskImage/PrivacyPanel" of the canvas, unless it was ever closed, and waits until it is.
  /// The panel's first child is its close button and the second its link.
  Routine ShowPrivacyPolicy();

  void OnClickPlay();
  void OnClickReset();
  void OnClickRateus();
  void OnClickPrivacy();

  /// Shows only in debug mode.
  void DebugToast(const std::string& message);
  static void SetAnchorPosOffset(Ref<RectTransform> rt, Vec2 offset);

 private:
  void Init() override;
  void OnLoadingRemoved() override { StartRoutine(ShowAnim()); }
  void Update() override;

  void ShowLogo();
  Routine OfferPlay();
  void ShowFullScreenAd();
  void FollowPrivacyLink(NodeRef link);
  void ClosePrivacyPanel(NodeRef panel);
};
