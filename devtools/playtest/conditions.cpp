/*
 * Turns the words of a condition into a function that looks at the running game and answers with
 * an obstacle. A table of usages picks the check by its form. The checks look afresh each time,
 * except `ready`, which keeps a watch from one frame to the next and so has to be asked through
 * the same object.
 */
#include "playtest/conditions.h"

#include <fmt/format.h>

#include "engine/audio/sound_record.h"
#include "engine/scene/catalog.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "playtest/reach.h"
#include "playtest/sight.h"

namespace {

std::string NoNodeNamed(std::string_view path) { return fmt::format("no node named {}", path); }

// The caller builds `obstacle` even when the condition holds, so making its text must work in both
// cases. That is why the preference checks test `value` before they read it.
Finding Unless(bool holds, std::string obstacle) { return {holds ? "" : std::move(obstacle)}; }

Finding IsScene(const Words& words) {
  const auto wanted = FindInCatalog(FileKind::Scene, words[1]);
  // Thrown when the condition is asked, not when it is parsed, so a wrong scene name shows up only
  // once the script gets there.
  if (!wanted) throw PlayFailure(fmt::format("there is no scene \"{}\"", words[1]));
  return Unless(FindInCatalog(FileKind::Scene, CurrentScene()) == wanted, "the scene is " + CurrentScene());
}

Finding IsShownNow(const Words& words) {
  const auto nodes = NodesNamed(words[1]);
  return {nodes.empty() ? NoNodeNamed(words[1]) : WhyHidden(nodes.front())};
}

// A node that is not there at all is no proof of anything being hidden: it is more often a misspelt name.
Finding IsHiddenNow(const Words& words) {
  const auto nodes = NodesNamed(words[1]);
  if (nodes.empty()) return {NoNodeNamed(words[1])};
  return Unless(!IsShown(nodes.front()), "it is shown");
}

Finding IsGone(const Words& words) { return Unless(NodesNamed(words[1]).empty(), "it is still there"); }

Finding WasHeard(const Words& words) {
  return Unless(Sounds().heard.contains(words[1]), "it has not been played");
}

Finding HasPreference(const Words& words) {
  const auto value = Preferences::GetAsText(words[1]);
  return Unless(value == words[2], value ? fmt::format("it is \"{}\"", *value) : "it is not set");
}

Finding IsUnset(const Words& words) {
  const auto value = Preferences::GetAsText(words[1]);
  return Unless(!value, value ? fmt::format("it is \"{}\"", *value) : "");
}

template <Finding (*check)(const Words&)>
Condition Checking(const Words& words) {
  // The words are copied since the caller may pass a temporary list, and the condition outlives
  // it.
  return [words] { return check(words); };
}

struct Kind {
  std::string_view usage;
  Condition (*make)(const Words&);
};

constexpr Kind kKinds[] = {
    {"scene NAME", Checking<IsScene>},
    {"shown NODE", Checking<IsShownNow>},
    {"hidden NODE", Checking<IsHiddenNow>},
    {"gone NODE", Checking<IsGone>},
    {"ready NODE", [](const Words& words) -> Condition { return Readiness(words[1]); }},
    {"heard SOUND", Checking<WasHeard>},
    {"pref KEY VALUE", Checking<HasPreference>},
    {"unset KEY", Checking<IsUnset>},
};

}  // namespace

Condition ParseCondition(const Words& words) {
  for (const Kind& kind : kKinds) {
    if (FitsUsage(words, kind.usage)) return kind.make(words);
  }
  throw PlayFailure(fmt::format("there is no condition \"{}\"", words[0]));
}

Finding Readiness::operator()() {
  const auto nodes = NodesNamed(path_);
  if (nodes.empty()) return {NoNodeNamed(path_)};
  // The first node with a press point decides. If it is moving, a later node of the same name is
  // not tried, even if that one is at rest.
  for (NodeRef candidate : nodes) {
    const auto point = PressPointOf(candidate);
    if (!point) continue;
    pressPoint = *point;
    const RestWatch::Verdict verdict = watch_.Look(candidate);
    if (verdict == RestWatch::Verdict::AtRest) return {};
    // The text is the same for both verdicts, but the flag tells `Player::Expect` to go on looking
    // instead of failing.
    return {"it is moving", verdict == RestWatch::Verdict::TooSoon};
  }
  // Nothing can be pressed now, so a node that comes back into reach is watched from the
  // beginning.
  watch_ = {};
  return {WhyOutOfReach(nodes.front())};
}
