/*
 * Moves a level from one step to the next behind a picture of the screen. A tap on Next blocks
 * input and waits out the delay; then a routine captures the view onto the `wave` sprite, runs the
 * step's change and lets the old picture fade or ripple away. The change waits until a frame has
 * ended with the picture in place.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "level_framework/base_game_view_controller.h"
#include "shell/block_layer.h"

namespace {

// Created on first use and kept in the sprite, so later calls tune the same material.
MaterialPtr MaterialOf(NodeRef wave) {
  MaterialPtr& material = wave->Get<Sprite>()->material;
  if (!material) material = Material::Create(Shader::Wave);
  return material;
}

}  // namespace

void BaseGameViewController::NextStep(Action callback, float delay) {
  // Takes down the block put up at the tap, after the callback. `Capture_wave` calls this before
  // its fade, so input is back while the old picture is still fading.
  const Action changeStep = Bind([this, callback] {
    callback();
    ClearNextBtn();
    BlockLayer::Remove();
  });
  const Action startWave = Bind([this, changeStep] { StartRoutine(Capture_wave(changeStep)); });
  ShowNextBtn(Bind([this, delay, startWave] {
    BlockLayer::Show();
    StartRoutine(DelayCallBack(delay, startWave));
  }));
}

Routine BaseGameViewController::WaitNextStep(Action callback, float delay) {
  // Shared, because the button may outlive this routine.
  const auto changed = std::make_shared<bool>(false);
  const Action change = Bind([callback, changed] {
    callback();
    *changed = true;
  });
  NextStep(change, delay);
  // Resumes once the callback has run, which is before the wave has faded out.
  co_await Until([changed] { return *changed; }, "a tap on Next");
}

Routine BaseGameViewController::Capture_wave(Action callBack, Action callBack2) {
  co_await EndOfFrame();
  ShowCaptureOnWave();
  const MaterialPtr material = MaterialOf(wave);
  material->SetFloat("_AngularVelocity", 8);
  // Lets a frame end with the picture on the wave before `callBack` changes the level.
  co_await EndOfFrame();

  callBack();
  const auto setAlpha = [material](float alpha) { material->SetColor("_Color", kWhite.WithAlpha(alpha)); };
  setAlpha(1);
  co_await TweenValue(
      this, [] { return 1.0f; }, setAlpha, 0, 2);
  callBack2();
}

Routine BaseGameViewController::captrue_radition(Action callBack, Action callBack2) {
  wave->SetActive(true);
  co_await EndOfFrame();
  ShowCaptureOnWave();
  wave->Get<Sprite>()->color = kWhite;
  wave->SetLocalScale(1);
  const auto setStrength = [material = MaterialOf(wave)](float value) {
    material->SetFloat("_Strength", value);
  };
  setStrength(0);
  co_await EndOfFrame();

  callBack();
  // The strength rises from 0 to 2.2 in 0.6 seconds, then the wave fades for 0.5, so the picture
  // is gone after 1.1. Nothing here waits for that: `callBack2` runs one frame later.
  Sequence()
      .Append(TweenValue(
                  this, [] { return 0.0f; }, setStrength, 2.2f, 0.6f)
                  .Ease(Ease::Linear))
      .Append(Fade(wave, 0, 0.5f).Ease(Ease::Linear));
  Scale(wave, 1.2f, 2);
  co_await EndOfFrame();
  callBack2();
}

void BaseGameViewController::ShowCaptureOnWave() {
  wave->Get<Sprite>()->picture = Picture::Of(CaptureCamera(captruCamers, {Vec2(0), kScreenSize}));
}

TexturePtr BaseGameViewController::CaptureCamera(Ref<Camera> camera, const Rect& rect) {
  const RenderTexturePtr whole = RenderTexture::Create(kScreenWidth, kScreenHeight);
  const Rect area = rect.Intersection(whole->Area());
  // A rect wholly off the screen gives a texture with nothing drawn into it.
  if (area.IsEmpty()) return whole;
  const Rect bottomLeft = Rect::FromCorner({0, kScreenHeight - area.Size().y}, area.Size());
  whole->DrawTexture(bottomLeft, camera->Capture(area), Material(Shader::Sprite));
  return whole;
}
