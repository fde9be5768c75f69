// The main window zoomed as a whole, at the zooms desktops give (scale factors 1, 2 and 3, text
// at 125 and 150 %): every control on the device pixels of its edges, every pixel but the texts'
// the colour of the layout pixel under it, every caption whole inside its control, clicks at the
// zoomed places, a change of zoom on a running window, and zoom 1 as it always was.
#include "toolkit/core/zoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "flat/flat_gadget.h"
#include "password/window_ids.h"
#include "resources/logo_picture.h"
#include "tests/started_kennwerk.h"
#include "toolkit/core/controls.h"
#include "toolkit/draw/images.h"

namespace {

using namespace password;
using kennwerk_test::StartedKennwerk;
namespace headless = tk::headless;

constexpr double kZooms[] = {1, 1.25, 1.5, 2, 3};
constexpr tk::Color kGreen = tk::Rgb(149, 185, 104);
constexpr tk::Color kWhite = tk::Rgb(255, 255, 255);

int Device(int layout, double zoom) {
  return int(tk::DeviceEdge(layout, zoom));
}

tk::Point DevicePoint(tk::Point layout, double zoom) {
  return {Device(layout.x, zoom), Device(layout.y, zoom)};
}

// A rectangle's left or right edge (across), or its top or bottom one.
int Edge(const tk::Rect& rect, bool across, bool far) {
  if (across)
    return rect.x + (far ? rect.width : 0);
  return rect.y + (far ? rect.height : 0);
}

std::vector<tk::Rect> ScreenRects() {
  std::vector<tk::Rect> rects;
  tk::ForEachControl([&](tk::GadgetObject& control) {
    rects.push_back(headless::ScreenRect(control.number));
    return false;
  });
  return rects;
}

TEST(Zoom, ControlsCoverTheDevicePixelsOfTheirEdgesAndNeighboursStillMeet) {
  std::vector<tk::Rect> atOne;
  {
    StartedKennwerk kennwerk;
    atOne = ScreenRects();
  }
  for (double zoom : kZooms) {
    SCOPED_TRACE(zoom);
    StartedKennwerk kennwerk({.zoom = zoom});
    EXPECT_EQ(headless::FactsOf(MainWindow).clientSize, (tk::Size{730, 615})) << "layout units";
    const tk::PixelBuffer shot = headless::Screenshot(MainWindow);
    EXPECT_EQ(shot.width, Device(730, zoom));
    EXPECT_EQ(shot.height, Device(615, zoom));
    std::vector<tk::Rect> placed = ScreenRects();
    ASSERT_EQ(placed.size(), atOne.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
      EXPECT_EQ(placed[i], tk::DeviceRect(atOne[i], zoom)) << "control number " << i;
    // Two edges that meet (or lie in an order) at zoom 1 still do: no gaps, no overlaps.
    for (bool across : {true, false}) {
      for (std::size_t i = 0; i < 2 * placed.size(); ++i) {
        for (std::size_t j = 0; j < 2 * placed.size(); ++j) {
          const int one[2] = {Edge(atOne[i / 2], across, i % 2), Edge(atOne[j / 2], across, j % 2)};
          const int now[2] = {Edge(placed[i / 2], across, i % 2),
                              Edge(placed[j / 2], across, j % 2)};
          ASSERT_EQ(one[0] < one[1], now[0] < now[1]) << "edges " << i << " and " << j;
          ASSERT_EQ(one[0] == one[1], now[0] == now[1]) << "edges " << i << " and " << j;
        }
      }
    }
  }
}

void ClearTexts() {
  for (tk::ControlId id : {TitleLabel, GenerateButton, LengthCaption, LengthField, UsageField,
                           AccountField, CopyButton, SaveButton, MinimizeButton}) {
    tk::SetControlText(id, u"");
  }
}

tk::Image SharperLogo(std::size_t index) {
  tk::ImageId image{int(
      tk::CatchPngImage(tk::ImageId{tk::kAnyNumber}, resources::SharperLogoPicturePngs()[index]))};
  return *tk::ImageFromHandle(tk::ImageHandleOf(image));
}

// Boxes, frames, panels and bars are sharp at every zoom: each device pixel takes the colour of
// the layout pixel it belongs to, with no blend between neighbours. The close box's cross is a
// slanted line (drawn at the device's resolution) and the logo a picture of its own.
TEST(Zoom, WithoutItsTextsEveryPixelIsTheColourOfItsLayoutPixel) {
  tk::PixelBuffer atOne;
  {
    StartedKennwerk kennwerk;
    ClearTexts();
    atOne = headless::Screenshot(MainWindow);
  }
  for (double zoom : kZooms) {
    SCOPED_TRACE(zoom);
    StartedKennwerk kennwerk({.zoom = zoom});
    ClearTexts();
    const tk::PixelBuffer shot = headless::Screenshot(MainWindow);
    const tk::Rect logo = headless::ScreenRect(LogoImage);
    const tk::Rect closeBox = headless::ScreenRect(CloseBox);
    std::vector<int> layoutX(std::size_t(shot.width));
    for (int x = 0; x < shot.width; ++x)
      layoutX[std::size_t(x)] = int(tk::LayoutPixel(x, zoom));
    for (int y = 0; y < shot.height; ++y) {
      const int layoutY = int(tk::LayoutPixel(y, zoom));
      for (int x = 0; x < shot.width; ++x) {
        if (logo.Contains({x, y}) || closeBox.Contains({x, y}))
          continue;
        ASSERT_EQ(shot.ColorAt(x, y), atOne.ColorAt(layoutX[std::size_t(x)], layoutY))
            << "device pixel " << x << ", " << y;
      }
    }
    // The close box holds its own two colours only, and its edges are its green.
    const tk::PixelBuffer face = headless::CanvasPicture(CloseBox);
    ASSERT_EQ(face.width, closeBox.width);
    for (int y = 0; y < face.height; ++y) {
      for (int x = 0; x < face.width; ++x) {
        const bool edge = x == 0 || y == 0 || x == face.width - 1 || y == face.height - 1;
        const tk::Color color = face.ColorAt(x, y);
        ASSERT_TRUE(color == kGreen || (color == kWhite && !edge)) << x << ", " << y;
      }
    }
    // At the whole zooms the logo is its drawing at that size, not the small one grown.
    if (zoom == 2 || zoom == 3) {
      const tk::Image drawn = SharperLogo(zoom == 2 ? 0 : 1);
      ASSERT_EQ(logo.width, drawn.width);
      ASSERT_EQ(logo.height, drawn.height);
      for (int y = 0; y < logo.height; ++y) {
        for (int x = 0; x < logo.width; ++x) {
          ASSERT_EQ(shot.ColorAt(logo.x + x, logo.y + y),
                    tk::FromPixel(drawn.pixels[std::size_t(y) * std::size_t(drawn.width) + x]))
              << "logo pixel " << x << ", " << y;
        }
      }
    }
  }
}

// A text of the headless font shows a solid block per character that is not blank. Within the
// region, the pixels of the text's colour: how many blocks the middle row of their bounding box
// crosses, and whether that box stays clear of the region's edges.
struct Glyphs {
  int blocks = 0;
  bool clear = false;
};

Glyphs GlyphsIn(const tk::PixelBuffer& shot, tk::Rect region, tk::Color color) {
  int left = region.x + region.width;
  int right = region.x - 1;
  int top = region.y + region.height;
  int bottom = region.y - 1;
  for (int y = region.y; y < region.y + region.height; ++y) {
    for (int x = region.x; x < region.x + region.width; ++x) {
      if (shot.ColorAt(x, y) == color) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  Glyphs glyphs;
  glyphs.clear = left > region.x && top > region.y && right < region.x + region.width - 1 &&
                 bottom < region.y + region.height - 1;
  const int middle = (top + bottom) / 2;
  for (int x = left; x <= right; ++x) {
    glyphs.blocks +=
        shot.ColorAt(x, middle) == color && (x == left || shot.ColorAt(x - 1, middle) != color);
  }
  return glyphs;
}

int NonBlank(std::u16string_view text) {
  return int(text.size() - std::count(text.begin(), text.end(), u' '));
}

// Whole: every character's block shows, and none touches the edge where the control would cut it.
void ExpectCaptionWhole(const tk::PixelBuffer& shot, tk::ControlId control, tk::ControlId region,
                        tk::Color color) {
  const std::u16string text = tk::GetControlText(control);
  const Glyphs glyphs = GlyphsIn(shot, headless::ScreenRect(region), color);
  EXPECT_EQ(glyphs.blocks, NonBlank(text)) << "control " << control.value;
  EXPECT_TRUE(glyphs.clear) << "control " << control.value;
}

TEST(Zoom, EveryCaptionAndPlaceholderLiesWholeInItsControlAndClicksHitTheirZoomedPlaces) {
  using tk::Grey;
  for (double zoom : kZooms) {
    SCOPED_TRACE(zoom);
    StartedKennwerk kennwerk({.zoom = zoom});
    headless::Click(MainWindow, DevicePoint(kennwerk_test::kGenerateButton, zoom));
    headless::Advance(2000);
    ASSERT_EQ(tk::GetControlText(PasswordField).size(), 20u) << "the click generated";
    headless::MovePointer(MainWindow, DevicePoint(kennwerk_test::kClientPanelEmpty, zoom));
    tk::PixelBuffer shot = headless::Screenshot(MainWindow);
    const struct {
      tk::ControlId control;
      tk::ControlId region;  // where the control shows: itself, or the panel that clips it
      tk::Color color;
    } captions[] = {
        {TitleLabel, TitleLabel, kWhite},        {GenerateButton, GenerateButton, Grey(78)},
        {LengthCaption, LengthCaption, Grey(0)}, {LengthField, LengthField, Grey(0)},
        {PasswordField, PasswordPanel, Grey(0)}, {UsageField, UsageField, Grey(143)},
        {AccountField, AccountField, Grey(143)}, {CopyButton, CopyButton, Grey(78)},
        {SaveButton, SaveButton, Grey(78)},      {MinimizeButton, MinimizePanel, kWhite},
    };
    for (const auto& [control, region, color] : captions)
      ExpectCaptionWhole(shot, control, region, color);
    tk::HideControl(CopiedOverlay, false);
    ExpectCaptionWhole(headless::Screenshot(MainWindow), CopiedLabel, CopiedLabel, Grey(143));

    // A press on the title strip drags the window, one a layout pixel below it does not.
    headless::Click(MainWindow, DevicePoint({300, 15}, zoom));
    headless::Click(MainWindow, DevicePoint({300, 34}, zoom));
    EXPECT_EQ(headless::FactsOf(MainWindow).dragsStarted, 1);
  }
}

TEST(Zoom, AWindowTakenToAnotherZoomLooksAsOneOpenedThere) {
  tk::PixelBuffer openedAtTwo;
  {
    StartedKennwerk kennwerk({.zoom = 2});
    headless::MovePointer(MainWindow, DevicePoint(kennwerk_test::kCloseBox, 2));
    openedAtTwo = headless::Screenshot(MainWindow);
  }
  StartedKennwerk kennwerk;
  headless::MovePointer(MainWindow, kennwerk_test::kCloseBox);  // the cross turns dark green
  const tk::PixelBuffer atOne = headless::Screenshot(MainWindow);
  const int before = headless::CanvasPresentations(GenerateButton);

  headless::SetWindowZoom(MainWindow, 2);
  const tk::PixelBuffer atTwo = headless::Screenshot(MainWindow);
  EXPECT_GT(headless::CanvasPresentations(GenerateButton), before) << "painted anew";
  ASSERT_EQ(atTwo.width, openedAtTwo.width);
  ASSERT_EQ(atTwo.height, openedAtTwo.height);
  EXPECT_TRUE(atTwo.pixels == openedAtTwo.pixels);

  headless::SetWindowZoom(MainWindow, 1);
  EXPECT_TRUE(headless::Screenshot(MainWindow).pixels == atOne.pixels);
}

// The window at zoom 1, as it has always looked (tests/app/window_at_zoom_1.png).
TEST(Zoom, AtZoomOneTheWindowIsPixelForPixelWhatItWas) {
  StartedKennwerk kennwerk;
  std::ifstream file(KENNWERK_WINDOW_AT_ZOOM_1, std::ios::binary);
  const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
  tk::ImageId stored{int(tk::CatchPngImage(tk::ImageId{tk::kAnyNumber}, png))};
  const tk::Image* expected = tk::ImageFromHandle(tk::ImageHandleOf(stored));
  ASSERT_NE(expected, nullptr);
  const tk::PixelBuffer shot = headless::Screenshot(MainWindow);
  ASSERT_EQ(shot.width, expected->width);
  ASSERT_EQ(shot.height, expected->height);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      ASSERT_EQ(shot.ColorAt(x, y),
                tk::FromPixel(expected->pixels[std::size_t(y) * std::size_t(shot.width) + x]))
          << x << ", " << y;
    }
  }
}

}  // namespace
