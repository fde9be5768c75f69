// Images by number. Pixels are 0xAARRGGBB with straight (not premultiplied) alpha. PNG data is
// decoded by the platform (WIC, libpng); the toolkit has no decoder of its own. An image's handle
// is what an image view's state and the drawing layer take.
#pragma once

#include <cstdint>
#include <span>

#include "toolkit/core/ids.h"
#include "toolkit/core/pixels.h"

namespace tk {

// Each returns the new number for kAnyNumber, else the image handle; 0 on failure.
std::intptr_t CatchPngImage(ImageId id, std::span<const std::uint8_t> png);
std::intptr_t CopyImage(ImageId source, ImageId target);
// Gives the image the same picture drawn larger, as PNG data, which a zoomed window shows in its
// place (Image::sharper); false when there is no such image or the data is no PNG.
bool AddSharperPng(ImageId id, std::span<const std::uint8_t> png);

// Smooth, from the sharpest source the image holds, which the new picture no longer has; the same
// size leaves it unchanged.
bool ResizeImage(ImageId id, int width, int height);
void FreeImage(ImageId id);
bool IsImage(ImageId id);
Handle ImageHandleOf(ImageId id);  // 0 for an empty number
const Image* ImageFromHandle(Handle handle);
int ImageWidth(ImageId id);
int ImageHeight(ImageId id);

}  // namespace tk
