/*
 * Makes a scroll view come to rest on whole pages. Init and GotoPage choose a page and store its
 * content position in m_end, and Glide moves the content there frame by frame. During a drag
 * ScrollView has control; when it ends, OnEndDrag turns the page or leaves m_end alone, and the
 * content glides back. The page count is stored, so Init must run again when pages are added or
 * removed.
 */
#include "popups/scrolling/page_view.h"

#include "engine/core/clock.h"
#include "engine/scene/wiring.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace {

constexpr float kShortestSwipe = 50;
constexpr float kLongestSwipeTime = 0.2f;
constexpr float kArrivalDistance = 1;

}  // namespace

COMPONENT(PageView, ScrollView) {
  FIELD(pageIndicator, pageDamp, dragEnableOutSide, autoInit, onScrollOver, onPageChange);
  METHOD(ShowPage, NextPage, PrevPage);
}

Ref<PageView> PageView::Init(int) {
  if (Scrolls()) content->SetPivot(horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
  // The layout must place the children before RestingPlace reads their positions.
  if (const auto layout = content->Sibling<Layout>(); layout && layout->IsEnabled()) layout->Refresh();
  m_totalPage = content->GetNode()->ChildCount() - 1;
  // Empty content makes m_totalPage -1 and this 0, so the test below is what keeps RestingPlace
  // from asking for a missing child.
  m_currentPage = std::max(0, std::min(m_currentPage, m_totalPage));
  if (m_totalPage >= 0) {
    m_end = RestingPlace(m_currentPage);
    content->SetAnchoredPosition(m_end);
  }
  if (pageIndicator) {
    pageIndicator->SetIPage({Id(), this});
    pageIndicator->Build(m_totalPage + 1);
    pageIndicator->ShowPage(m_currentPage);
  }
  return this;
}

void PageView::GotoPage(int pageIndex, bool anim) {
  StopDragging();
  if (pageIndex == m_currentPage || pageIndex < 0 || pageIndex >= content->GetNode()->ChildCount()) return;
  m_currentPage = pageIndex;
  m_end = RestingPlace(pageIndex);
  // A jump clears the flag, so Glide stays idle and onScrollOver is not raised.
  _enableUpdate = anim;
  onPageChange();
  if (pageIndicator) pageIndicator->ShowPage(m_currentPage);
  if (!anim) content->SetAnchoredPosition(m_end);
}

void PageView::NextPage() {
  if (HasNextPage()) GotoPage(m_currentPage + 1);
}

void PageView::PrevPage() {
  if (HasPrevPage()) GotoPage(m_currentPage - 1);
}

void PageView::OnBeginDrag(PointerEvent& event) {
  if (!TakesDrags()) return;
  // Setting _enableUpdate here lets Glide bring the content back after a drag that turns no page.
  m_drag = _enableUpdate = m_isIn = true;
  m_contentPos = content->AnchoredPosition();
  m_dragTime = Clock::RealNow();
  ScrollView::OnBeginDrag(event);
}

void PageView::OnDrag(PointerEvent& event) {
  if (!dragEnableOutSide && !m_isIn) return;
  // Kept for OnFocusChanged, which has no pointer event of its own.
  m_dragEventData = event;
  if (TakesDrags()) ScrollView::OnDrag(event);
}

void PageView::OnEndDrag(PointerEvent& event) {
  // Lifting the pointer also leads here, and m_drag lets only the first call for a drag through.
  if (!TakesDrags() || !m_drag) return;
  StopDragging();
  if (!Scrolls()) return;
  const float swiped = Onward(event.position - event.pressPosition);
  const float pulled = Onward(content->AnchoredPosition() - m_contentPos);
  // A flick of 60 in 0.1 seconds turns the page. A slow drag in a view 800 wide has to pull the
  // content by more than 400.
  if (std::abs(swiped) > kShortestSwipe && Clock::RealNow() - m_dragTime < kLongestSwipeTime) {
    Turn(swiped);
  } else if (std::abs(pulled) > std::abs(Onward(ViewRect()->Size())) / 2) {
    Turn(pulled);
  }
}

void PageView::OnLayoutChanged() {
  if (autoInit) Init();
}

void PageView::Glide() {
  if (m_drag) return ScrollView::Glide();
  if (!_enableUpdate || !Scrolls()) return;
  const Vec2 position = content->AnchoredPosition();
  _enableUpdate = std::abs(Onward(m_end - position)) > kArrivalDistance;
  // With a damp of 0.2, a distance of 100 becomes 80, then 64. Such steps never quite arrive, so
  // the last one is a snap to m_end.
  content->SetAnchoredPosition(_enableUpdate ? Lerp(position, m_end, pageDamp) : m_end);
  if (!_enableUpdate) onScrollOver();
}

void PageView::OnFocusChanged(bool hasFocus) {
  if (hasFocus) return;
  m_isIn = false;
  // The stored event outlives its drag; after that, OnEndDrag returns early because m_drag is
  // false.
  if (m_dragEventData) OnEndDrag(*m_dragEventData);
}

bool PageView::TakesDrags() const {
  const auto graphic = Sibling<Graphic>();
  return graphic && graphic->catchesTouches;
}

Vec2 PageView::RestingPlace(int page) const {
  // A page at x 800 is shown by moving the content to -800.
  return -RectOf(content->GetNode()->Child(page))->AnchoredPosition();
}

void PageView::StopDragging() {
  m_drag = false;
  // GotoPage has no pointer event to pass on, so the base class ends its drag with a blank one.
  PointerEvent none;
  ScrollView::OnEndDrag(none);
}

void PageView::Turn(float onward) { onward > 0 ? NextPage() : PrevPage(); }
