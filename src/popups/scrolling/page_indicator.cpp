/*
 * Lays out a row of dots and marks one of them. A click does not move the mark itself: it asks the
 * IPage to turn, and the mark follows when ShowPage is called back. Build keeps m_prevPage, so a
 * rebuilt row shows the same index as before.
 */
#include "popups/scrolling/page_indicator.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "popups/event_trigger_listener.h"

COMPONENT(PageIndicator, Component) {
  FIELD(defaultState, selectedState, interactive, space, color, material);
}

void PageIndicator::Build(int count) {
  if (!defaultState || !selectedState) return;
  for (Ref<Image> dot : std::exchange(dots_, {})) {
    // A destroyed node lasts to the end of the frame, so it is hidden to keep it from showing
    // beside the new dots.
    dot->GetNode()->SetActive(false);
    Destroy(dot->GetNode());
  }
  m_PageItemWidth = defaultState.Size().x * kPixelsPerUnit;
  m_PageItemHeight = defaultState.Size().y * kPixelsPerUnit;
  // Three dots 20 wide with a space of 10 lie at -30, 0 and 30, and two lie at -15 and 15.
  for (int i = 0; i < count; ++i)
    dots_.push_back(AddDot((m_PageItemWidth + space) * (i - (count - 1) / 2.0f)));
  Repaint();
}

void PageIndicator::ShowPage(int pageIndex) {
  m_prevPage = pageIndex;
  Repaint();
}

void PageIndicator::OnPageItemClick(NodeRef item, PointerEvent) {
  // A dot's place in dots_ is its page index, so the row must stay in page order.
  if (m_IPage) m_IPage->ShowPage(std::ranges::find(dots_, item->Get<Image>()) - dots_.begin());
}

Ref<Image> PageIndicator::AddDot(float x) {
  const NodeRef node = Node::Create("PageItem", GetNode());
  const auto dot = node->Add<Image>();
  dot->color = color;
  dot->material = material;
  RectOf(node)->SetSize({m_PageItemWidth, m_PageItemHeight});
  RectOf(node)->SetAnchoredPosition({x, 0});
  if (interactive) EventTriggerListener::Get(node)->OnClick.Add(Bind(&PageIndicator::OnPageItemClick));
  return dot;
}

void PageIndicator::Repaint() {
  // An index outside the row leaves no dot marked.
  for (int i = 0; i < std::ssize(dots_); ++i)
    dots_[i]->SetPicture(i == m_prevPage ? selectedState : defaultState);
}
