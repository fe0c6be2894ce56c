#include "painting/set_up/line_rope.h"

#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/wiring.h"

COMPONENT(LineRendererTest, Component) {
  FIELD(control, setupRope);
  METHOD(SetupRope);
}

void LineRendererTest::OnCreate() { render = Sibling<LineRenderer>(); }

void LineRendererTest::Update() {
  if (setupRope) SetupRope();
}

void LineRendererTest::SetupRope() {
  setupRope = false;
  Ref<Body> previous;
  for (std::size_t i = 0; i < render->points.size(); ++i) {
    const NodeRef link = Node::Create(std::to_string(i), GetNode());
    link->SetPositionXY(render->points[i]);
    const Ref<Body> body = link->Add<Body>();
    if (previous) {
      const Ref<Hinge> hinge = link->Add<Hinge>();
      hinge->connectedBody = previous;
      hinge->connectedAnchor = Vec2(0);
      // Both anchors have to be the same point, or the rope would shrink to nothing.
      hinge->anchor = link->ToLocal(previous->GetNode()->Position());
    } else if (control) {
      body->type = BodyType::Static;  // Or it would gather speed for ever, and drag the rope down with it.
    }
    previous = body;
  }
  Log("设置完成!");
}

void LineRendererTest::FixedStep() {
  const std::vector<NodeRef> links = GetNode()->Children();
  if (links.empty() || links.size() != render->points.size()) return;
  if (control) links.front()->SetPosition(control->Position());
  std::ranges::transform(links, render->points.begin(), [](NodeRef link) { return link->Position(); });
}
