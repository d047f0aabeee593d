// An internet layer with no network: every session and every URL fails to open. It stands in
// where no real backend is linked.
#include "Internet.h"

struct CInternetSession::Impl {};

CInternetSession::CInternetSession(const char*, unsigned long, unsigned long, const char*,
                                   const char*, unsigned long) {
  throw CInternetException(0, "no internet layer in this build");
}

CInternetSession::~CInternetSession() = default;

std::unique_ptr<CInternetFile> CInternetSession::OpenURL(const char*, unsigned long, unsigned long,
                                                         const char*, unsigned long) {
  throw CInternetException(0, "no internet layer in this build");
}

void CInternetSession::Close() {}
