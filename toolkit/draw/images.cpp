/*
 * Keeps the program's images in the current context by number, each owned through a unique
 * pointer. Store puts a decoded or copied image under a chosen or given number, first freeing
 * whatever that number held; freeing clears each image view that shows the image before the image
 * is erased.
 */
#include "toolkit/draw/images.h"

#include "toolkit/core/core_state.h"
#include "toolkit/draw/raster.h"
#include "toolkit/platform.h"

namespace tk {
namespace {

Image* Find(ImageId id) {
  core::Context* context = core::Current();
  if (!context)
    return nullptr;
  auto it = context->images.find(id.value);
  return it == context->images.end() ? nullptr : it->second.get();
}

// Image views that show a freed image show nothing from then on.
void Unshow(Handle image) {
  core::Context* context = core::Current();
  for (auto& record : context->controls) {
    if (record->kind == GadgetType::ImageView && record->image == image) {
      record->image = 0;
      platform::SetImageViewPicture(record->object.handle, nullptr);
    }
  }
}

std::intptr_t Store(ImageId id, Image image) {
  core::Context* context = core::Current();
  if (!context)
    return 0;
  bool chosen = id.value == kAnyNumber;
  if (chosen) {
    id.value = core::ChooseNumber(*context, context->images);
  } else {
    // Freeing first clears the views of the old image; the new image then goes into a fresh slot.
    FreeImage(id);
  }
  auto& slot = context->images[id.value];
  slot = std::make_unique<Image>(std::move(image));
  return chosen ? id.value : core::HandleOfImage(*slot);
}

}  // namespace

std::intptr_t CatchPngImage(ImageId id, std::span<const std::uint8_t> png) {
  Image image;
  // Decoding is skipped when there is no context, so nothing is decoded that could not be stored.
  if (!core::Current() || !platform::DecodePng(png, image))
    return 0;
  return Store(id, std::move(image));
}

std::intptr_t CopyImage(ImageId source, ImageId target) {
  Image* original = Find(source);
  return original ? Store(target, *original) : 0;
}

bool ResizeImage(ImageId id, int width, int height) {
  Image* image = Find(id);
  if (!image || width <= 0 || height <= 0)
    return false;
  // Scaling starts from the source that SourceFor picks for the target size; an equal size keeps
  // the pixels untouched.
  if (image->width != width || image->height != height)
    *image = ScaleImage(SourceFor(*image, width, height), width, height);
  return true;
}

void FreeImage(ImageId id) {
  Image* image = Find(id);
  if (!image)
    return;
  // The handle is taken while the image still exists, before the erase destroys it.
  Unshow(core::HandleOfImage(*image));
  core::Current()->images.erase(id.value);
}

bool IsImage(ImageId id) {
  return Find(id) != nullptr;
}

Handle ImageHandleOf(ImageId id) {
  Image* image = Find(id);
  return image ? core::HandleOfImage(*image) : 0;
}

const Image* ImageFromHandle(Handle handle) {
  return core::FindImageByHandle(handle);
}

int ImageWidth(ImageId id) {
  Image* image = Find(id);
  return image ? image->width : 0;
}

int ImageHeight(ImageId id) {
  Image* image = Find(id);
  return image ? image->height : 0;
}

}  // namespace tk
