// CString primitives over tables of cases, under code page 936 and a single-byte set.
#include <gtest/gtest.h>

#include "CString.h"
#include "CodePage.h"

namespace {

using codepage::LeadByteSet;
using codepage::ScopedLeadBytes;

// 億 in code page 936 is 0x83 0x7C: its trail byte is the bar. 癨 is 0xB0 0x5C: a backslash.
const char kYiBar[] = "\x83\x7C";
const char kTrailBackslash[] = "\xB0\x5C";

struct FindCase {
  const char* text;
  const char* needle;
  int cp936;
  int singleByte;
};

TEST(CStringFind, WalksCharactersOfTheActiveCodePage) {
  const FindCase cases[] = {
      {"abc", "b", 1, 1},
      {"abc", "d", -1, -1},
      {"abc", "abcd", -1, -1},
      {"", "a", -1, -1},
      {"abc", "", 0, 0},
      {"ABC", "b", -1, -1},  // case counts
      {"\x83\x7C|", "|", 2, 1},  // the trail byte of 億 is no bar
      {"\xB0\x5C\\", "\\", 2, 1},
      {"\xB0\x5C", "\\", -1, 1},
      {"\x81", "\x81", -1, 0},  // a lead byte that ends the text ends the scan
      {"a\x81", "\x81", -1, 1},
      {"\x81\x81\x81x", "x", -1, 3},  // x is the trail of the second character
      {"\x81\x81x", "\x81x", -1, 1},  // the second 0x81 is a trail byte
      {"\x81\x81\x81x", "\x81x", 2, 2},
      {"voice_encode_fileid", "voice_encode_fileid", 0, 0},
      {"\xD6\xD0voice", "voice", 2, 2},
      {"\xD6voice", "voice", -1, 1},  // 'v' is the trail of 0xD6
  };
  for (const FindCase& c : cases) {
    {
      ScopedLeadBytes cp(LeadByteSet::Cp936());
      EXPECT_EQ(CString(c.text).Find(c.needle), c.cp936) << "cp936: " << c.text << " / " << c.needle;
    }
    {
      ScopedLeadBytes sb(LeadByteSet::SingleByte());
      EXPECT_EQ(CString(c.text).Find(c.needle), c.singleByte) << "single: " << c.text;
    }
  }
}

struct CutCase {
  const char* text;
  int first;
  int count;  // -100 means the one-argument form
  const char* expected;
};

TEST(CStringCuts, MidAndLeftClampToTheText) {
  const CutCase mids[] = {
      {"abcdef", 1, 3, "bcd"},  {"abcdef", -2, 3, "abc"}, {"abcdef", 2, -1, ""},
      {"abcdef", 4, 10, "ef"},  {"abcdef", 6, 1, ""},     {"abcdef", 9, 2, ""},
      {"abcdef", 3, -100, "def"}, {"abcdef", -1, -100, "abcdef"}, {"abcdef", 9, -100, ""},
      {"abcdef", 6, -100, ""},  {"abcdef", 0, 0, ""},
      {"abcdef", 2147483647, 2147483647, ""}, {"abcdef", 1, 2147483647, "bcdef"},
  };
  for (const CutCase& c : mids) {
    const CString text(c.text);
    const CString cut = c.count == -100 ? text.Mid(c.first) : text.Mid(c.first, c.count);
    EXPECT_EQ(cut, CString(c.expected)) << c.text << " " << c.first << " " << c.count;
  }
  const CutCase lefts[] = {{"abc", 0, -1, ""}, {"abc", 0, 2, "ab"}, {"abc", 0, 3, "abc"},
                           {"abc", 0, 9, "abc"}, {"abc", 0, 0, ""}};
  for (const CutCase& c : lefts) EXPECT_EQ(CString(c.text).Left(c.count), CString(c.expected));
  // Cuts count bytes and may split a double-byte character.
  ScopedLeadBytes cp(LeadByteSet::Cp936());
  EXPECT_EQ(CString("\xD6\xD0\xCE\xC4").Mid(1, 2), CString("\xD0\xCE"));
}

struct ReplaceCase {
  const char* text;
  const char* oldText;
  const char* newText;
  const char* expected;
  int count;
};

TEST(CStringReplace, ReplacesWholeCharactersWithoutCascading) {
  ScopedLeadBytes cp(LeadByteSet::Cp936());
  const ReplaceCase cases[] = {
      {"a|b|c", "|", "", "abc", 2},
      {"aaa", "a", "aa", "aaaaaa", 3},  // inserted text is not scanned again
      {"aaaa", "aa", "b", "bb", 2},     // occurrences never overlap
      {"abc", "", "x", "abc", 0},
      {"abc", "x", "y", "abc", 0},
      {"\x83\x7C|\x83\x7C", "|", "", "\x83\x7C\x83\x7C", 1},
      {"\\\xB0\x5C\\", "\\", "", "\xB0\x5C", 2},
      {"<b>", "<", "[", "[b>", 1},
  };
  for (const ReplaceCase& c : cases) {
    CString text(c.text);
    EXPECT_EQ(text.Replace(c.oldText, c.newText), c.count) << c.text;
    EXPECT_EQ(text, CString(c.expected)) << c.text;
  }
}

TEST(CStringReverseFind, NeverTakesATrailByte) {
  struct Case {
    const char* text;
    int cp936;
    int singleByte;
  } cases[] = {
      {"C:\\a\\b.exe", 4, 4},
      {"b.exe", -1, -1},
      {"", -1, -1},
      {"C:\\a\\\xB0\x5C\\x.exe", 7, 7},
      {"C:\\a\\\xB0\x5Cx.exe", 4, 6},
      {"\\", 0, 0},
  };
  for (const Case& c : cases) {
    {
      ScopedLeadBytes cp(LeadByteSet::Cp936());
      EXPECT_EQ(CString(c.text).ReverseFind('\\'), c.cp936) << c.text;
    }
    ScopedLeadBytes sb(LeadByteSet::SingleByte());
    EXPECT_EQ(CString(c.text).ReverseFind('\\'), c.singleByte) << c.text;
  }
}

TEST(CStringFormat, CopiesArgumentsLiterally) {
  CString path;
  path.Format("%s%s.mp3", "C:\\a\\", "100%d %s");
  EXPECT_EQ(path, CString("C:\\a\\100%d %s.mp3"));
  path.Format("%s%s.mp3", "", "");
  EXPECT_EQ(path, CString(".mp3"));
}

}  // namespace
