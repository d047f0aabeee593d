// String 101, icons 128 and 145, and the language that every own resource carries.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "Dib.h"
#include "ModuleResource.h"
#include "resource.h"

using namespace corvane::restest;

namespace {

const WORD kChinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);

TEST(StringTable, AboutItemText) {
  wchar_t wide[64] = {};
  ASSERT_GT(LoadStringW(nullptr, IDS_ABOUTBOX, wide, 64), 0);
  EXPECT_STREQ(wide, L"关于 Corvane(&A)...");
  // The window code loads it in the ANSI code page, which is 936 here.
  ASSERT_EQ(GetACP(), 936u) << "run with LC_ALL=zh_CN.UTF-8";
  char ansi[64] = {};
  ASSERT_GT(LoadStringA(nullptr, IDS_ABOUTBOX, ansi, 64), 0);
  EXPECT_STREQ(ansi, "\xb9\xd8\xd3\xda Corvane(&A)...");
}

TEST(StringTable, NoApplicationTitleString) {
  // Without string 0xE000 the program's name follows its file name.
  wchar_t text[8];
  EXPECT_EQ(LoadStringW(nullptr, 0xE000, text, 8), 0);
}

struct IconImage {
  int size;  // 256 is stored as 0 in the directory
  int bitCount;
  bool png;
  bool operator<(const IconImage& o) const { return std::tie(size, bitCount, png) < std::tie(o.size, o.bitCount, o.png); }
  bool operator==(const IconImage& o) const { return !(*this < o) && !(o < *this); }
};

struct IconEntry {
  IconImage image;
  uint16_t imageId;
};

// The group directory of icon id, each entry checked against the image it names.
std::vector<IconEntry> IconGroup(int id) {
  ByteReader in(ResourceBytes(RT_GROUP_ICON, id, kChinese));
  EXPECT_EQ(in.U16(), 0);  // reserved
  EXPECT_EQ(in.U16(), 1);  // icons, not cursors
  uint16_t count = in.U16();
  std::vector<IconEntry> entries;
  for (uint16_t i = 0; i < count; ++i) {
    IconEntry e{};
    int width = in.U8(), height = in.U8();
    in.U8();  // colour count
    in.U8();
    in.U16();  // planes
    e.image.bitCount = in.U16();
    uint32_t bytes = in.U32();
    e.imageId = in.U16();
    e.image.size = width ? width : 256;
    EXPECT_EQ(width, height);
    std::string_view data = ResourceBytes(RT_ICON, e.imageId, kChinese);
    EXPECT_EQ(data.size(), bytes) << "image " << e.imageId;
    e.image.png = data.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
    if (!e.image.png) {
      Dib dib(data, 2);
      EXPECT_EQ(dib.Width(), e.image.size);
      EXPECT_EQ(dib.Height(), e.image.size);
      EXPECT_EQ(dib.BitCount(), e.image.bitCount);
    }
    entries.push_back(e);
  }
  return entries;
}

TEST(Icons, MainIconIsOneOpaque32BitImageOfALetterOnBlue) {
  std::vector<IconEntry> group = IconGroup(IDR_MAINFRAME);
  ASSERT_EQ(group.size(), 1u);
  EXPECT_EQ(group[0].image, (IconImage{32, 32, false}));
  Dib dib(ResourceBytes(RT_ICON, group[0].imageId, kChinese), 2);
  int white = 0, blue = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      Rgba p = dib.Pixel(x, y);
      ASSERT_EQ(p.a, 255) << x << "," << y;
      white += p.r == 255 && p.g == 255 && p.b == 255;
      blue += p.r < 8 && p.g < 8 && p.b >= 245;
    }
  EXPECT_TRUE(SameColour(dib.Pixel(0, 0), 0x0000FD));
  EXPECT_GT(white, 60) << "a white letter";
  EXPECT_GT(blue, 32 * 32 / 2) << "on a blue field";
}

TEST(Icons, AboutIconHasThirteenImages) {
  std::vector<IconImage> got;
  for (const IconEntry& e : IconGroup(IDI_ABOUT)) got.push_back(e.image);
  std::vector<IconImage> want = {{48, 4, false}, {32, 4, false},  {24, 4, false},  {16, 4, false}, {48, 8, false},
                                 {32, 8, false}, {24, 8, false},  {16, 8, false},  {256, 32, true}, {48, 32, false},
                                 {32, 32, false}, {24, 32, false}, {16, 32, false}};
  std::sort(got.begin(), got.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
}

TEST(Icons, LoadAtTheStandardSize) {
  for (int id : {IDR_MAINFRAME, IDI_ABOUT}) {
    HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON,
                                               0, 0, LR_DEFAULTSIZE));
    ASSERT_NE(icon, nullptr) << id;
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bm{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, GetSystemMetrics(SM_CXICON)) << id;
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

// Every own resource is Chinese (PRC); only the manifest is US English.
TEST(Languages, ChineseExceptTheManifest) {
  struct Named {
    LPCSTR type;
    int id;
  };
  const Named chinese[] = {
      {RT_GROUP_ICON, IDR_MAINFRAME}, {RT_GROUP_ICON, IDI_ABOUT}, {RT_DIALOG, IDD_ABOUTBOX},
      {RT_DIALOG, IDD_CORVANE_DIALOG}, {RT_STRING, IDS_ABOUTBOX / 16 + 1}, {RT_VERSION, 1},
  };
  for (const Named& r : chinese) EXPECT_TRUE(HasResourceInLanguage(r.type, r.id, kChinese)) << r.id;
  for (int id : {135, 136, 137, 138, 139, 140, 142, 143, 144, 146, 147, 148})
    EXPECT_TRUE(HasResourceInLanguage(RT_BITMAP, id, kChinese)) << id;
  EXPECT_TRUE(HasResourceInLanguage(RT_MANIFEST, 1, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)));
  EXPECT_FALSE(HasResourceInLanguage(RT_MANIFEST, 1, kChinese));
}

}  // namespace
