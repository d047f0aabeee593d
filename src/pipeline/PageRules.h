// Text rules of the download pipeline: the link test, the cuts that take a media id, a music URL
// and a title out of an article page, the file-title cleaning, the voice URL and the save path.
// All are free functions of their arguments, except GetExeDirectory, which asks the platform.
#pragma once

#include "CString.h"

namespace rules {
constexpr const char kVoiceMarker[] = "voice_encode_fileid";
constexpr int kVoiceIdSkip = 21;  // the marker (19 bytes) and the 2 bytes behind it
constexpr int kVoiceIdLength = 28;
constexpr const char kTitleOpen[] = "<title>";
constexpr const char kTitleClose[] = "</title>";
constexpr const char kMusicMarker[] = "audiourl=";
constexpr int kMusicUrlSkip = 10;  // the marker (9 bytes) and the quote behind it
constexpr const char kMusicNameMarker[] = "music_name=\"";
constexpr int kMusicUrlEndGap = 2;  // the closing quote and the space before the name marker
constexpr const char kVoiceUrlPath[] = "/voice/getvoice?mediaid=";
constexpr const char kSavePathFormat[] = "%s%s.mp3";
}  // namespace rules

// True when the link holds "http://" or "https://" directly followed by the article host,
// anywhere in the text (case-sensitive, untrimmed).
bool IsArticleLink(const CString& link);

// The 0 to 28 bytes that begin 2 bytes behind the voice marker found at `markerPos`.
CString ExtractVoiceMediaId(const CString& page, int markerPos);

// The bytes between the "<title>" found at `openPos` and the first "</title>" behind it;
// empty when no close tag follows.
CString ExtractVoiceTitle(const CString& page, int openPos);

// The bytes between the page's first "<title>" and its first "</title>", by plain position
// arithmetic (a missing open tag counts as position -1).
CString ExtractMusicTitle(const CString& page);

// The title made fit for a file name: bars, colons, question marks, slashes and backslashes
// deleted, angle brackets turned into square ones, '*' into '#', double quotes into
// apostrophes, control bytes deleted. Double-byte characters stay whole.
CString CleanFileTitle(const CString& title);

// The bytes from 1 behind "audiourl=" up to 2 in front of the first music name marker;
// empty when that marker is absent or too close.
CString ExtractMusicUrl(const CString& page);

// "http://" + voice host + "/voice/getvoice?mediaid=" + the id, never empty.
CString MakeVoiceUrl(const CString& mediaId);

// The folder part of `exePath` up to and including its last `separator`; the whole path when
// it holds none.
CString DirectoryOfPath(const CString& exePath, char separator);

// The folder of the running executable, ending in the path separator; the current directory
// when the executable's path cannot be read; empty when neither can.
CString GetExeDirectory();

// folder + file title + ".mp3", with no separator inserted.
CString MakeSavePath(const CString& folder, const CString& fileTitle);
