#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/callback.h"

/// Opens a web address in the browser. Anything without "://" is the path of a page among the assets. A
/// failure shows a notice.
void OpenAddress(const std::string& address);

/// Hands the picture to the mail program, or failing that to whatever opens pictures. In a later frame,
/// `onEnded` hears whether either took it.
void SharePicture(const std::string& subject, const std::string& message,
                  const std::filesystem::path& picture, Callback<bool> onEnded);

/// A desktop has nothing to shake, so this only writes a log line.
void Vibrate();

/// Whether any network link is up. Asking sends nothing.
bool HasNetworkLink();
