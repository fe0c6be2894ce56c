#pragma once

#include <optional>

#include "engine/ui/scroll_view.h"
#include "popups/scrolling/page_indicator.h"

/// A scroll view that rests only on whole pages, one for each child of its content. A page is shown by
/// bringing its origin to the content's anchor. Drags count only while a graphic on this node catches
/// touches.
class PageView : public ScrollView, public IPage, public PointerUpHandler, public PointerHoverHandler {
 public:
  Ref<PageIndicator> pageIndicator;
  /// The share of the remaining way that the glide covers in a frame.
  float pageDamp = 0.2f;
  /// Follows a drag that has left the view.
  bool dragEnableOutSide = true;
  /// Runs `Init` whenever the layout has changed.
  bool autoInit = true;
  /// A glide has arrived.
  Event<> onScrollOver;
  Event<> onPageChange;

  /// Counts the pages, jumps to the current one and rebuilds the dots. The argument is not used.
  Ref<PageView> Init(int page = 0);

  /// The index of the last page.
  int TotalPage() const { return m_totalPage; }
  int CurrentPage() const { return m_currentPage; }
  bool HasNextPage() const { return m_currentPage < m_totalPage; }
  bool HasPrevPage() const { return m_currentPage > 0; }

  /// Always ends a drag, so going to the current page cancels a swipe. A bad index is ignored.
  void GotoPage(int pageIndex, bool anim = true);
  void ShowPage(int index) override { GotoPage(index); }
  void NextPage();
  void PrevPage();

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override { OnEndDrag(event); }
  void OnPointerExit(PointerEvent&) override { m_isIn = false; }

 protected:
  void OnLayoutChanged() override;
  void Glide() override;
  void OnFocusChanged(bool hasFocus) override;

 private:
  bool TakesDrags() const;
  bool Scrolls() const { return horizontal || vertical; }
  /// The part of a vector along which the view scrolls, positive towards the later pages.
  float Onward(Vec2 way) const { return horizontal ? -way.x : way.y; }
  Vec2 RestingPlace(int page) const;
  void StopDragging();
  void Turn(float onward);

  double m_dragTime = 0;
  bool m_drag = false;
  bool m_isIn = false;
  Vec2 m_contentPos{0};  ///< When the drag began.
  std::optional<PointerEvent> m_dragEventData;
  bool _enableUpdate = false;  ///< Gliding to `m_end`.
  Vec2 m_end{0};
  int m_totalPage = 0;
  int m_currentPage = 0;
};
