// The download request over in-memory pages: which message it shows, which downloads it
// starts (and in what order, to which paths), and what it leaves in the request record,
// alone and across several requests of one record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DownloadRequest.h"
#include "FakePages.h"

namespace {

const char kLink[] = "https://mp.weixin.qq.com/s/abc";
const char kMediaId[] = "MzI0MjA4NDUxMV8yNjUxMzc0NjY2";
const char kVoiceUrl[] = "http://res.wx.qq.com/voice/getvoice?mediaid=MzI0MjA4NDUxMV8yNjUxMzc0NjY2";
const char kMusicUrl[] = "http://music.example/song.mp3";

const std::string kNotArticle = "请粘贴来自微信公众号的文章链接，否则无法下载音频！|错误|0x10";
const std::string kNoPage = "腾讯服务器炸了？联系我吧！ QQ：00000000|错误|0x10";
const std::string kNoTitle = "腾讯改啦！！！联系我吧！ QQ：00000000|错误|0x10";
const std::string kNothing = "可能是网络问题吧，没有获取到相关的信息！|提示|0x30";

std::string Voice() { return std::string("<mpvoice name=\"v\" voice_encode_fileid=\"") + kMediaId + "\">"; }
std::string Music(bool withName = true) {
  return std::string("<qqmusic audiourl=\"") + kMusicUrl + "\" " + (withName ? "music_name=\"Song\"" : "") + ">";
}

// One record, kept across the requests of a test as a dialog keeps it.
struct Requester {
  CString audioUrl, title;
  std::vector<std::string> messages;

  void Run(const char* link) {
    DownloadTarget target;
    target.folder = CString("/out/");
    ProcessDownloadRequest(link, audioUrl, title,
                           [this](const CString& text, const CString& caption, unsigned int style) {
                             CString line;
                             line.Format("%s|%s|0x%x", text.GetString(), caption.GetString(), style);
                             messages.push_back(line.str());
                           },
                           target);
  }
};

std::vector<std::string> JobLines() {
  std::vector<std::string> lines;
  for (const DownloadJob& job : StartedJobs())
    lines.push_back(job.strUrl.str() + " -> " + job.strSavePath.str());
  return lines;
}

struct OutcomeCase {
  const char* name;
  std::string page;  // served at kLink; empty: the link cannot be opened
  std::vector<std::string> jobs;
  std::vector<std::string> messages;
  std::string audioUrl, title;  // the record afterwards, starting from empty
};

TEST(DownloadRequest, OutcomeOfOnePage) {
  const std::string v = std::string(kVoiceUrl) + " -> /out/";
  const std::string m = std::string(kMusicUrl) + " -> /out/";
  const OutcomeCase cases[] = {
      {"fetch fails", "", {}, {kNoPage}, "", ""},
      {"voice without a title tag, music complete", Voice() + Music(), {}, {kNoTitle}, "", ""},
      {"voice, title never closed", "<title>T" + Voice() + Music(), {}, {kNothing}, kVoiceUrl, ""},
      {"voice only", "<title>T</title>" + Voice(), {v + "T.mp3"}, {}, kVoiceUrl, "T"},
      {"voice and music share a title", "<title>T</title>" + Voice() + Music(),
       {v + "T.mp3", m + "T (2).mp3"}, {}, kMusicUrl, "T"},
      {"voice and music without its name", "<title>T</title>" + Voice() + Music(false),
       {v + "T.mp3"}, {kNothing}, "", "T"},
      {"music only", "<title>T</title>" + Music(), {m + "T.mp3"}, {}, kMusicUrl, "T"},
      {"music only without its name", "<title>T</title>" + Music(false), {}, {kNothing}, "", "T"},
      {"music, no open tag: title from byte 6", "0123456789abc</title>" + Music(),
       {m + "6789abc.mp3"}, {}, kMusicUrl, "6789abc"},
      {"neither marker", "<title>T</title><p>text</p>", {}, {kNothing}, "", ""},
      {"title cleaned for the file system", "<title>A|B: C?\"x\"</title>" + Voice(),
       {v + "AB C'x'.mp3"}, {}, kVoiceUrl, "AB C'x'"},
      {"voice marker at the very end", "<title>T</title>voice_encode_fileid",
       {"http://res.wx.qq.com/voice/getvoice?mediaid= -> /out/T.mp3"}, {}, 
       "http://res.wx.qq.com/voice/getvoice?mediaid=", "T"},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedPages pages(c.page.empty() ? std::map<std::string, std::string>{}
                                     : std::map<std::string, std::string>{{kLink, c.page}});
    Requester r;
    r.Run(kLink);
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{kLink});
    EXPECT_EQ(JobLines(), c.jobs);
    EXPECT_EQ(r.messages, c.messages);
    EXPECT_EQ(r.audioUrl.str(), c.audioUrl);
    EXPECT_EQ(r.title.str(), c.title);
  }
}

TEST(DownloadRequest, LinkTestComesBeforeAnyFetch) {
  const char* const rejected[] = {"", "mp.weixin.qq.com/s/abc", "HTTPS://mp.weixin.qq.com/s/abc",
                                  "https://MP.WEIXIN.QQ.COM/s/abc", "https://example.com/s/abc"};
  for (const char* link : rejected) {
    SCOPED_TRACE(link);
    ScopedPages pages({});
    Requester r;
    r.audioUrl = "kept-url";
    r.title = "kept-title";
    r.Run(link);
    EXPECT_TRUE(OpenedUrls().empty());
    EXPECT_EQ(r.messages, std::vector<std::string>{kNotArticle});
    EXPECT_EQ(r.audioUrl.str(), "kept-url");
    EXPECT_EQ(r.title.str(), "kept-title");
  }
}

TEST(DownloadRequest, WordsInFrontOfTheSchemeGoToTheFetchWhole) {
  const char link[] = "see https://mp.weixin.qq.com/s/abc";
  ScopedPages pages({{kLink, "<title>T</title>" + Voice()}});
  Requester r;
  r.Run(link);
  EXPECT_EQ(OpenedUrls(), std::vector<std::string>{link});
  EXPECT_EQ(r.messages, std::vector<std::string>{kNoPage});
}

TEST(DownloadRequest, FinalTestReadsTheRecordLeftByEarlierRequests) {
  const char neither[] = "https://mp.weixin.qq.com/s/neither";
  const char voice[] = "https://mp.weixin.qq.com/s/voice";
  const char untitled[] = "https://mp.weixin.qq.com/s/untitled";
  const char noTitleTag[] = "https://mp.weixin.qq.com/s/notag";
  ScopedPages pages({{neither, "<title>N</title>"},
                     {voice, "<title>T</title>" + Voice()},
                     {untitled, "<title>" + Voice()},
                     {noTitleTag, Voice()}});
  Requester r;
  r.Run(neither);  // first request of the record: both values empty
  r.Run(voice);    // a voice download fills the record
  r.Run(neither);  // nothing found, but the record is full: no message
  r.Run(noTitleTag);  // M3 leaves the record alone
  r.Run("not a link");
  r.Run(neither);  // still full: no message
  r.Run(untitled);  // M4 leaves an empty title behind
  r.Run(neither);   // so the final test shows M4 again
  EXPECT_EQ(r.messages, (std::vector<std::string>{kNothing, kNoTitle, kNotArticle, kNothing, kNothing}));
  EXPECT_EQ(JobLines(), std::vector<std::string>{std::string(kVoiceUrl) + " -> /out/T.mp3"});
  EXPECT_EQ(r.audioUrl.str(), kVoiceUrl);
  EXPECT_EQ(r.title.str(), "");
}

}  // namespace
