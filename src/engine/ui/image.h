#pragma once

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

/// The way an image fills as its amount rises. The round ones start at the top.
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

void Read(const Data& data, Fill& fill);

/// A picture stretched over the rectangle, keeping its slice borders if it has any. With no picture, plain
/// colour.
class Image : public Graphic {
 public:
  /// Shrinks the picture along one axis, so that it fits undistorted.
  bool preserveAspect = false;
  Fill fill = Fill::None;

  const Picture& GetPicture() const { return picture_; }
  /// A rectangle that was never given a size takes the picture's size and pivot.
  void SetPicture(Picture picture);

  /// The picture's own size in canvas units.
  Vec2 NativeSize() const;
  void SetNativeSize() { GetRect()->UseNaturalSize(); }

  float FillAmount() const { return fillAmount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

  /// The part of the rectangle that the whole picture covers.
  Rect PictureArea() const;
  void Draw(DrawList& list, Color tint) const override;

 protected:
  void OnCreate() override { SetPicture(picture_); }

 private:
  void DrawWhole(DrawList& list, Color tint) const;
  void DrawBar(DrawList& list, Color tint) const;
  void DrawPie(DrawList& list, Color tint) const;

  Picture picture_;
  float fillAmount_ = 1;
};
