// The window icon: the sizes a window manager draws, each cut out of the program's icon file as
// an icon file of its own, and nothing from a file that lacks the size or is cut short.
#include "toolkit/platform/gtk/program_icon.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kennwerk_test {
namespace {

std::vector<std::uint8_t> IconFile() {
  std::ifstream in(KENNWERK_ICON_FILE, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ProgramIcon, TheWindowManagersSizesLargestFirst) {
  std::vector<int> sides;
  for (GList* each = tk::gtk::ProgramIcons(); each; each = each->next) {
    auto* icon = GDK_PIXBUF(each->data);
    EXPECT_EQ(gdk_pixbuf_get_width(icon), gdk_pixbuf_get_height(icon));
    sides.push_back(gdk_pixbuf_get_width(icon));
  }
  EXPECT_EQ(sides, (std::vector<int>{48, 32, 16}));
}

TEST(ProgramIcon, OneImageIsCutOutOnlyWhereTheFileHasItWhole) {
  const std::vector<std::uint8_t> file = IconFile();
  ASSERT_GT(file.size(), 100'000u);
  std::vector<std::uint8_t> one = tk::gtk::OneImageIcon(file, 32);
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(one[4], 1) << "one image in the directory";
  EXPECT_EQ(one.size(), 6u + 16u + 4264u) << "header, its entry and its image, nothing else";

  struct Case {
    const char* what;
    std::size_t keep;  // bytes of the file kept
    int side;
  };
  for (const Case& each :
       {Case{"no image of that size", file.size(), 20}, Case{"no header", 4, 32},
        Case{"directory cut short", 40, 32}, Case{"image cut short", file.size() - 10, 16}}) {
    std::span<const std::uint8_t> bytes(file.data(), each.keep);
    EXPECT_TRUE(tk::gtk::OneImageIcon(bytes, each.side).empty()) << each.what;
  }
}

}  // namespace
}  // namespace kennwerk_test
