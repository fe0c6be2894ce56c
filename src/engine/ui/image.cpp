/*
 * Draws a picture, or plain colour, whole, as a straight bar or as a pie, depending on the fill
 * and its amount. The partial shapes are worked out as shares of a unit square, which are then
 * mapped alike onto the drawn area and the texture, so filling uncovers the picture instead of
 * squeezing it. Setting a picture also passes its native size and pivot to the rectangle.
 */
#include "engine/ui/image.h"

#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "engine/scene/wiring.h"

namespace {

constexpr Rect kWhole{Vec2(0), Vec2(1)};

// A share of 0.25 in a box from 10 to 30 is 15.
Vec2 PointIn(const Rect& box, Vec2 share) { return box.min + box.Size() * share; }
Rect PartOf(const Rect& box, const Rect& share) { return {PointIn(box, share.min), PointIn(box, share.max)}; }

// FromRight with 0.25 keeps x from 0.75 to 1; y stays whole.
Rect BarShare(Fill fill, float amount) {
  Rect share = kWhole;
  if (fill == Fill::FromLeft) share.max.x = amount;
  if (fill == Fill::FromRight) share.min.x = 1 - amount;
  if (fill == Fill::FromBottom) share.max.y = amount;
  if (fill == Fill::FromTop) share.min.y = 1 - amount;
  return share;
}

/// Where a clock's hand, that many degrees past twelve, meets the edge of the unit square.
Vec2 RimShare(float degrees) {
  // Sine for x and cosine for y make 0 degrees point up and let angles grow clockwise.
  const Vec2 hand(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
  // Dividing by the longer side pushes the hand out to the square: 45 degrees gives the corner (1,
  // 1), and 90 gives (1, 0.5).
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

COMPONENT(Image, Graphic) {
  wiring.Shorthand("picture");
  wiring.Property("picture", &Image::GetPicture, &Image::SetPicture);
  wiring.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
  FIELD(preserveAspect, fill);
  METHOD(SetNativeSize, SetFillAmount);
}

void Image::SetPicture(Picture picture) {
  // Must come first, since NativeSize reads the stored picture.
  picture_ = std::move(picture);
  GetRect()->SetNaturalShape(NativeSize(), picture_.pivot);
}

Vec2 Image::NativeSize() const { return picture_.Size() * kPixelsPerUnit; }

Rect Image::PictureArea() const {
  const Rect area = GetRect()->LocalRect();
  if (!preserveAspect || !picture_) return area;
  // How often the picture fits on each axis; the smaller number wins. A picture of 100 by 100 in a
  // room of 200 by 100 gets 2 and 1, so it stays 100 by 100, centred.
  const Vec2 room = area.Size() / NativeSize();
  return Rect::FromCenter(area.Center(), NativeSize() * std::min(room.x, room.y));
}

void Image::Draw(DrawList& list, Color tint) const {
  // The exact comparison works because clamping yields exactly 1 for anything above it.
  if (fill == Fill::None || fillAmount_ == 1) return DrawWhole(list, tint);
  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) return DrawPie(list, tint);
  DrawBar(list, tint);
}

void Image::DrawWhole(DrawList& list, Color tint) const {
  const Affine& toWorld = GetNode()->WorldTransform();
  if (picture_.slice == Slice{}) {
    list.AddQuad(picture_.texture, toWorld, PictureArea(), picture_ ? picture_.Uv() : kWhole, tint,
                 material.get());
  } else {
    // The scale brings the borders from picture pixels to canvas units, in step with NativeSize.
    list.AddSliced(picture_, toWorld, PictureArea(), kPixelsPerUnit / picture_.pixelsPerUnit, tint,
                   material.get());
  }
}

void Image::DrawBar(DrawList& list, Color tint) const {
  const Affine& toWorld = GetNode()->WorldTransform();
  const Rect share = BarShare(fill, fillAmount_);
  const Rect area = PartOf(PictureArea(), share);
  if (picture_.slice == Slice{}) {
    list.AddQuad(picture_.texture, toWorld, area, PartOf(picture_ ? picture_.Uv() : kWhole, share), tint,
                 material.get());
  } else {
    // The borders of a sliced picture do not stretch with its middle, so a share of the area is
    // not the same share of the texture. It is drawn whole and clipped instead.
    list.PushClip(toWorld.Bounds(area));
    DrawWhole(list, tint);
    list.PopClip();
  }
}

// One triangle for each eighth of a turn, so that every corner of the picture is the corner of one.
void Image::DrawPie(DrawList& list, Color tint) const {
  const Rect area = PictureArea();
  const Rect uv = picture_ ? picture_.Uv() : kWhole;
  // A negative angle mirrors the hand, which turns the pie the other way.
  const float direction = fill == Fill::Clockwise ? 1 : -1;
  const float end = 360 * fillAmount_;
  std::vector<Vertex> vertices;
  // An amount of 0.3 ends at 108 degrees and gives three triangles: 0 to 45, 45 to 90 and 90 to
  // 108. An amount of 0 gives none.
  for (float from = 0; from < end; from += 45) {
    for (Vec2 share :
         {Vec2(0.5f), RimShare(direction * from), RimShare(direction * std::min(from + 45, end))}) {
      // White, because the tint is passed along for all the triangles.
      vertices.push_back({PointIn(area, share), PointIn(uv, share), kWhite});
    }
  }
  list.AddTriangles(picture_.texture, GetNode()->WorldTransform(), vertices, tint, material.get());
}

void Read(const Data& data, Fill& fill) {
  ReadEnum(data, fill,
           {{"None", Fill::None},
            {"FromLeft", Fill::FromLeft},
            {"FromRight", Fill::FromRight},
            {"FromBottom", Fill::FromBottom},
            {"FromTop", Fill::FromTop},
            {"Clockwise", Fill::Clockwise},
            {"Anticlockwise", Fill::Anticlockwise}});
}
