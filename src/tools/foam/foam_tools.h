#pragma once

#include "tools/base_tool.h"
#include "tools/foam/foam_bed.h"

/// A tool of the UI that lays foam under its trigger as it is dragged.
class FoamLayingTool : public BaseTool, public FoamBed {
 public:
  AudioClip addFoamSound, removeFoamSound;  ///< A clip wins over its path.
  Event<> onAddComplete;                    ///< Once in the tool's life.

  void AddFoam(Vec3 worldPos);
  /// Silences the tool and restores its icon. Unless `keepStatus`, all its foam shrinks away.
  void ResetStatus() override;

 protected:
  void OnStart() override;
  void OnDisable() override { OnDragToolEnd(m_drag, std::nullopt); }
  void OnDragTool(Ref<UGUIDrag> drag, const PointerEvent& event) override;

  void PlayAddSound() const override;
  void PlayRemoveSound() const override;
  virtual void OnFoamAdded() {}
  void RestoreIcon();

 private:
  bool m_isComplete = false;
};

/// Lays foam that swells and sinks, and fills the progress bar.
class FoamTool : public FoamLayingTool {
 public:
  bool showProgress = true;
  /// A foam under a cleaner goes, in each move, with a chance of one percent less than this.
  int removeRate = 100;

  /// Puts the chosen tool down, if it is of this kind.
  static void DisableCurrentFoamTool();

  /// The foam slides down as it shrinks.
  void RemoveFoarmAnim(NodeRef foam) override;

 private:
  void OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) override;
  void OnFoamAdded() override;
  Action WhenGrown(NodeRef foam, float scale) const override;
  bool ComesOff() const override;
};

/// Lays still foam, without the progress bar.
class FoamGroupTool : public FoamLayingTool {
 public:
  void ResetStatus() override;
};
