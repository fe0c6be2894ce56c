// Bringing a paint pen in, and taking it away.

#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "level_framework/base_game_view_controller.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "shell/assets/sprite_loader.h"
#include "tools/scribble_tool.h"

namespace {

/// A drag that is cut has no end: its sound would loop on, and the next painting would join up with its
/// stroke.
void CutStroke(ScribbleTool& pen) {
  pen.SetDragEnable(false);
  pen.StopSounds();
  pen.painterCanvas->EndDraw();
  // The checker is optional, while the canvas has to be there.
  if (pen.check) pen.check->EndDraw();
}

}  // namespace

// Clears what the last painting left on the canvas and in its checker, then flies the pen in from
// the left with the sprite num and the paint texture tex.
void BaseGameViewController::ShowPaintPen(Ref<ScribbleTool> s, const std::string& num, const std::string& tex,
                                          Vec3 /*pos*/, Action /*callback*/) {
  const Ref<RenderTexturePainter> canvas = s->painterCanvas;
  canvas->GetNode()->SetActive(true);
  canvas->Sibling<PaintCompleteChecker>()->Reset();
  canvas->ClearCanvas();
  // The texture comes through a callback, and both the pen and the canvas have to get it.
  const Callback<TexturePtr> paintWith = s->Bind([=](TexturePtr texture) {
    s->sourceTex = texture;
    canvas->SetSourceTexture(texture);
  });
  StartRoutine(SpriteLoader::LoadTexture(SpriteLoader::ResourceType::Resources, tex, paintWith));

  const Ref<Image> image = s->Sibling<Image>();
  image->SetPicture(SpriteLoader::LoadSprite(num));
  image->SetNativeSize();
  s->SetDragEnable(true);
  const NodeRef pen = SetPosition(s, {-8, 0, 0});
  // A slide from CancelPaint may still be running, and would work against the flight in.
  KillTweens(pen);
  Move(pen, Vec3(1, 2, 0), 0.4f).Ease(Ease::OutBack);
}

void BaseGameViewController::CancelPaint(Ref<ScribbleTool> s) {
  s->painterCanvas->ClearCanvas();
  s->painterCanvas->GetNode()->SetActive(false);
  CutStroke(*s);
  // CutStroke has switched dragging off. It comes back on at the end of the slide, when the pen is
  // parked at x 10 and can be fetched by ShowPaintPen.
  MoveLocalX(s->GetNode(), 700, 0.1f).OnComplete(Bind([s] {
    s->SetDragEnable(true);
    s->GetNode()->SetPosition({10, 0, 0});
  }));
}

// Canvas, checker and the tool's m_SendComplete are reset before CancelPaint hides the canvas, so
// the next painting starts from nothing. The praise comes 0.2 s after "magic1", if PlayAwardVo
// does not skip its turn.
void BaseGameViewController::PaintComplete(Ref<ScribbleTool> tool) {
  if (tool_small) tool_small->Play();
  VoSound("magic1");
  tool->painterCanvas->ClearCanvas();
  tool->painterCanvas->ResetCanvas();
  tool->painterCanvas->Sibling<PaintCompleteChecker>()->Reset();
  tool->m_SendComplete = false;
  PlayAwardVo();
  CancelPaint(tool);
}
