/*
 * Holds the logo's PNG bytes, spliced in from included files at build time, and returns them as
 * spans; the 2x and 3x copies exist only when KENNWERK_SHARPER_LOGOS is defined.
 */
#include "resources/logo_picture.h"

namespace resources {
namespace {

constexpr std::uint8_t kLogoPng[] = {
#include "logo_png.inc"
};

#ifdef KENNWERK_SHARPER_LOGOS
constexpr std::uint8_t kLogo2xPng[] = {
#include "logo_2x_png.inc"
};
constexpr std::uint8_t kLogo3xPng[] = {
#include "logo_3x_png.inc"
};
constexpr std::span<const std::uint8_t> kSharperLogoPngs[] = {kLogo2xPng, kLogo3xPng};
#endif

}  // namespace

std::span<const std::uint8_t> LogoPicturePng() {
  return kLogoPng;
}

#ifdef KENNWERK_SHARPER_LOGOS
std::span<const std::span<const std::uint8_t>> SharperLogoPicturePngs() {
  return kSharperLogoPngs;
}
#endif

}  // namespace resources
