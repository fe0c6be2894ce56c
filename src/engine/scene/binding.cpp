/*
 * Turns a call written as text into a target and a method, and later makes that call. `Parse`
 * splits the text, finds the node and takes the first method of that name that fits; `Call` hands
 * it the written constant, or the event's arguments if there is none. `Retarget` takes the target,
 * and a constant that is a reference, through the clone map.
 */
#include "engine/scene/binding.h"

#include <fmt/format.h>

#include "engine/scene/wiring.h"

namespace {

struct WrittenCall {
  Data node;
  std::string method;
  std::optional<Data> constant;
};

WrittenCall Split(const Data& data) {
  const std::string& text = data.Text();
  const size_t open = text.find('(');
  // Searching back from the bracket skips dots in the value: in `star.Show(1.5)` the bracket is at
  // 9 and the dot at 4, which gives `star`, `Show` and `1.5`.
  const size_t dot = text.rfind('.', open);
  if (dot == text.npos || (open != text.npos && !text.ends_with(')'))) {
    data.Fail(fmt::format("expected node.Method or node.Method(value), not \"{}\"", text));
  }
  // Without a bracket `open` is `npos`, and the huge length that results is cut off at the end of
  // the text.
  WrittenCall call{data.WithText(text.substr(0, dot)), text.substr(dot + 1, open - dot - 1)};
  if (open != text.npos) call.constant = data.WithText(text.substr(open + 1, text.size() - open - 2));
  return call;
}

// Gives the node's own method the same form as a component's, so that `Parse` and `Call` need no
// special case.
const MethodInfo kSetActive{.name = "SetActive",
                            .parameters = {typeid(bool)},
                            .call =
                                [](Object& node, Arguments arguments) {
                                  static_cast<Node&>(node).SetActive(std::any_cast<bool>(arguments[0]));
                                  return true;
                                },
                            .readConstant = [](const Data& data) { return std::any(data.As<bool>()); }};

using Candidate = std::pair<Ref<Object>, const MethodInfo*>;

std::vector<Candidate> MethodsNamed(NodeRef node, std::string_view name) {
  // The name is taken by the node, so a component's method called SetActive is not reached.
  if (name == kSetActive.name) return {{node, &kSetActive}};
  std::vector<Candidate> candidates;
  for (Ref<Component> component : node->GetAll()) {
    for (const MethodInfo* method : TypeOf(*component)->FindMethods(name))
      candidates.emplace_back(component, method);
  }
  return candidates;
}

template <class T>
void RetargetHeld(std::any& value, const CloneMap& clones) {
  // The cast gives null when the constant is empty or holds another type, so `Binding::Retarget`
  // can simply try both kinds of reference.
  if (auto* ref = std::any_cast<Ref<T>>(&value)) Retarget(*ref, clones);
}

}  // namespace

Binding Binding::Parse(const Data& data, const std::vector<std::type_index>& offered) {
  const WrittenCall call = Split(data);
  for (const auto& [target, method] : MethodsNamed(call.node.As<NodeRef>(), call.method)) {
    const bool takesOffered = method->parameters.empty() || method->parameters == offered;
    // With a constant, only the ability to read one counts, and the event's own arguments are not
    // compared.
    if (call.constant ? !method->readConstant : !takesOffered) continue;
    Binding binding;
    binding.target_ = target;
    binding.method_ = method;
    // Read once here, so a value that cannot be read fails while parsing and not when the event
    // comes.
    if (call.constant) binding.constant_ = method->readConstant(*call.constant);
    return binding;
  }
  data.Fail(fmt::format("\"{}\" has no method {} that fits this event", call.node.text, call.method));
}

void Binding::Call(Arguments offered) const {
  if (!target_) return;
  Guarded([&] {
    if (!method_->call(*target_, constant_.has_value() ? Arguments(&constant_, 1) : offered)) {
      throw GameError(method_->name + " was given a component of another kind");
    }
  });
}

void Binding::Retarget(const CloneMap& clones) {
  ::Retarget(target_, clones);
  RetargetHeld<Node>(constant_, clones);
  RetargetHeld<Component>(constant_, clones);
}
