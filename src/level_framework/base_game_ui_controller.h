#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class BasePopUp;
class BaseTool;
class ColumnLayout;
class RowLayout;

/// The UI of a level, on its "Canvas": the corner buttons, Next and Before, the hint hands and the bars.
///
/// On the left and at the bottom there is a first bar, of tools, and a second bar, which shows one group of
/// icons as its page. Taps and hovers reach the level's controller as messages: see docs/level_scene.md.
class BaseGameUIController : public Component {
 public:
  // Found at creation. Only the first three must exist; what needs a missing one does nothing.
  NodeRef btnHome, btnStore, btnMoregame;
  NodeRef btnShare, btnNext, btnbefore;
  NodeRef handTip, handClickTip;
  NodeRef firstBar, secondBar, m_SecondContent;
  NodeRef bottomFirstBar, bottomSecondBar, m_BottomSecondContent;
  /// Where the icon groups wait while they are not shown.
  NodeRef secondIconParent, secondIconParentBottom;

  Tween m_HandTipQue;  ///< The running drag hint.
  std::vector<Ref<ColumnLayout>> SecondIcons;
  std::vector<Ref<RowLayout>> BottomSecondIcons;
  std::vector<Ref<BaseTool>> tools;  ///< Of the first bar that was set up last.

  // Anchored positions of the bars.
  float firstBarStayPosX = 103;
  float secondBarStayPosX = 90;
  float barHidePosX = -130;
  float firstBottomBarStayPosY = 30;
  float firstBottomBarHidePosY = -280;

  /// These get the icon and "Confirmed" messages too.
  std::vector<NodeRef> secondIconMessageReciever;
  /// Whether a second bar's close button brings the first bar back.
  bool hideSecondBarAutoShowFirstBar = true;

  /// Drops the corner buttons in from above the screen.
  Routine ShowUI(float delay = 0);
  void ShowShareBtn();

  // A button that is already shown keeps its first action. A tap hides it and runs the action once.
  void ShowNextStepBtn(Action clickCallBack);
  /// Runs the action while the cross-fade covers the screen.
  void ShowNextStepBtn2(Action clickCallBack);
  void ShowBeforeStepBtn(Action clickCallBack);
  // These keep the button's scale, so that it comes back without a pop.
  void ClearNextStepBtn();
  void ClearBeforeStepBtn();

  // Positions are in the world. A hand that is already shown stays as it is.
  void ShowHandTip(Vec3 startPos, Vec3 endPos, float during);
  void HideHandTip();
  void ShowHandClickTip(Vec3 pos);
  void HideHandClickTip();

  /// Parks a node one screen's width off its near side.
  static void SetupTransform(NodeRef t);
  /// Slides a parked node back in.
  static void ShowTransform(NodeRef t, Action callback = {}, bool sound = true);
  /// Slides a node out; it stays active.
  static void HideTransform(NodeRef t, Action callback = {}, bool sound = true);

  template <std::derived_from<BasePopUp> T>
  Ref<T> ShowSecondPopup(std::string_view templateName, NodeRef start = {}) {
    return T::template Show<T>(templateName, start);
  }

  /// Registers the tools of a first bar with the level's controller, and forwards their hovers to it.
  void SetUpAllCollisionTriggerTools(NodeRef p);
  void SetupSecondIcon(Ref<ColumnLayout> vg);
  void SetupBottomBar();
  void SetupBottomSecondIcon(Ref<RowLayout> hg);
  /// Takes in a group made at run time: a column for the left bar, a row for the bottom one.
  void AddSecondIcons(NodeRef icons);

  void ShowFirstBar(Action callBack = {});
  void HideFirstBar();
  void ShowSecondBar(std::string_view barName);
  void ShowSecondBar(int index);
  void ShowSecondBar(NodeRef bar);
  /// Puts the page back among the waiting groups.
  void ClearSecondBarContent();
  /// Reports the page as confirmed. It stays in the bar until the next one is shown.
  void HideSecondBar(bool showFirstBar = true);

  void ShowBottomFirstBar(Action callBack = {});
  void HideBottomFirstBar();
  void ShowBottomSecondBar(std::string_view barName);
  void ShowBottomSecondBar(int index);
  void ShowBottomSecondBar(NodeRef bar);
  void ClearBottomSecondBarContent();
  void HideBottomSecondBar(bool showFirstBar = true);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void FindButtons();
  void ShowNext(Action onTap);
  /// Puts the Next button away, then runs the action.
  Action NextTapped(Action action);

  void SetupLeftBar();
  void SetupLooseTools(NodeRef parent);
  void WireIcons(NodeRef group, const std::string& message, Action afterwards);
  /// What stands for a left group in messages.
  static std::string LeftGroupName(NodeRef group);
  std::vector<NodeRef> Receivers() const;
  void SendConfirmed(const std::string& groupName);

  /// The slides out of the second bars; a show that cuts one short tidies the bar itself.
  Tween secondBarExit_, bottomSecondBarExit_;
};
