#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>

/// `--data DIR`, refused at once unless the saves can be kept there. The folder is made if need be.
void AddDataFolderOption(CLI::App& command, std::filesystem::path& folder);
