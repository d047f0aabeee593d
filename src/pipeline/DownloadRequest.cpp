// The download request as the start command runs it, on the caller's thread from start to end.
#include "DownloadRequest.h"

#include "MessageStyle.h"
#include "PageFetch.h"
#include "PageRules.h"
#include "Settings.h"

namespace {

constexpr const char kNotAnArticleText[] = "请粘贴来自微信公众号的文章链接，否则无法下载音频！";
constexpr const char kNoPageText[] = "腾讯服务器炸了？联系我吧！ QQ：";
constexpr const char kNoTitleText[] = "腾讯改啦！！！联系我吧！ QQ：";
constexpr const char kNothingFoundText[] = "可能是网络问题吧，没有获取到相关的信息！";
// A second audio of the same request whose save path the first one already has.
constexpr const char kSecondFileSuffix[] = " (2)";

CString SaveFolder(const DownloadTarget& target) {
  return target.folder ? *target.folder : GetExeDirectory();
}

void StartJob(const CString& url, const CString& savePath, const DownloadTarget& target) {
  DownloadJob job;
  job.strUrl = url;
  job.strSavePath = savePath;
  job.reporter = target.reporter;
  StartDownloadWorker(std::move(job));
}

}  // namespace

void ProcessDownloadRequest(const CString& link, CString& m_strAudioUrl, CString& m_strTitle,
                            const MessageBoxFunction& pfnMessageBox, const DownloadTarget& target) {
  const auto showNothingFound = [&] {
    pfnMessageBox(kNothingFoundText, message_style::kNoticeCaption, message_style::kWarning);
  };
  if (!IsArticleLink(link)) {
    pfnMessageBox(kNotAnArticleText, message_style::kErrorCaption, message_style::kError);
    return;
  }
  CString page = FetchPageText(link);
  Utf8ToAnsi(page);
  if (page.IsEmpty()) {
    pfnMessageBox(CString(kNoPageText) + settings::kAuthorContact, message_style::kErrorCaption,
                  message_style::kError);
    return;
  }

  CString voiceSavePath;  // the save path of this request's voice download, if it started one
  const int voicePos = page.Find(rules::kVoiceMarker);
  if (voicePos >= 0) {
    const CString mediaId = ExtractVoiceMediaId(page, voicePos);
    const int openPos = page.Find(rules::kTitleOpen);
    if (openPos < 0) {
      pfnMessageBox(CString(kNoTitleText) + settings::kAuthorContact, message_style::kErrorCaption,
                    message_style::kError);
      return;
    }
    m_strTitle = CleanFileTitle(ExtractVoiceTitle(page, openPos));
    const CString savePath = MakeSavePath(SaveFolder(target), m_strTitle);
    m_strAudioUrl = MakeVoiceUrl(mediaId);
    if (m_strAudioUrl.IsEmpty() || m_strTitle.IsEmpty()) {
      showNothingFound();
      return;
    }
    StartJob(m_strAudioUrl, savePath, target);
    voiceSavePath = savePath;
  }

  if (page.Find(rules::kMusicMarker) >= 0) {
    m_strTitle = CleanFileTitle(ExtractMusicTitle(page));
    const CString folder = SaveFolder(target);
    CString savePath = MakeSavePath(folder, m_strTitle);
    // Both audios of one page usually carry the same title; the second must not take the
    // first one's file.
    if (!voiceSavePath.IsEmpty() && savePath == voiceSavePath)
      savePath = MakeSavePath(folder, m_strTitle + kSecondFileSuffix);
    m_strAudioUrl = ExtractMusicUrl(page);
    if (!m_strAudioUrl.IsEmpty() && !m_strTitle.IsEmpty())
      StartJob(m_strAudioUrl, savePath, target);
    else
      showNothingFound();
    return;
  }

  if (m_strAudioUrl.IsEmpty() || m_strTitle.IsEmpty()) showNothingFound();
}
