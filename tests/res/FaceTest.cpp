// The twelve button faces: size, bit depth, and colours at the glyph places of the skin.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <set>
#include <string>

#include "Dib.h"
#include "ModuleResource.h"
#include "resource.h"

using namespace corvane::restest;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

struct Box {
  int left, top, right, bottom;  // inclusive
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct FaceCase {
  int id;
  const char* name;
  int width, height, bitCount;
  uint32_t background;  // 0xRRGGBB; for paste faces the colour at the top of the face
  Box glyph;
};

Dib LoadFace(int id) {
  std::string_view bytes = ResourceBytes(RT_BITMAP, id, MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED));
  if (bytes.empty()) throw std::runtime_error("face missing: " + std::to_string(id));
  return Dib(bytes);
}

std::string Hex(Rgba p) {
  char text[16];
  snprintf(text, sizeof text, "#%02X%02X%02X", p.r, p.g, p.b);
  return text;
}

// Every face, with the box that its glyph fills.
const FaceCase kFaces[] = {
    {IDB_CLOSE_NORMAL, "CloseNormal", 29, 29, 24, 0x0096D0, {10, 9, 18, 17}},
    {IDB_CLOSE_HOVER, "CloseHover", 29, 29, 24, 0xD44027, {10, 9, 18, 17}},
    {IDB_CLOSE_DOWN, "CloseDown", 29, 29, 24, 0xA62A15, {11, 10, 19, 18}},
    {IDB_MIN_NORMAL, "MinNormal", 29, 29, 24, 0x0097D0, {10, 16, 17, 17}},
    {IDB_MIN_HOVER, "MinHover", 29, 29, 24, 0x26A7D8, {10, 16, 17, 17}},
    {IDB_MIN_DOWN, "MinDown", 29, 29, 24, 0x4DB5DD, {12, 17, 19, 18}},
    {IDB_START_NORMAL, "StartNormal", 100, 33, 24, 0x0097D1, {6, 6, 94, 27}},
    {IDB_START_HOVER, "StartHover", 100, 33, 32, 0x0097D1, {6, 4, 94, 25}},
    {IDB_START_DOWN, "StartDown", 100, 33, 32, 0x0097D1, {6, 4, 94, 25}},
    {IDB_PASTE_NORMAL, "PasteNormal", 85, 26, 24, 0xEBEEEF, {12, 6, 72, 19}},
    {IDB_PASTE_HOVER, "PasteHover", 85, 26, 24, 0xE7F2F8, {12, 6, 72, 19}},
    {IDB_PASTE_DOWN, "PasteDown", 85, 26, 24, 0xB8D2E3, {12, 6, 72, 19}},
};

class FaceTest : public testing::TestWithParam<FaceCase> {};

TEST_P(FaceTest, SizeDepthAndOpacity) {
  const FaceCase& face = GetParam();
  Dib dib = LoadFace(face.id);
  EXPECT_EQ(dib.Width(), face.width);
  EXPECT_EQ(dib.Height(), face.height);
  EXPECT_EQ(dib.BitCount(), face.bitCount);
  EXPECT_EQ(dib.Compression(), static_cast<uint32_t>(BI_RGB));
  for (int y = 0; y < dib.Height(); ++y)
    for (int x = 0; x < dib.Width(); ++x) ASSERT_EQ(dib.Pixel(x, y).a, 255) << x << "," << y;
}

// On the flat faces (close, minimise, start) nothing but background lies outside the glyph's
// box, and the glyph reaches every edge of it. For the start faces this keeps rows 28-32, which
// the button cuts off, free of the caption.
class FlatFaceTest : public testing::TestWithParam<FaceCase> {};

TEST_P(FlatFaceTest, GlyphFillsItsBox) {
  const FaceCase& face = GetParam();
  Dib dib = LoadFace(face.id);
  bool left = false, right = false, top = false, bottom = false;
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.Width(); ++x) {
      bool ink = !SameColour(dib.Pixel(x, y), face.background);
      if (!face.glyph.Contains(x, y)) {
        ASSERT_FALSE(ink) << "at " << x << "," << y << ": " << Hex(dib.Pixel(x, y));
        continue;
      }
      left |= ink && x == face.glyph.left;
      right |= ink && x == face.glyph.right;
      top |= ink && y == face.glyph.top;
      bottom |= ink && y == face.glyph.bottom;
    }
  }
  EXPECT_TRUE(left && right && top && bottom) << left << right << top << bottom;
}

std::string FaceName(const testing::TestParamInfo<FaceCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Faces, FaceTest, testing::ValuesIn(kFaces), FaceName);
// The first nine faces are flat; the paste faces are shaded.
INSTANTIATE_TEST_SUITE_P(Faces, FlatFaceTest, testing::ValuesIn(kFaces, kFaces + 9), FaceName);

// Expects exactly the pixels that glyph() names to be white and all others background.
void ExpectExactGlyph(const FaceCase& face, const std::function<bool(int, int)>& glyph) {
  Dib dib = LoadFace(face.id);
  for (int y = 0; y < dib.Height(); ++y)
    for (int x = 0; x < dib.Width(); ++x)
      ASSERT_TRUE(SameColour(dib.Pixel(x, y), glyph(x, y) ? kWhite : face.background))
          << face.name << " at " << x << "," << y << ": " << Hex(dib.Pixel(x, y));
}

TEST(CloseFaces, OnePixelWhiteCross) {
  for (int i = 0; i < 3; ++i) {
    const FaceCase& face = kFaces[i];
    ExpectExactGlyph(face, [&](int x, int y) {
      int dx = x - face.glyph.left, dy = y - face.glyph.top;
      return face.glyph.Contains(x, y) && (dx == dy || dx == 8 - dy);
    });
  }
}

TEST(MinimiseFaces, SolidWhiteBar) {
  for (int i = 3; i < 6; ++i) {
    const FaceCase& face = kFaces[i];
    ExpectExactGlyph(face, [&](int x, int y) { return face.glyph.Contains(x, y); });
  }
}

// What the ink of each start caption looks like: white, silver grey, mottled darker blue.
TEST(StartFaces, CaptionInk) {
  struct InkCase {
    int face;
    std::function<bool(Rgba)> fullInk;
    const char* what;
  };
  const InkCase cases[] = {
      {6, [](Rgba p) { return SameColour(p, kWhite); }, "white"},
      {7, [](Rgba p) { return p.r > 150 && std::abs(p.r - p.g) < 12 && std::abs(p.g - p.b) < 12; }, "silver grey"},
      {8, [](Rgba p) { return p.r < 30 && p.g < 0x97 - 20 && p.b < 0xD1 - 20; }, "darker blue"},
  };
  for (const InkCase& c : cases) {
    const FaceCase& face = kFaces[c.face];
    Dib dib = LoadFace(face.id);
    int inked = 0;
    for (int y = face.glyph.top; y <= face.glyph.bottom; ++y)
      for (int x = face.glyph.left; x <= face.glyph.right; ++x) inked += c.fullInk(dib.Pixel(x, y));
    EXPECT_GT(inked, 150) << face.name << ": " << c.what;
  }
  // The pressed caption is mottled, not one flat colour.
  Dib down = LoadFace(IDB_START_DOWN);
  std::set<uint32_t> darkShades;
  for (int y = 4; y <= 25; ++y)
    for (int x = 6; x <= 94; ++x) {
      Rgba p = down.Pixel(x, y);
      if (p.r < 30 && p.b < 0xB0) darkShades.insert(p.g << 8 | p.b);
    }
  EXPECT_GT(darkShades.size(), 10u);
}

// Paste faces: shading from top to bottom, a border unlike the face, orange caption in its box.
TEST(PasteFaces, ShadingBorderAndCaption) {
  struct Shade {
    int id;
    uint32_t top, bottom;
  };
  const Shade shades[] = {
      {IDB_PASTE_NORMAL, 0xEBEEEF, 0xEBEEEF},
      {IDB_PASTE_HOVER, 0xE7F2F8, 0xCEE4F1},
      {IDB_PASTE_DOWN, 0xB8D2E3, 0xCDE8FB},
  };
  for (const Shade& s : shades) {
    SCOPED_TRACE(s.id);
    Dib dib = LoadFace(s.id);
    EXPECT_EQ(Hex(dib.Pixel(42, 1)), Hex(Rgba{uint8_t(s.top >> 16), uint8_t(s.top >> 8), uint8_t(s.top)}));
    EXPECT_EQ(Hex(dib.Pixel(42, 24)), Hex(Rgba{uint8_t(s.bottom >> 16), uint8_t(s.bottom >> 8), uint8_t(s.bottom)}));
    Rgba border = dib.Pixel(42, 0);
    EXPECT_FALSE(SameColour(border, s.top)) << "border " << Hex(border);
    EXPECT_FALSE(SameColour(border, s.bottom)) << "border " << Hex(border);
    int orange = 0;
    for (int y = 0; y < 26; ++y)
      for (int x = 0; x < 85; ++x)
        if (SameColour(dib.Pixel(x, y), 0xFF7F27)) {
          ++orange;
          EXPECT_TRUE(x >= 12 && x <= 72 && y >= 6 && y <= 19) << "orange outside the caption at " << x << "," << y;
        }
    EXPECT_GT(orange, 50);
  }
  // The normal face's border is grey.
  Rgba border = LoadFace(IDB_PASTE_NORMAL).Pixel(42, 0);
  EXPECT_LT(std::abs(border.r - border.b), 16) << Hex(border);
  EXPECT_LT(border.g, 0xEE) << Hex(border);
}

}  // namespace
