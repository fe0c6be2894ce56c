#pragma once

#include <functional>

#include "engine/render/window.h"

/// Opens the window with `open` while another thread reads the content's indexes, which the first scene
/// needs: loading the driver takes the longest of the start, and leaves the other cores idle. Throws what
/// `open` throws.
Window& OpenWindowWhileIndexing(const std::function<Window&()>& open);
