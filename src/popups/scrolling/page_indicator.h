#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

class Image;
struct PointerEvent;

/// Something with pages that a row of dots can turn.
class IPage {
 public:
  virtual void ShowPage(int index) = 0;

 protected:
  ~IPage() = default;
};

/// A row of dots, centred on its node, that shows which page is open and opens the one whose dot is clicked.
class PageIndicator : public Component {
 public:
  Picture defaultState, selectedState;
  bool interactive = true;
  float space = 0;  ///< Between two dots.
  Color color;
  MaterialPtr material;

  void SetIPage(Ref<IPage> pages) { m_IPage = pages; }
  /// Replaces the dots. Does nothing unless both pictures are set.
  void Build(int count);
  void ShowPage(int pageIndex);
  void OnPageItemClick(NodeRef item, PointerEvent event);

 private:
  Ref<Image> AddDot(float x);
  void Repaint();

  float m_PageItemWidth = 0, m_PageItemHeight = 0;
  int m_prevPage = 0;  ///< The dot shown as selected.
  Ref<IPage> m_IPage;
  std::vector<Ref<Image>> dots_;
};
