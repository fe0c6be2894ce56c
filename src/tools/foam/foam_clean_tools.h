#pragma once

#include "tools/base_tool.h"

class FoamTool;
class Particles;

/// A tool of the UI that washes foam off, within the `triggerRadius` of its drag. It raises `onToolStart`
/// twice at each pick-up.
class FoamWashingTool : public BaseTool {
 public:
  Ref<Particles> showerParticle;  ///< Optional.
  std::vector<Ref<FoamTool>> foamTools;
  Event<> onCleanComplete;  ///< Whenever it takes off the last foam.

 protected:
  void OnDisable() override { OnDragToolEnd(m_drag, std::nullopt); }
  void OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent& event) override;
  void OnDragTool(Ref<UGUIDrag> drag, const PointerEvent& event) override;

  /// After each move, with the counts of foam.
  virtual void OnWashed(int /*before*/, int /*after*/) {}
  int FoamLeft() const;
  void StopShower();
};

/// Fills the progress bar, and showers until it is let go.
class FoamCleanTool : public FoamWashingTool {
 public:
  bool showProgress = true;

  /// Measures progress against the foam that there is now.
  void RefreshTotalFoamCount() { _totalFoamCount = FoamLeft(); }
  /// Resets every one of `foamTools`.
  void RemoveAllFoam();

 private:
  void OnStart() override;
  void OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) override;
  void OnWashed(int before, int after) override;

  int _totalFoamCount = 0;
};

/// Has no progress bar, and showers until it is back. It raises `onToolEnd` twice as well.
class FoamCleanGroupTool : public FoamWashingTool {
 private:
  void OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) override;
  void OnDragToolTweenOver(Ref<UGUIDrag> drag) override;
};
