#pragma once

namespace Korvan {

/// The named colours of a ribbon's contextual tab groups.
enum ContextColor : int {
    ContextColorNone = 0,
    ContextColorGreen = 1,
    ContextColorBlue = 2,
    ContextColorRed = 3,
    ContextColorYellow = 4,
    ContextColorCyan = 5,
    ContextColorPurple = 6,
    ContextColorOrange = 7
};

} // namespace Korvan
