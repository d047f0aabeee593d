// The page rules over tables of cases: link test, cuts, title cleaning, URLs and paths.
#include <gtest/gtest.h>

#include <string>

#include "CodePage.h"
#include "PageRules.h"
#include "Settings.h"
#include "System.h"

namespace {

using codepage::LeadByteSet;
using codepage::ScopedLeadBytes;

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

TEST(IsArticleLink, IsACaseSensitiveSubstringTest) {
  const std::string host = settings::kArticleHost;
  const struct {
    std::string link;
    bool expected;
  } cases[] = {
      {"", false},
      {"http://" + host + "/s/abc", true},
      {"https://" + host + "/s/abc", true},
      {"see this: https://" + host + "/s/abc please", true},
      {"https://example.com/?u=http://" + host, true},
      {"HTTP://" + host + "/s/abc", false},
      {"http://" + Upper(host) + "/s/abc", false},
      {host + "/s/abc", false},
      {"http://" + host + "x.example/s", true},
      {"ftp://" + host + "/s", false},
      {"https:/" + host, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsArticleLink(CString(c.link.c_str())), c.expected) << c.link;
}

TEST(VoiceRules, CutTheMediaIdAndTitle) {
  const CString page("xx voice_encode_fileid=\"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\"");
  EXPECT_EQ(ExtractVoiceMediaId(page, 3), CString("ABCDEFGHIJKLMNOPQRSTUVWXYZ01"));
  const CString atEnd("voice_encode_fileid");
  EXPECT_EQ(ExtractVoiceMediaId(atEnd, 0), CString(""));
  const CString shortId("voice_encode_fileid=\"ABC");
  EXPECT_EQ(ExtractVoiceMediaId(shortId, 0), CString("ABC"));

  const struct {
    const char* page;
    const char* title;
  } titles[] = {
      {"<title></title>", ""},
      {"<title>T", ""},
      {"<title>Hello</title> <title>Other</title>", "Hello"},
  };
  for (const auto& c : titles) {
    const CString p(c.page);
    EXPECT_EQ(ExtractVoiceTitle(p, p.Find("<title>")), CString(c.title)) << c.page;
  }
  const CString reversed("</title><title>T</title>");
  EXPECT_EQ(ExtractVoiceTitle(reversed, reversed.Find("<title>")), CString("T"));
}

TEST(MusicRules, TitleByPositionArithmetic) {
  const struct {
    const char* page;
    const char* title;
  } cases[] = {
      {"<title>Song</title>", "Song"},
      {"</title><title>T</title>", ""},
      {"<title>no close", ""},
      {"0123456789abc</title>", "6789abc"},
      {"0123</title>", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractMusicTitle(CString(c.page)), CString(c.title)) << c.page;
}

TEST(MusicRules, UrlRunsUpToTheNameMarker) {
  const struct {
    const char* page;
    const char* url;
  } cases[] = {
      {"audiourl=\"ABC\" music_name=\"Song\"", "ABC"},
      {"<qqmusic audiourl=\"http://x/y.m4a?a=1&amp;b=2\" music_name=\"S\" singer=\"Z\">",
       "http://x/y.m4a?a=1&amp;b=2"},
      {"audiourl=\"ABC\"", ""},
      {"music_name=\"S\" audiourl=\"ABC\" ", ""},
      {"audiourl=\"\" music_name=\"S\"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractMusicUrl(CString(c.page)), CString(c.url)) << c.page;
}

TEST(CleanFileTitle, KeepsWhatFileNamesAllowAndDropsTheRest) {
  ScopedLeadBytes cp(LeadByteSet::Cp936());
  const struct {
    const char* title;
    const char* clean;
  } cases[] = {
      {"A|B: C?", "AB C"},
      {"<b>", "[b]"},
      {"a*b", "a#b"},
      {"a/b\\c", "abc"},
      {"say \"hi\"", "say 'hi'"},
      {"tab\there\nline\r", "tabhereline"},
      {"&amp;", "&amp;"},
      {"  T.  ", "  T.  "},
      {"|\x83\x7C|\\\xB0\x5C\\", "\x83\x7C\xB0\x5C"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanFileTitle(CString(c.title)), CString(c.clean)) << c.title;
}

TEST(PathRules, VoiceUrlFolderAndSavePath) {
  const std::string prefix = std::string("http://") + settings::kVoiceHost + "/voice/getvoice?mediaid=";
  EXPECT_EQ(MakeVoiceUrl(CString("")), CString(prefix.c_str()));
  EXPECT_EQ(MakeVoiceUrl(CString("MzI0MjA4NDUxMV8yNjUxMzc0NjY2")),
            CString((prefix + "MzI0MjA4NDUxMV8yNjUxMzc0NjY2").c_str()));

  ScopedLeadBytes cp(LeadByteSet::Cp936());
  const struct {
    const char* path;
    const char* folder;
  } folders[] = {
      {"C:\\a\\b.exe", "C:\\a\\"},
      {"b.exe", "b.exe"},
      {"C:\\a\\\xB0\x5C\\b.exe", "C:\\a\\\xB0\x5C\\"},
      {"C:\\a\\\xB0\x5C" "b\\c.exe", "C:\\a\\\xB0\x5C" "b\\"},
      {"C:\\a\\\xB0\x5C" "b.exe", "C:\\a\\"},
  };
  for (const auto& c : folders)
    EXPECT_EQ(DirectoryOfPath(CString(c.path), '\\'), CString(c.folder)) << c.path;

  EXPECT_EQ(MakeSavePath("C:\\a\\", "T"), CString("C:\\a\\T.mp3"));
  EXPECT_EQ(MakeSavePath("C:\\a\\", ""), CString("C:\\a\\.mp3"));
  EXPECT_EQ(MakeSavePath("C:\\a\\", "%d%s"), CString("C:\\a\\%d%s.mp3"));
}

TEST(PathRules, ExeDirectoryEndsInTheSeparator) {
  const CString folder = GetExeDirectory();
  ASSERT_FALSE(folder.IsEmpty());
  EXPECT_EQ(folder.GetAt(folder.GetLength() - 1), system_services::PathSeparator());
}

}  // namespace
