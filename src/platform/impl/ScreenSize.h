#pragma once
#include <QSize>
#include <optional>

namespace lexaroo {

// The room the desktop leaves for windows on the primary monitor (its size
// less panels), in pixels, asked of the X server before the program's
// windowing starts, since the size of every window is fixed at start.
// Nothing when there is no X display (offscreen, another windowing system).
std::optional<QSize> AvailableScreenSize();

} // namespace lexaroo
