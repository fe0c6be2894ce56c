/*
 * Splits comma-separated text into rows in one pass, a character or a quoted stretch at a time.
 * Finished fields go to the current row and finished rows to the table.
 */
#include "shell/story/csv.h"

#include <utility>

namespace {

class Decoder {
 public:
  explicit Decoder(std::string_view text) : rest_(text) {}

  CSV::Table Run() {
    while (!rest_.empty()) ReadNext();
    // Text may end without a newline. "a," still gets its empty second field, while a final
    // newline adds no row.
    if (!field_.empty() || (atFieldStart_ && !row_.empty())) EndField();
    if (!row_.empty()) table_.push_back(row_);
    return table_;
  }

 private:
  char Take() {
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }

  bool TakeIf(char c) { return rest_.starts_with(c) && Take(); }

  void ReadNext() {
    if (TakeIf('\n')) return EndRow();
    if (TakeIf(',')) return EndField();
    // A quote further into a field is an ordinary character.
    if (atFieldStart_ && TakeIf('"')) return ReadQuoted();
    field_ += Take();
    atFieldStart_ = false;
  }

  void ReadQuoted() {
    while (!rest_.empty()) {
      const char c = Take();
      // A doubled quote is taken whole and added once; a single one closes the stretch. Without a
      // closing quote, the rest of the text belongs to the field.
      if (c == '"' && !TakeIf('"')) return;
      field_ += c;
    }
  }

  void EndField() {
    row_.push_back(std::exchange(field_, {}));
    atFieldStart_ = true;
  }

  void EndRow() {
    EndField();
    table_.push_back(std::exchange(row_, {}));
    TakeIf('\n');
  }

  std::string_view rest_;
  CSV::Table table_;
  CSV::Row row_;
  std::string field_;
  bool atFieldStart_ = true;
};

}  // namespace

std::optional<CSV::Table> CSV::Decode(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  return Decoder(*text).Run();
}
