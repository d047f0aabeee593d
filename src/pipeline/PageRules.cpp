// The pipeline's text rules over CString. Every search is character-aware, every cut counts bytes.
#include "PageRules.h"

#include "Settings.h"
#include "System.h"

bool IsArticleLink(const CString& link) {
  const CString host(settings::kArticleHost);
  return link.Find(CString("http://") + host) >= 0 || link.Find(CString("https://") + host) >= 0;
}

CString ExtractVoiceMediaId(const CString& page, int markerPos) {
  return page.Mid(markerPos + rules::kVoiceIdSkip, rules::kVoiceIdLength);
}

CString ExtractVoiceTitle(const CString& page, int openPos) {
  const CString rest = page.Mid(openPos + static_cast<int>(sizeof rules::kTitleOpen) - 1);
  return rest.Left(rest.Find(rules::kTitleClose));
}

CString ExtractMusicTitle(const CString& page) {
  const int open = page.Find(rules::kTitleOpen);
  const int close = page.Find(rules::kTitleClose);
  const int start = open + static_cast<int>(sizeof rules::kTitleOpen) - 1;
  return page.Mid(start, close - start);
}

CString CleanFileTitle(const CString& title) {
  CString clean = title;
  clean.Replace("|", "");
  clean.Replace("<", "[");
  clean.Replace(">", "]");
  clean.Replace(":", "");
  clean.Replace("*", "#");
  clean.Replace("?", "");
  clean.Replace("/", "");
  clean.Replace("\\", "");
  // File systems refuse double quotes and control bytes in names; without this the download
  // of such a title could never create its file.
  clean.Replace("\"", "'");
  for (char control = 0x01; control <= 0x1F; ++control) {
    const char needle[2] = {control, '\0'};
    clean.Replace(needle, "");
  }
  return clean;
}

CString ExtractMusicUrl(const CString& page) {
  const int start = page.Find(rules::kMusicMarker) + rules::kMusicUrlSkip;
  const int end = page.Find(rules::kMusicNameMarker) - rules::kMusicUrlEndGap;
  return page.Mid(start, end - start);
}

CString MakeVoiceUrl(const CString& mediaId) {
  return CString("http://") + settings::kVoiceHost + rules::kVoiceUrlPath + mediaId;
}

CString DirectoryOfPath(const CString& exePath, char separator) {
  const int last = exePath.ReverseFind(separator);
  if (last == -1) return exePath;
  return exePath.Left(last + 1);
}

CString GetExeDirectory() {
  const CString folder = DirectoryOfPath(system_services::ExecutablePath(),
                                         system_services::PathSeparator());
  if (!folder.IsEmpty()) return folder;
  CString current = system_services::CurrentDirectory();
  // With neither path readable, an empty folder keeps the save path relative to the current
  // directory rather than sending it to the root of the drive.
  if (current.IsEmpty()) return current;
  current += system_services::PathSeparator();
  return current;
}

CString MakeSavePath(const CString& folder, const CString& fileTitle) {
  CString path;
  path.Format(rules::kSavePathFormat, folder.GetString(), fileTitle.GetString());
  return path;
}
