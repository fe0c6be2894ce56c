/*
 * Keeps all values in memory in one `store` and leaves the disk to a worker thread. Getters and
 * setters touch only that map; `Save` hands the writer a copy, and a failed write comes back
 * through `ReportFailedWrites` on a later `Save` or `Flush`, which marks the store as changed
 * again. `Open` and `Reset` flush before they replace the store, or an old file's failure would be
 * charged to the new one. The store has no lock, so its callers must not run at the same time.
 */
#include "engine/storage/preferences.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/preference_text.h"
#include "engine/storage/preference_writer.h"

namespace {

namespace fs = std::filesystem;

// `hasChanges` means that memory is ahead of what was last handed to the writer, which may not be
// on disk yet. While `file` is empty, `Save` does nothing. `isFileDamaged` means that a damaged
// file still lies at `file` and has to be moved before a write.
struct Store {
  PreferenceMap values;
  fs::path file;
  bool hasChanges = false;
  bool isFileDamaged = false;
} store;

PreferenceWriter writer;

template <class T>
T Get(std::string_view key, T fallback) {
  const auto entry = store.values.find(key);
  // `get_if` gives null for another type, so an int 3 asked for as a float yields the fallback,
  // not 3.0.
  const T* value = entry == store.values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, const PreferenceValue& value) {
  const auto [entry, isNew] = store.values.try_emplace(std::string(key), value);
  // Compared before the assignment below, since `try_emplace` leaves a present value alone. The
  // type counts too: int 1 over float 1.0 is a change.
  store.hasChanges |= isNew || entry->second != value;
  entry->second = value;
}

bool Exists(const fs::path& path) {
  std::error_code unreachable;
  return fs::exists(path, unreachable);
}

// A rename would replace a file that already has the name, so the first unused number is taken: 2
// if `.damaged-1` exists.
fs::path FreeNameForDamagedFile() {
  for (int number = 1;; ++number) {
    const fs::path name = fmt::format("{}.damaged-{}", store.file.string(), number);
    if (!Exists(name)) return name;
  }
}

/// Moves the damaged file out of the way of the next save, so that what it held is never lost.
std::error_code SetDamagedFileAside(std::string_view damage) {
  const fs::path aside = FreeNameForDamagedFile();
  std::error_code error;
  fs::rename(store.file, aside, error);
  // Stays set only if the move failed and the file is still there; `Save` then tries the move
  // again before it writes.
  store.isFileDamaged = error && Exists(store.file);
  LogWarning(error ? fmt::format("Cannot move damaged preferences to {}: {}", aside.string(), error.message())
                   : fmt::format("Damaged preferences were set aside as {}{}", aside.string(), damage));
  return error;
}

std::string DescribeDamage(const SalvagedPreferences& salvaged) {
  std::string damage;
  if (!salvaged.droppedLines.empty()) {
    damage = fmt::format("; dropped line{} {}", salvaged.droppedLines.size() > 1 ? "s" : "",
                         fmt::join(salvaged.droppedLines, ", "));
  }
  if (!salvaged.hasEnd) damage += "; the file was cut short";
  return fmt::format("{}; kept {} value{}", damage, salvaged.values.size(),
                     salvaged.values.size() == 1 ? "" : "s");
}

void LogCannotSave(const fs::path& file, std::error_code error) {
  LogWarning(fmt::format("Cannot save {}: {}", file.string(), error.message()));
}

/// Logs the writes that failed since the last call; the next save tries again. False if one did.
bool ReportFailedWrites() {
  const std::vector<PreferenceWriter::Failure> failures = writer.TakeFailures();
  for (const auto& [file, error] : failures) LogCannotSave(file, error);
  store.hasChanges |= !failures.empty();
  return failures.empty();
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

std::optional<std::string> Preferences::GetAsText(std::string_view key) {
  const auto entry = store.values.find(key);
  if (entry == store.values.end()) return std::nullopt;
  return FormatPreferenceValue(entry->second);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return store.values.contains(key); }
void Preferences::DeleteKey(std::string_view key) {
  store.hasChanges |= store.values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
  store.values.clear();
  store.hasChanges = true;
}

void Preferences::DeleteAllExcept(std::initializer_list<std::string_view> kept) {
  store.hasChanges |= std::erase_if(store.values, [kept](const auto& entry) {
                        return std::ranges::find(kept, entry.first) == kept.end();
                      }) > 0;
}

void Preferences::Save() {
  // Must come before the test of `hasChanges`, which a failed write sets, so that it is retried
  // even if no value has changed since.
  ReportFailedWrites();
  if (!store.hasChanges || store.file.empty()) return;
  if (store.isFileDamaged) {
    if (const std::error_code error = SetDamagedFileAside("")) return LogCannotSave(store.file, error);
  }
  writer.Write(store.file, store.values);
  store.hasChanges = false;
}

bool Preferences::Flush() {
  writer.Wait();
  return ReportFailedWrites();
}

void Preferences::Open(const fs::path& file) {
  Flush();
  // Set before the damage is handled, because `SetDamagedFileAside` takes the path from `store`.
  store = {.file = file};
  if (!Exists(file)) return;
  std::ifstream text(file, std::ios::binary);
  SalvagedPreferences salvaged = SalvagePreferences(text);
  const bool isWhole = salvaged.IsWhole();
  if (!isWhole) SetDamagedFileAside(DescribeDamage(salvaged));
  store.values = std::move(salvaged.values);
  if (isWhole) return;
  // What was kept is written at once: the damaged file is no longer where the next start looks.
  store.hasChanges = !store.values.empty();
  Save();
}

void Preferences::Reset() {
  Flush();
  store = {};
}
