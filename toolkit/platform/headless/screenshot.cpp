// The window as the screen would show it, in the device pixels of its zoom. Each control is drawn
// into a copy of what lies under it, then copied back within its parent's visible area, so
// children are clipped to their parents and later siblings cover earlier ones. Colours nobody set
// are the system's, as the desktop settings give them (by default Windows' standard ones): the
// button face for windows, containers and labels, the window colour for edit fields (the face for
// read-only or disabled ones), the window text colour for text (grey text when disabled). Texts
// are drawn in their fonts grown by the zoom, an image view's picture from its sharpest source at
// the view's device size (the nearest pixel, where none has that size).
#include <algorithm>

#include "toolkit/core/window.h"
#include "toolkit/core/zoom.h"
#include "toolkit/platform.h"
#include "toolkit/platform/headless/script.h"
#include "toolkit/platform/headless/world.h"

namespace tk::headless {
namespace {

const SystemColors& System() {
  return TheWorld().desktop.colors;
}

Rect Intersect(Rect a, Rect b) {
  int left = std::max(a.x, b.x);
  int top = std::max(a.y, b.y);
  int right = std::min(a.x + a.width, b.x + b.width);
  int bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PixelBuffer BlankLike(Rect area) {
  PixelBuffer picture;
  picture.width = area.width;
  picture.height = area.height;
  picture.pixels.assign(std::size_t(area.width) * std::size_t(area.height),
                        ToPixel(System().buttonFace));
  return picture;
}

PixelBuffer CopyOut(const PixelBuffer& screen, Rect area) {
  PixelBuffer local = BlankLike(area);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      int sx = area.x + x;
      int sy = area.y + y;
      if (sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height) {
        local.pixels[std::size_t(y) * area.width + x] = screen.At(sx, sy);
      }
    }
  }
  return local;
}

void CopyBack(PixelBuffer& screen, const PixelBuffer& local, Rect area, Rect clip) {
  Rect visible = Intersect(area, clip);
  for (int y = visible.y; y < visible.y + visible.height; ++y) {
    for (int x = visible.x; x < visible.x + visible.width; ++x) {
      screen.pixels[std::size_t(y) * screen.width + x] = local.At(x - area.x, y - area.y);
    }
  }
}

void Fill(PixelBuffer& local, Color color) {
  std::fill(local.pixels.begin(), local.pixels.end(), ToPixel(color));
}

std::vector<std::u16string_view> Lines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  for (std::size_t at = text.find(u"\r\n"); at != std::u16string_view::npos;
       at = text.find(u"\r\n")) {
    lines.push_back(text.substr(0, at));
    text.remove_prefix(at + 2);
  }
  lines.push_back(text);
  return lines;
}

// Lines of text stacked from the box's top, each left-aligned or centred in it.
void DrawTextBlock(PixelBuffer& local, const NativeObject& object, Rect box, bool centred,
                   Color color, double zoom) {
  int y = box.y;
  for (std::u16string_view line : Lines(object.text)) {
    Size extent = platform::MeasureText(object.font, line, zoom);
    int x = centred ? box.x + (box.width - extent.width) / 2 : box.x;
    platform::DrawGlyphs(local, object.font, {x, y}, line, color, zoom);
    y += platform::MeasureText(object.font, u"A", zoom).height;
  }
}

void DrawLabel(PixelBuffer& local, const NativeObject& label, bool enabled, double zoom) {
  Fill(local, label.back.value_or(System().buttonFace));
  Color color = enabled ? label.front.value_or(System().windowText) : System().grayText;
  int height = platform::MeasureText(label.font, u"A", zoom).height;
  int top = label.label.centerVertically ? (local.height - height) / 2 : 0;
  DrawTextBlock(local, label, {0, top, local.width, local.height}, label.label.centerHorizontally,
                color, zoom);
}

// The formatting rectangle, in layout units inside the field, as device pixels inside it.
void DrawEdit(PixelBuffer& local, Handle handle, bool enabled, double zoom) {
  const NativeObject& edit = *FindNative(handle);
  bool plain = enabled && !edit.edit.readOnly;
  Fill(local, edit.back.value_or(plain ? System().window : System().buttonFace));
  Rect box{0, 0, local.width, local.height};
  if (edit.formattingRect) {
    Point origin = ClientOrigin(handle);
    Rect area = DeviceRectOf(handle);
    box = DeviceRect({origin.x + edit.formattingRect->x, origin.y + edit.formattingRect->y,
                      edit.formattingRect->width, edit.formattingRect->height},
                     zoom);
    box.x -= area.x;
    box.y -= area.y;
  }
  Color color = enabled ? edit.front.value_or(System().windowText) : System().grayText;
  DrawTextBlock(local, edit, box, edit.edit.centered, color, zoom);
}

// The picture over what lies beneath, by its alpha, stretched to the whole of `local`.
void DrawImage(PixelBuffer& local, const Image& image) {
  const Image& source = SourceFor(image, local.width, local.height);
  if (source.width <= 0 || source.height <= 0)
    return;
  for (int y = 0; y < local.height; ++y) {
    for (int x = 0; x < local.width; ++x) {
      std::size_t row = std::size_t(y) * std::size_t(source.height) / std::size_t(local.height);
      std::size_t column = std::size_t(x) * std::size_t(source.width) / std::size_t(local.width);
      std::uint32_t over = source.pixels[row * std::size_t(source.width) + column];
      std::uint32_t under = local.At(x, y);
      std::uint32_t alpha = over >> 24;
      std::uint32_t mixed = 0xFF000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        std::uint32_t a = (over >> shift) & 0xFF;
        std::uint32_t b = (under >> shift) & 0xFF;
        mixed |= ((a * alpha + b * (255 - alpha) + 127) / 255) << shift;
      }
      local.pixels[std::size_t(y) * local.width + x] = mixed;
    }
  }
}

void DrawControl(PixelBuffer& screen, Handle handle, Rect clip, bool enabled, double zoom) {
  const NativeObject& object = *FindNative(handle);
  if (!object.visible)
    return;
  Rect area = DeviceRectOf(handle);
  Rect visible = Intersect(area, clip);
  if (visible.width == 0 || visible.height == 0)
    return;
  bool usable = enabled && object.enabled;
  PixelBuffer local = CopyOut(screen, area);
  switch (object.kind) {
    case NativeKind::Container:
      Fill(local, object.back.value_or(System().buttonFace));
      break;
    case NativeKind::Label:
      DrawLabel(local, object, usable, zoom);
      break;
    case NativeKind::Edit:
      DrawEdit(local, handle, usable, zoom);
      break;
    case NativeKind::Canvas:
      for (int y = 0; y < std::min(local.height, object.picture.height); ++y) {
        for (int x = 0; x < std::min(local.width, object.picture.width); ++x) {
          local.pixels[std::size_t(y) * local.width + x] = object.picture.At(x, y);
        }
      }
      break;
    case NativeKind::ImageView:
      if (object.image)
        DrawImage(local, *object.image);
      break;
    case NativeKind::TopLevel:
      break;
  }
  CopyBack(screen, local, area, clip);
  for (Handle child : ChildrenOf(handle)) {
    DrawControl(screen, child, visible, usable, zoom);
  }
}

}  // namespace

PixelBuffer Screenshot(WindowId id) {
  Handle window = WindowHandle(id);
  const NativeObject* object = FindNative(window);
  if (!object)
    return {};
  Rect client = DeviceRectOf(window);
  PixelBuffer screen = BlankLike(client);
  Fill(screen, object->color);
  for (Handle child : ChildrenOf(window))
    DrawControl(screen, child, client, true, object->zoom);
  return screen;
}

}  // namespace tk::headless
