/*
 * Checks StrokePolyline against geometry worked out here: a pixel whose whole square lies within a
 * segment's band must be ink, one far from every segment must stay white, and one straddling an
 * edge must be partly covered. Fixed pictures and single pixels pin down mitred and bevelled
 * corners, flat ends, alpha blending and clipping. Degenerate paths or widths must leave the
 * buffer untouched. The CheckMark fixture strokes its path in SetUp, so each of its tests starts
 * from the same drawn buffer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tests/raster/picture.h"
#include "toolkit/draw/raster.h"

namespace tk {
namespace {

using testing::Picture;

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kInk = 0xFF204080u;
// Picture prints kInk as '#' and kWhite as '.', and any other value, such as a partly covered
// pixel, as '?'.
const std::map<std::uint32_t, char> kLegend = {{kWhite, '.'}, {kInk, '#'}};

struct Segment {
  PointF a, b;
};

// Distance from p to the segment's line and p's position along it (0 at a, 1 at b).
struct Placement {
  double distance;
  double along;
};

Placement PlaceOn(const Segment& s, PointF p) {
  const double dx = s.b.x - s.a.x;
  const double dy = s.b.y - s.a.y;
  const double length = std::hypot(dx, dy);
  const double px = p.x - s.a.x;
  const double py = p.y - s.a.y;
  // The cross product of the offset with the direction, over the length, is the distance to the
  // infinite line; the dot product over the squared length is the position along it. A zero-length
  // segment divides by zero, so the two ends must differ.
  return {std::abs(px * dy - py * dx) / length, (px * dx + py * dy) / (length * length)};
}

// A segment stroked without caps is a rectangle, which is convex, so when all four corners of the
// pixel square lie within half the width and between the ends, the whole square does.
bool SquareInsideSegment(const Segment& s, int x, int y, double half) {
  for (const PointF corner : {PointF{double(x), double(y)}, PointF{x + 1.0, double(y)},
                              PointF{double(x), y + 1.0}, PointF{x + 1.0, y + 1.0}}) {
    const Placement place = PlaceOn(s, corner);
    if (place.distance > half || place.along < 0 || place.along > 1) {
      return false;
    }
  }
  return true;
}

double DistanceToSegment(const Segment& s, PointF p) {
  const Placement place = PlaceOn(s, p);
  if (place.along >= 0 && place.along <= 1) {
    return place.distance;
  }
  // Past either end, the nearest point of the segment is that end.
  const PointF end = place.along < 0 ? s.a : s.b;
  return std::hypot(p.x - end.x, p.y - end.y);
}

// The check mark of a 20 x 20 check box: (3, 10) to (10, 14) to (17, 3), three pixels wide.
class CheckMark : public ::testing::Test {
 protected:
  void SetUp() override {
    const PointF mark[] = {{3, 10}, {10, 14}, {17, 3}};
    // The three points make the two segments listed in segments below, which the tests measure
    // against.
    StrokePolyline(buffer, mark, 3, kInk);
  }

  PixelBuffer buffer{20, 20, kWhite};
  const Segment segments[2] = {{{3, 10}, {10, 14}}, {{10, 14}, {17, 3}}};
};

TEST_F(CheckMark, FillsPixelsWellInsideAndLeavesFarPixelsUntouched) {
  int inside = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const PointF centre{x + 0.5, y + 0.5};
      const double distance =
          std::min(DistanceToSegment(segments[0], centre), DistanceToSegment(segments[1], centre));
      if (SquareInsideSegment(segments[0], x, y, 1.5) ||
          SquareInsideSegment(segments[1], x, y, 1.5)) {
        ++inside;
        EXPECT_EQ(buffer.At(x, y), kInk) << "inside at (" << x << ", " << y << ")";
      } else if (distance > 2.9) {  // beyond half the width, a pixel's reach and the mitre tip
        EXPECT_EQ(buffer.At(x, y), kWhite) << "far at (" << x << ", " << y << ")";
      }
    }
  }
  // More than 20 wholly covered pixels shows the loop checked a real stroke rather than finding
  // nothing inside.
  EXPECT_GT(inside, 20);
}

TEST_F(CheckMark, CoversPixelsOnItsBorderPartially) {
  int partial = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const PointF centre{x + 0.5, y + 0.5};
      for (const Segment& s : segments) {
        const Placement place = PlaceOn(s, centre);
        // Centres near the long edges, away from the ends and the corner.
        if (std::abs(place.distance - 1.5) < 0.2 && place.along > 0.25 && place.along < 0.75) {
          ++partial;
          // With a half-width of 1.5, a centre 1.3 to 1.7 from the line leaves part of the pixel
          // on each side of the edge, so it can be neither full ink nor untouched.
          EXPECT_NE(buffer.At(x, y), kInk) << "(" << x << ", " << y << ")";
          EXPECT_NE(buffer.At(x, y), kWhite) << "(" << x << ", " << y << ")";
        }
      }
    }
  }
  EXPECT_GT(partial, 4);
}

TEST_F(CheckMark, HasFlatEndsThatStopAtItsEndPoints) {
  // Wholly behind the start, but within half the width of it: a square or round cap would
  // reach here.
  EXPECT_EQ(buffer.At(1, 10), kWhite);
  // The square from (17, 1) to (18, 2) lies beyond the end (17, 3) in the second segment's
  // direction, yet within half the width of it.
  EXPECT_EQ(buffer.At(17, 1), kWhite);
}

TEST(StrokePolyline, MitresARightAngleAndCutsTheEndsFlat) {
  PixelBuffer buffer(14, 14, kWhite);
  const PointF corner[] = {{2, 10}, {10, 10}, {10, 2}};
  StrokePolyline(buffer, corner, 4, kInk);
  // Width 4 gives each leg a band 2 either side: rows 8 to 11 from x 2 to 11 and columns 8 to 11
  // from y 2 to 11. The mitre fills the outer corner square from (10, 10) to (12, 12), and the
  // flat ends stop exactly at x 2 and y 2.
  EXPECT_EQ(Picture(buffer, kLegend), (std::vector<std::string>{
                                          "..............",
                                          "..............",
                                          "........####..",
                                          "........####..",
                                          "........####..",
                                          "........####..",
                                          "........####..",
                                          "........####..",
                                          "..##########..",
                                          "..##########..",
                                          "..##########..",
                                          "..##########..",
                                          "..............",
                                          "..............",
                                      }));
}

TEST(StrokePolyline, BevelsACornerSharperThanTheMitreLimit) {
  PixelBuffer buffer(40, 8, kWhite);
  const PointF spike[] = {{2, 2}, {20, 3}, {2, 4}};
  StrokePolyline(buffer, spike, 2, kInk);
  // The path folds back on itself over a tiny angle, so a mitre would run far past the tip at (20,
  // 3); the bevel keeps ink near the tip at (18, 3) but none from x 22 on.
  EXPECT_NE(buffer.At(18, 3), kWhite);
  for (int y = 0; y < 8; ++y) {
    for (int x = 22; x < 40; ++x) {
      EXPECT_EQ(buffer.At(x, y), kWhite) << "(" << x << ", " << y << ")";
    }
  }
}

TEST(StrokePolyline, BlendsWithTheColoursAlpha) {
  PixelBuffer buffer(8, 4, 0xFF000000u);
  const PointF line[] = {{0, 2}, {8, 2}};
  StrokePolyline(buffer, line, 2, 0x80FFFFFFu);
  // Row 1 spans y 1 to 2, wholly inside the band from y 1 to 3, so it takes white at alpha 0x80
  // over black, 0x80 per channel, and stays opaque; row 0 lies outside the band.
  EXPECT_EQ(buffer.At(3, 1), 0xFF808080u);
  EXPECT_EQ(buffer.At(3, 0), 0xFF000000u);
}

TEST(StrokePolyline, ClipsAHugeStrokeToTheBuffer) {
  PixelBuffer buffer(8, 8, kWhite);
  const PointF line[] = {{-1e12, 5}, {1e12, 5}};
  // Ends a trillion pixels off either side must still give the band from y 4 to 6, that is rows 4
  // and 5, across the whole width.
  StrokePolyline(buffer, line, 2, kInk);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(buffer.At(x, y), y == 4 || y == 5 ? kInk : kWhite) << "(" << x << ", " << y << ")";
    }
  }
}

TEST(StrokePolyline, DrawsNothingForDegenerateInput) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // The cases are no points, one point, two equal points, a NaN and an infinite coordinate, and
  // ends whose difference overflows a double to infinity.
  const std::vector<std::vector<PointF>> paths = {
      {},
      {{3, 3}},
      {{3, 3}, {3, 3}},
      {{1, 1}, {kNan, 5}},
      {{1, 1}, {5, kInf}},
      {{-1e308, 4}, {1e308, 4}},
  };
  for (const auto& path : paths) {
    PixelBuffer buffer(8, 8, kWhite);
    StrokePolyline(buffer, path, 2, kInk);
    EXPECT_EQ(buffer.pixels, std::vector<std::uint32_t>(64, kWhite)) << path.size() << " points";
  }
  // A width of zero, below zero, NaN or infinite draws nothing either.
  for (const double width : {0.0, -2.0, kNan, kInf}) {
    PixelBuffer buffer(8, 8, kWhite);
    const PointF line[] = {{0, 4}, {8, 4}};
    StrokePolyline(buffer, line, width, kInk);
    EXPECT_EQ(buffer.pixels, std::vector<std::uint32_t>(64, kWhite)) << "width " << width;
  }
}

}  // namespace
}  // namespace tk
