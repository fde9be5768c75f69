/*
 * Asks the system whether High Contrast is switched on, answering off whenever the
 * SystemParametersInfoW query itself fails.
 */
#include "toolkit/platform/win32/high_contrast.h"

#include "toolkit/platform/win32/win32.h"

namespace tk::win32 {

bool HighContrastOn() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof(contrast);
  return ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace tk::win32
