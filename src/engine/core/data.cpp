/*
 * Turns YAML text into a tree of Data values, then reads typed values out of it. Parse has
 * yaml-cpp build its nodes, and Convert copies them recursively, giving each value its line and a
 * shared file name. The Read overloads check form and range, and report a mismatch through Fail,
 * which throws with that place.
 */
#include "engine/core/data.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>

#include "engine/core/assets.h"

namespace {

constexpr int kDeepestNesting = 200;

Data Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file, int depth);

// Takes the line of the key, not of the value, which may start further down or, for an alias,
// stand elsewhere. A second use of a key is thus reported where it is repeated.
void AddMember(Data& map, const YAML::Node& key, const YAML::Node& value, int depth) {
  Data member = Convert(value, map.file, depth);
  member.key = key.Scalar();
  member.line = key.Mark().line + 1;
  if (map.Find(member.key)) member.Fail(fmt::format("\"{}\" is written twice", member.key));
  map.items.push_back(std::move(member));
}

Data Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file, int depth) {
  Data data{.file = file, .line = node.Mark().line + 1};
  // An alias inside its own anchor makes a node that contains itself; without this limit the
  // recursion would not end.
  if (depth > kDeepestNesting) data.Fail("this alias leads back to itself");
  if (node.IsScalar()) return data.WithText(node.Scalar());
  if (node.IsSequence()) {
    data.kind = Data::Kind::List;
    for (const YAML::Node& item : node) data.items.push_back(Convert(item, file, depth + 1));
  } else if (node.IsMap()) {
    data.kind = Data::Kind::Map;
    for (const auto& member : node) AddMember(data, member.first, member.second, depth + 1);
  }
  return data;
}

// Succeeds only if the whole text is one number in range: "12" passes, while "12px", " 12" and
// "+12" fail.
template <class Number, class... Base>
bool ParseNumber(std::string_view text, Number& value, Base... base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  return error == std::errc() && end == text.data() + text.size();
}

// Checks the count after reading. A lone scalar counts as one number and an empty value as none,
// as Elements has it.
std::vector<float> Numbers(const Data& data, size_t least, size_t most, std::string_view form) {
  auto numbers = data.As<std::vector<float>>();
  if (numbers.size() < least || numbers.size() > most) data.Fail(fmt::format("expected {}", form));
  return numbers;
}

Color HexColor(const Data& data) {
  // Six digits get a full alpha: "#ff8fbd" becomes "#ff8fbdff".
  const std::string digits = data.text.size() == 7 ? data.text + "ff" : data.text;
  std::uint32_t bits = 0;
  if (digits.size() != 9 || digits[0] != '#' || !ParseNumber(digits.substr(1), bits, 16)) {
    data.Fail("expected a colour such as \"#ff8fbd\"");
  }
  // Takes one byte, the red one being highest: 0xff8fbdff shifted by 16 and masked is 0x8f, or
  // 143, which gives a green of about 0.56.
  const auto channel = [bits](int shift) { return ((bits >> shift) & 0xff) / 255.0f; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

Data Data::Parse(const std::string& yaml, const std::string& fileName) {
  try {
    const std::vector<YAML::Node> documents = YAML::LoadAll(yaml);
    // Thrown as a YAML error so that the handler below adds the file and line. A GameError from
    // Convert has them already and passes through.
    if (documents.size() > 1) throw YAML::Exception(documents[1].Mark(), "a file holds one document only");
    const auto file = std::make_shared<const std::string>(fileName);
    // An empty file gives a null value, which Members and Elements treat as having no members.
    return documents.empty() ? Data{.file = file, .line = 1} : Convert(documents[0], file, 0);
  } catch (const YAML::Exception& error) {
    // yaml-cpp counts lines from 0, and messages count from 1.
    throw GameError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
}

Data Data::Load(const std::string& assetPath) {
  const auto yaml = ReadFile(AssetPath(assetPath));
  if (!yaml) throw GameError(fmt::format("{}: cannot be read", assetPath));
  return Parse(*yaml, assetPath);
}

const std::string& Data::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return text;
}

std::span<const Data> Data::Members() const {
  if (!IsMap() && !IsNull()) Fail("expected a map of names and values");
  return items;
}

std::span<const Data> Data::Elements() const {
  // For a single value the span points at this object itself, so it must not outlive it.
  return IsList() || IsNull() ? std::span<const Data>(items) : std::span(this, 1);
}

const Data* Data::Find(std::string_view name) const {
  if (!IsMap()) return nullptr;
  const auto found = std::ranges::find(items, name, &Data::key);
  return found == items.end() ? nullptr : &*found;
}

// Unlike Find, never returns without a member: it fails at the line of the map that lacks it, or
// of a value that is no map.
const Data& Data::Require(std::string_view name) const {
  const Data* member = Find(name);
  if (!member) Fail(fmt::format("\"{}\" is missing", name));
  return *member;
}

// Reports the first unknown key at its own line. A null value passes, having no members.
void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Data& member : Members()) {
    if (std::ranges::count(keys, member.key) == 0)
      member.Fail(fmt::format("unknown field \"{}\"", member.key));
  }
}

Data Data::WithText(std::string scalar) const {
  return {.kind = Kind::Scalar, .key = key, .text = std::move(scalar), .file = file, .line = line};
}

void Data::Fail(std::string_view message) const {
  throw GameError(fmt::format("{}:{}: {}", file ? *file : "?", line, message));
}

void Read(const Data& data, bool& value) { ReadEnum(data, value, {{"true", true}, {"false", false}}); }

void Read(const Data& data, int& value) {
  if (!ParseNumber(data.Text(), value)) data.Fail(fmt::format("\"{}\" is not a whole number", data.text));
}

void Read(const Data& data, float& value) {
  // The parser also accepts "inf" and "nan", so these are refused separately.
  if (!ParseNumber(data.Text(), value) || !std::isfinite(value)) {
    data.Fail(fmt::format("\"{}\" is not a number", data.text));
  }
}

void Read(const Data& data, std::string& value) { value = data.Text(); }

void Read(const Data& data, Vec2& value) {
  const auto n = Numbers(data, 1, 2, "[x, y]");
  // With one number, front and back are the same element: 2 gives (2, 2).
  value = {n.front(), n.back()};
}

void Read(const Data& data, Vec3& value) {
  const auto n = Numbers(data, 2, 3, "[x, y] or [x, y, z]");
  value = {n[0], n[1], n.size() == 3 ? n[2] : 0};
}

void Read(const Data& data, Color& value) {
  // A scalar is taken as hex digits; anything else must be a list of 3 or 4 numbers, with alpha 1
  // when left out.
  if (data.IsScalar()) return void(value = HexColor(data));
  const auto n = Numbers(data, 3, 4, "\"#rrggbb\" in quotes, or [r, g, b, a]");
  value = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1};
}

void Read(const Data& data, Rect& value) {
  const auto n = Numbers(data, 4, 4, "[x, y, width, height]");
  value = Rect::FromCorner({n[0], n[1]}, {n[2], n[3]});
}
