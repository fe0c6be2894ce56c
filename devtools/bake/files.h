#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The whole file. Throws if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step, making its folder if need be. Throws if it cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// A file name beside `target`, with the same extension, that no other thread or process uses.
/// The file is removed at the end of the scope unless it was committed.
class Draft {
 public:
  explicit Draft(std::filesystem::path target);
  Draft(const Draft&) = delete;
  ~Draft();

  const std::filesystem::path& File() const { return file_; }
  /// Renames the draft to its target.
  void Commit() const;

 private:
  std::filesystem::path target_;
  std::filesystem::path file_;
};
