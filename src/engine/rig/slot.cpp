/*
 * Keeps one of a node's children active as its display and the others inactive. The index is the
 * only state: loading sets it without touching the children, creation applies it, and later
 * changes apply it at once. Files may name a display by child, by number or as "none", and all
 * three are resolved to an index here.
 */
#include "engine/rig/slot.h"

#include <fmt/format.h>

#include "engine/scene/wiring.h"

void Slot::OnCreate() {
  TintGroup::OnCreate();
  ShowOnlyDisplay();
}

void Slot::SetDisplayIndex(int index) {
  if (index >= DisplayCount())
    throw GameError(fmt::format("slot {} has no display {}", GetNode()->Path(), index));
  // Every negative index becomes `kNone`, so going from -1 to -5 counts as no change.
  index = std::max(index, kNone);
  if (std::exchange(index_, index) != index) ShowOnlyDisplay();
}

void Slot::ShowOnlyDisplay() {
  const NodeRef display = Display();
  for (NodeRef child : GetNode()->Children()) {
    // With no display, `display` is null and matches no child, so all of them are hidden. Children
    // past the count are left as they are.
    if (child->SiblingIndex() < DisplayCount()) child->SetActive(child == display);
  }
}

NodeRef Slot::Display() const {
  // The index can lie past the end when children are fewer than when it was set; nothing is shown
  // then.
  return index_ >= 0 && index_ < DisplayCount() ? GetNode()->Child(index_) : nullptr;
}

std::optional<int> Slot::FindDisplay(std::string_view name) const {
  for (NodeRef child : GetNode()->Children()) {
    if (child->name == name) return child->SiblingIndex();
  }
  return std::nullopt;
}

int Slot::ReadDisplay(const Data& data) const {
  // Names go first: a child named "2" is chosen over the child at index 2.
  if (const auto named = FindDisplay(data.Text())) return *named;
  if (data.text == "none") return kNone;
  for (int index = kNone; index < DisplayCount(); ++index) {
    if (data.text == std::to_string(index)) return index;
  }
  data.Fail(fmt::format("slot \"{}\" has no display \"{}\"", GetNode()->name, data.text));
}

namespace {

// A display as a scene writes it, which only its slot can make sense of.
struct WrittenDisplay {
  Data data;
};

void Read(const Data& data, WrittenDisplay& display) { display.data = data; }

}  // namespace

COMPONENT(Slot, TintGroup) {
  wiring.Property(
      "display",
      [](Slot& slot) {
        // "-1" is read back by `ReadDisplay` as no display.
        return WrittenDisplay{Data().WithText(slot.Display() ? std::to_string(slot.DisplayIndex()) : "-1")};
      },
      [](Slot& slot, const WrittenDisplay& display) { slot.StartWith(display.data); });
  FIELD(displays);
  wiring.Shorthand("display");
  METHOD(SetDisplayIndex);
}
