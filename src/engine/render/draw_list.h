#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_state.h"
#include "engine/render/picture.h"
#include "engine/scene/layer.h"

/// What one camera sees in one frame, back to front. Renderers add to it; it leaves out what is off screen,
/// clear, clipped away or hidden behind an opaque picture (or the opaque band of one) that fills the view or
/// a band across it, and batches the rest.
///
/// In every call `toWorld` takes the shape's own units to the world, no texture means plain colour, and no
/// material means ordinary blending.
class DrawList {
 public:
  /// `view` is the part of the world that fills a target of `pixels`.
  DrawList(const Rect& view, Vec2 pixels, LayerMask layers = {});

  /// Whether the camera draws nodes of this layer. Asked by a renderer that draws other nodes than its own.
  bool Sees(int layer) const { return layers_.Contains(layer); }

  /// The picture at its own size, around its pivot.
  void AddPicture(const Picture& picture, const Affine& toWorld, Color color,
                  const Material* material = nullptr);
  /// The part `uv` of the texture, stretched over `area`.
  void AddQuad(const TexturePtr& texture, const Affine& toWorld, const Rect& area, const Rect& uv,
               Color color, const Material* material = nullptr);
  /// The picture stretched over `area`, except for its slice borders, whose pixels are `unitsPerPixel` wide.
  /// Borders shrink when they do not fit.
  void AddSliced(const Picture& picture, const Affine& toWorld, const Rect& area, float unitsPerPixel,
                 Color color, const Material* material = nullptr);
  /// Three vertices a triangle.
  void AddTriangles(const TexturePtr& texture, const Affine& toWorld, std::span<const Vertex> vertices,
                    Color color, const Material* material = nullptr);

  /// Until the matching `PopClip`, shows only what is inside this world rectangle. Clips nest.
  void PushClip(const Rect& worldArea);
  /// The same, but shows only what the picture's ink covers when stretched over `area`. Of the pictures
  /// around the innermost one, only the bounds count.
  void PushClip(const Picture& picture, const Affine& toWorld, const Rect& area);
  void PopClip();

  /// Whether an opaque picture fills the view, so that the target need not be cleared.
  bool CoversView() const { return coversView_; }
  int BatchCount() const { return static_cast<int>(batches_.size()); }
  /// Draws it all into the current target.
  void Submit() const;

 private:
  struct Batch {
    DrawState state;
    std::size_t first, count;
  };
  struct Clip {
    Rect area;
    TexturePtr mask;
    std::optional<Affine> toMask;
  };

  DrawState StateFor(const TexturePtr& texture, const Material* material) const;
  bool Shows(const DrawState& state, const Rect& bounds) const;
  Sampling SamplingFor(const Texture& texture, const Affine& uvToWorld) const;
  /// The shares of a quad showing the part `uv` of its texture that are to be drawn: where the texture is
  /// not clear, if it knows, or else the whole.
  static std::vector<Rect> PartsToDraw(const DrawState& state, const Rect& uv);
  /// Of a quad showing the part `uv` of a texture that is opaque over a band of rows: the part of `area` that
  /// shows the band, where it hides what lies beneath as an opaque picture does.
  static std::optional<Rect> OpaqueBandOf(const DrawState& state, const Rect& area, const Rect& uv);
  bool FillsView(const DrawState& state, const Affine& uvToWorld, const Rect& uv) const;
  /// Of an opaque picture that covers a band across the whole view, upright, from one of its edges: the rest
  /// of the view, where what was added before it can still be seen.
  std::optional<Rect> UncoveredBy(const DrawState& state, const Affine& toWorld, const Rect& area) const;
  void ClipAll(const Rect& area);
  void DropAll();
  /// Puts the last `count` vertices in a batch.
  void AddToBatch(DrawState state, std::size_t count);

  Rect view_;
  Vec2 pixelsPerUnit_;
  LayerMask layers_;
  bool coversView_ = false;
  std::vector<Clip> clips_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  // Under an opaque picture that fills the view, as a page is under a cover, or under opaque bands that
  // leave nothing of it.
  std::vector<TexturePtr> hidden_;
};
