// What a screen reader is told a control is: its role, and a progress bar's range. Plain values,
// kept by the core and read by the platforms.
#pragma once

#include <cstdint>

namespace tk {

enum class AccessibleRole {
  None,         // the platform's own reading of the native control
  PushButton,   // a canvas that acts on a left press and release
  ProgressBar,  // a canvas showing a value within a range
  Graphic,      // a picture
  Text,         // an edit field; the name says what it holds
  Status,       // a label whose new texts are announced
};

struct AccessibleRange {
  std::int32_t value = 0;
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;
};

}  // namespace tk
