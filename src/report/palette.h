// The colours of business reports: light enough to spare toner, and legible in black and white.
#pragma once

#include <QColor>

namespace velvora::report::palette {

inline constexpr QColor kAccent{0x1f, 0x3a, 0x5f};
inline constexpr QColor kQuiet{0x50, 0x56, 0x5e};
inline constexpr QColor kRule{0xb4, 0xbb, 0xc4};
inline constexpr QColor kShade{0xdf, 0xe6, 0xef};
inline constexpr QColor kStripe{0xf4, 0xf6, 0xf9};

} // namespace velvora::report::palette
