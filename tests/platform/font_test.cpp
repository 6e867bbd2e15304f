#include <gtest/gtest.h>

#include "platform/screen.h"

namespace varpu::platform {
namespace {

// Whether any pixel of one glyph row is lit, the glyph drawn alone at (0, 0).
bool RowLit(unsigned char glyph, int row) {
  Screen s;
  s.SetColor(15);
  s.OutTextXY(0, 0, std::string(1, static_cast<char>(glyph)));
  for (int x = 0; x < 8; ++x)
    if (s.GetPixel(x, row)) return true;
  return false;
}

// Where code page 865 differs from 437, font 0 shows the 437 glyphs: the cent
// sign's stem reaches the top row (o-slash's does not), the yen sign's the bottom
// row (O-slash's does not), and the right guillemet leaves row 6 empty (the
// currency sign does not).
TEST(Font, CodePage437GlyphsWhere865Differs) {
  EXPECT_TRUE(RowLit(155, 0));
  EXPECT_TRUE(RowLit(157, 7));
  EXPECT_FALSE(RowLit(175, 6));
  EXPECT_TRUE(RowLit(175, 3));
}

TEST(Font, SpaceIsEmptyAndFinnishLettersHaveTheirOwnGlyphs) {
  Screen s;
  s.SetColor(15);
  s.OutTextXY(0, 0, " ");
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(s.GetPixel(x, y), 0);
  // The dots of ä and ö stand above the letters a and o have.
  EXPECT_TRUE(RowLit(0x84, 0) || RowLit(0x84, 1));
  EXPECT_FALSE(RowLit('a', 0) || RowLit('a', 1));
  EXPECT_TRUE(RowLit(0x94, 0) || RowLit(0x94, 1));
  EXPECT_FALSE(RowLit('o', 0) || RowLit('o', 1));
}

}  // namespace
}  // namespace varpu::platform
