#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

class Image;
class Sprite;

/// Shows the item that a pair of tweezers holds.
class TweezerLogic : public Component {
 public:
  Ref<Image> tweezerItemImage;

  void ClearItem();
  void AddItem(Picture spr);
  /// `scale` multiplies the present one.
  void AddItem(Picture spr, float scale, bool animation);
  // These also take the source's angle and material.
  void AddItem(Ref<Sprite> render);
  void AddItem(Ref<Image> img);
  void AddItem(Ref<Image> img, float scale);
  /// This one takes neither.
  void AddItem(Ref<Sprite> render, float scale);

 private:
  void OnStart() override { ClearItem(); }
  template <class Source>
  void TakeLookOf(Ref<Source> source);
};

/// A tray that slides in and collects pictures. Its slots are the images below it that have no picture. It
/// hides itself at creation, so a scene leaves it active.
class TweezerPlate : public Component {
 public:
  int startPosX = 190;  ///< Anchored, when hidden.
  int endPosX = -180;   ///< When shown.

  void Show(Action callback = {});
  void Hide(Action callback = {});
  /// Takes the node into its middle, and leaves with it.
  void AddToPlateAndHide(NodeRef transform, Action callback = {});

  /// The picture hops from a point of the world onto the tray, unless that is full.
  void AddSpriteToPlate(Vec3 position, Picture spr);
  void AddImageToPlate(Ref<Image> img);
  void AddSpriteRendererToPlate(Ref<Sprite> render);
  void ClearAllSprite();

 private:
  void OnCreate() override { GetNode()->SetActive(false); }
};
