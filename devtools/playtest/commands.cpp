/*
 * Turns script lines into deferred calls on a `Player`, then makes those calls in order. A table
 * of usages picks a parser for the line, which checks the words and returns a closure, so a
 * mistake of form in the last line is reported before the first gesture is made. Both passes run
 * through `AtLine`, which puts the line's place and words in front of the error's message.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include "playtest/player.h"
#include "playtest/stage.h"

namespace {

constexpr float kTapSeconds = 0.05f;

Target ParseTarget(const std::string& word) {
  if (!word.starts_with('@')) return {.name = word};
  const size_t comma = word.find(',');
  if (comma == std::string::npos) throw PlayFailure("write a point as: @x,y");
  // In `@3,-2` the comma is at index 2, so the first number is one character long, `3`, and the
  // second is the rest, `-2`.
  return {.point = Vec2(ParseNumber(word.substr(1, comma - 1)), ParseNumber(word.substr(comma + 1)))};
}

float ParseSeconds(const std::string& word) {
  const float seconds = ParseNumber(word);
  if (seconds < 0 || seconds > 1e6f) throw PlayFailure(fmt::format("{} is not a length of time", word));
  return seconds;
}

using Deed = std::function<void(Player&)>;

template <class Method, class... Arguments>
Deed Calling(Method method, Arguments... arguments) {
  // The arguments are held by copy because the deed runs only after the whole script has been
  // parsed. The call sees them as const, so a method that takes a non-const reference does not fit
  // here.
  return [=](Player& player) { (player.*method)(arguments...); };
}

// Drops the command word: `until shown doughs` asks for the condition `shown doughs`.
Condition ConditionIn(const Words& words) { return ParseCondition({words.begin() + 1, words.end()}); }

Key ParseKey(const std::string& word) {
  if (word != "escape") throw PlayFailure("the only key is: escape");
  return Key::Escape;
}

struct Command {
  std::string_view usage;
  Deed (*parse)(const Words&);
};

constexpr Command kCommands[] = {
    {"start [SCENE]",
     [](const Words& w) { return Calling(&Player::Start, w.size() > 1 ? w[1] : std::string(kFirstScene)); }},
    {"wait SECONDS", [](const Words& w) { return Calling(&Player::Wait, ParseSeconds(w[1])); }},
    {"down T", [](const Words& w) { return Calling(&Player::Down, ParseTarget(w[1])); }},
    {"move T", [](const Words& w) { return Calling(&Player::Move, ParseTarget(w[1])); }},
    {"jump T", [](const Words& w) { return Calling(&Player::Jump, ParseTarget(w[1])); }},
    {"up", [](const Words&) { return Calling(&Player::Up); }},
    {"tap T", [](const Words& w) { return Calling(&Player::Hold, ParseTarget(w[1]), kTapSeconds); }},
    {"hold T SECONDS",
     [](const Words& w) { return Calling(&Player::Hold, ParseTarget(w[1]), ParseSeconds(w[2])); }},
    {"drag T T [SECONDS]",
     [](const Words& w) {
       // With no fourth word the finger lifts without staying at the destination.
       return Calling(&Player::Drag, ParseTarget(w[1]), ParseTarget(w[2]),
                      w.size() > 3 ? ParseSeconds(w[3]) : 0);
     }},
    {"rub T T SECONDS",
     [](const Words& w) {
       return Calling(&Player::Rub, ParseTarget(w[1]), ParseTarget(w[2]), ParseSeconds(w[3]));
     }},
    {"key escape", [](const Words& w) { return Calling(&Player::Strike, ParseKey(w[1])); }},
    {"until CONDITION WHAT [VALUE]",
     [](const Words& w) {
       return Calling(&Player::Until, ConditionIn(w), fmt::to_string(fmt::join(w.begin() + 1, w.end(), " ")));
     }},
    {"within SECONDS CONDITION WHAT [VALUE]",
     [](const Words& w) {
       return Calling(&Player::Within, ParseSeconds(w[1]), ParseCondition({w.begin() + 2, w.end()}),
                      fmt::to_string(fmt::join(w.begin() + 2, w.end(), " ")));
     }},
    {"expect CONDITION WHAT [VALUE]",
     [](const Words& w) { return Calling(&Player::Expect, ConditionIn(w)); }},
    {"shot NAME", [](const Words& w) { return Calling(&Player::Shot, w[1]); }},
    {"forget sounds",
     [](const Words& w) {
       if (w[1] != "sounds") throw PlayFailure("the only thing to forget is: sounds");
       return Calling(&Player::ForgetSounds);
     }},
};

Deed Parse(const Words& words) {
  // The first usage that fits decides, so if two could match the same words, the earlier entry
  // wins.
  for (const Command& command : kCommands) {
    if (FitsUsage(words, command.usage)) return command.parse(words);
  }
  throw PlayFailure("there is no such command");
}

void AtLine(const ScriptLine& line, const std::function<void()>& work) try {
  work();
} catch (const std::exception& failure) {
  throw PlayFailure(fmt::format("{}: {}: {}", line.place, fmt::join(line.words, " "), failure.what()));
}

}  // namespace

void PlayScript(const std::vector<ScriptLine>& lines, Stage& stage) {
  std::vector<Deed> deeds;
  for (const ScriptLine& line : lines) AtLine(line, [&] { deeds.push_back(Parse(line.words)); });
  // Has to come before `lines[0]` is read.
  if (lines.empty()) throw PlayFailure("the script is empty");
  if (lines[0].words[0] != "start") throw PlayFailure(lines[0].place + ": a script begins with `start`");

  // One player serves all lines, so a finger put down by one line is still down at the next.
  Player player(stage);
  for (size_t i = 0; i < lines.size(); ++i) AtLine(lines[i], [&] { deeds[i](player); });
}
