/*
 * Replaces `$names` in scene data with their values. A set of variables is not changed in place:
 * `With`, `WithDefaults` and `Turns` return extended copies. Values are filled before they are
 * stored, and an unknown name fails at the place that used it.
 */
#include "engine/scene/variables.h"

namespace {

// An underscore ends a name: `$row_2` reads `row`.
size_t EndOfWord(const std::string& text, size_t start) {
  while (start < text.size() && std::isalnum(static_cast<unsigned char>(text[start]))) ++start;
  return start;
}

std::vector<Data> RangeOrList(const Data& data) {
  const size_t dots = data.text.find("..");
  if (dots == std::string::npos) return {data.Elements().begin(), data.Elements().end()};
  const int last = data.WithText(data.text.substr(dots + 2)).As<int>();
  std::vector<Data> numbers;
  // Both ends count: "2..4" gives 2, 3 and 4, while "4..2" gives nothing.
  for (int n = data.WithText(data.text.substr(0, dots)).As<int>(); n <= last; ++n) {
    numbers.push_back(data.WithText(std::to_string(n)));
  }
  return numbers;
}

}  // namespace

Variables Variables::With(const Data* map) const {
  Variables extended = *this;
  if (!map) return extended;
  // Filled from the old set: with `a` at 5, the map `{a: 1, b: $a}` sets `b` to 5.
  for (const Data& member : map->Members()) extended.values_[member.key] = Fill(member);
  return extended;
}

Variables Variables::WithDefaults(const Data* map) const {
  Variables extended = *this;
  if (!map) return extended;
  // Filled from the growing set, so a default may use those before it. Filling happens even when
  // the name is already set.
  for (const Data& member : map->Members()) extended.values_.emplace(member.key, extended.Fill(member));
  return extended;
}

std::vector<Variables> Variables::Turns(const Data& loop) const {
  const Data filled = Fill(loop);
  std::vector<Variables> turns;
  if (filled.IsList()) {
    for (const Data& row : filled.items) turns.push_back(With(&row));
    return turns;
  }
  for (const Data& column : filled.Members()) {
    const std::vector<Data> values = RangeOrList(column);
    // The first column fixes the number of turns and the others keep step: `{i: 1..2, name: [x,
    // y]}` gives 1 with x, then 2 with y.
    if (&column == &filled.items.front()) turns.assign(values.size(), *this);
    if (values.size() != turns.size()) column.Fail("the lists of one \"for\" must be equally long");
    for (size_t i = 0; i < values.size(); ++i) turns[i].values_[column.key] = values[i];
  }
  return turns;
}

Data Variables::Fill(const Data& data) const {
  // `$(name)` is not whole even when it stands alone, so it gives text.
  const bool isWholeVariable = data.text.starts_with('$') && EndOfWord(data.text, 1) == data.text.size();
  Data filled = isWholeVariable ? Value(data.text.substr(1), data) : data.WithText(FillText(data.text, data));
  if (!isWholeVariable) filled.kind = data.kind;
  // A variable's value carries the key it was stored with, so the key of this place is put back.
  filled.key = FillText(data.key, data);
  for (const Data& item : data.items) filled.items.push_back(Fill(item));
  return filled;
}

std::string Variables::FillText(const std::string& text, const Data& place) const {
  const size_t dollar = text.find('$');
  if (dollar == std::string::npos) return text;
  const bool isBracketed = text[dollar + 1] == '(';
  const size_t start = dollar + 1 + isBracketed;
  const size_t end = EndOfWord(text, start);
  if (isBracketed && text[end] != ')') place.Fail("\"$(\" is not closed");
  // Only the rest is searched, so a `$` inside an inserted value stays as it is.
  return text.substr(0, dollar) + Value(text.substr(start, end - start), place).Text() +
         FillText(text.substr(end + isBracketed), place);
}

const Data& Variables::Value(const std::string& name, const Data& place) const {
  const auto found = values_.find(name);
  if (found == values_.end()) place.Fail("$" + name + " is not set");
  return found->second;
}
