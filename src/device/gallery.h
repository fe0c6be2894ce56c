#pragma once

#include <filesystem>

/// The user's Pictures folder, or "Pictures" in the data folder when one was chosen. It may not exist yet.
std::filesystem::path GalleryFolder();

/// Makes the folder if need be, and tells whether files can be written in it.
bool CanWriteGallery();
