#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

/// A progress bar with a done mark, and a face that brightens when the bar is sent to 80 % and to 100 %.
class StepProgressIndicator : public Component {
 public:
  Ref<Image> doneMark, background, progress;
  Ref<Text> text;
  Ref<Image> smile1, smile2, smile3;

  void ShowProgress();
  void HideProgress(Action callback = {});
  /// To the fill `to` in `dt` seconds.
  void SetProgressTo(float to, float dt);
  void ResetProgress();

 private:
  void OnCreate() override { ShowOnly(nullptr); }
  void OnStart() override { ResetProgress(); }

  void ShowOnly(Ref<Image> face);
  void ShowStepTowards(float to);

  bool m_isShow = false;
};
