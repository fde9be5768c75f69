// The sharper drawings an image holds for zoomed windows. A file of its own: a program that never
// zooms (the Windows exe) gives an image none, and so carries none of this.
#include <algorithm>

#include "toolkit/core/core_state.h"
#include "toolkit/draw/images.h"
#include "toolkit/platform.h"

namespace tk {

bool AddSharperPng(ImageId id, std::span<const std::uint8_t> png) {
  core::Context* context = core::Current();
  if (!context)
    return false;
  auto found = context->images.find(id.value);
  Image sharper;
  if (found == context->images.end() || !platform::DecodePng(png, sharper))
    return false;
  Image& image = *found->second;
  auto sources = image.sharper ? std::vector<Image>(*image.sharper) : std::vector<Image>{};
  auto larger = std::find_if(sources.begin(), sources.end(),
                             [&](const Image& each) { return each.width > sharper.width; });
  sources.insert(larger, std::move(sharper));
  image.sharper = std::make_shared<const std::vector<Image>>(std::move(sources));
  return true;
}

}  // namespace tk
