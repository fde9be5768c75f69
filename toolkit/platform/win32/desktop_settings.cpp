// The desktop's settings: High Contrast (high_contrast.h), the system's colours and whether the
// client area may animate. Top-level windows report WM_SYSCOLORCHANGE and WM_SETTINGCHANGE, the
// messages that a change of either brings, and the core reads them all again.
#include "toolkit/platform.h"
#include "toolkit/platform/win32/high_contrast.h"
#include "toolkit/platform/win32/win32.h"

namespace tk::platform {
namespace {

// COLORREF is the toolkit's packed colour already.
Color SystemColor(int index) {
  return static_cast<Color>(::GetSysColor(index));
}

}  // namespace

DesktopSettings ReadDesktopSettings() {
  DesktopSettings settings;
  settings.highContrast = win32::HighContrastOn();
  settings.colors = {
      .window = SystemColor(COLOR_WINDOW),
      .windowText = SystemColor(COLOR_WINDOWTEXT),
      .buttonFace = SystemColor(COLOR_BTNFACE),
      .buttonText = SystemColor(COLOR_BTNTEXT),
      .highlight = SystemColor(COLOR_HIGHLIGHT),
      .highlightText = SystemColor(COLOR_HIGHLIGHTTEXT),
      .grayText = SystemColor(COLOR_GRAYTEXT),
      .hotLight = SystemColor(COLOR_HOTLIGHT),
  };
  BOOL animations = TRUE;
  if (::SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0))
    settings.animations = animations != FALSE;
  return settings;
}

}  // namespace tk::platform
