/*
 * Gives each Object a slot and a generation, by which handles tell whether it still lives. The
 * constructor takes a free slot or adds one, and the destructor moves its generation on and frees
 * it for reuse.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace {

// Slot 0 is never given out, so that an empty id is dead.
constexpr std::uint32_t kFirstGeneration = 1;

struct Slots {
  std::vector<std::uint32_t> generations{kFirstGeneration};
  std::vector<std::uint32_t> free;
};

// Never freed: static handles and objects may be used until the process ends.
Slots& AllSlots() {
  static Slots* const slots = new Slots;
  return *slots;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

// Lets ids be tested before the first object exists: an empty id has generation 0, which differs
// from the 1 found here.
constinit const std::uint32_t* ObjectId::generations_ = &kFirstGeneration;

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(slots.generations.size());
    slots.generations.push_back(kFirstGeneration);
    // Growing the vector may move its storage, so the pointer that handles read through is
    // renewed.
    ObjectId::generations_ = slots.generations.data();
  }
  id_ = {slots.free.back(), slots.generations[slots.free.back()]};
  slots.free.pop_back();
}

Object::~Object() {
  // Ends every id of this object: one with generation 1 no longer matches once the slot holds 2,
  // even after reuse.
  ++AllSlots().generations[id_.index];
  AllSlots().free.push_back(id_.index);
}

std::string TypeName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence std::free. If demangling fails, the raw
  // name is used.
  const std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = plain ? plain.get() : type.name();
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, "::", ".");
  return name;
}

void ThrowDeadHandle(const char* function) {
  throw GameError(std::string("a handle was used that is none or whose object is gone: ") + function);
}
