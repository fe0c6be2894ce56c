#pragma once

#include "shell/assets/res_manager.h"

/// Fills a record from its file or resource, and tells whether that worked. `reversedFirst` says which of a
/// streamed file's two variants is tried first.
bool ReadAsset(ResManager::Asset& asset, bool reversedFirst);
