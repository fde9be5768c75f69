// Layout units and device pixels. The program lays its windows out in layout units, the pixels of
// a 96-DPI screen; each window has a zoom (1, 1.25, 2, ...) by which the platform shows it, in
// device pixels. Edges are mapped, never sizes: the layout edge x of a window (its coordinates
// from the window's top-left corner) lies at device pixel floor(x * zoom + 0.5), and a box covers
// the device pixels between its mapped edges. So boxes that meet in layout units meet at every
// zoom, with neither gap nor overlap, and zoom 1 is the identity. Pure functions, which the
// platforms take too.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "toolkit/core/geometry.h"

namespace tk {

// Where the layout edge x of a window lies in device pixels.
inline std::int64_t DeviceEdge(std::int64_t x, double zoom) {
  return std::int64_t(std::floor(double(x) * zoom + 0.5));
}

// The layout pixel that covers device pixel p: the last x whose edge lies at or before p.
inline std::int64_t LayoutPixel(std::int64_t p, double zoom) {
  auto x = std::int64_t(std::ceil((double(p) + 0.5) / zoom)) - 1;
  while (DeviceEdge(x + 1, zoom) <= p)
    ++x;
  while (DeviceEdge(x, zoom) > p)
    --x;
  return x;
}

// A box in window layout coordinates as the device pixels it covers (a negative size covers
// none).
inline Rect DeviceRect(Rect box, double zoom) {
  auto left = DeviceEdge(box.x, zoom);
  auto top = DeviceEdge(box.y, zoom);
  auto right = DeviceEdge(std::int64_t(box.x) + std::max(box.width, 0), zoom);
  auto bottom = DeviceEdge(std::int64_t(box.y) + std::max(box.height, 0), zoom);
  return {int(left), int(top), int(right - left), int(bottom - top)};
}

}  // namespace tk
