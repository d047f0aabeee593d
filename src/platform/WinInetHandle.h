// The one owner of a WinINet handle (a session or a request): movable, not copyable, closed
// with InternetCloseHandle when reset or destroyed, without disturbing GetLastError. Windows only.
#pragma once

#include <windows.h>
#include <wininet.h>

#include <utility>

class UniqueInternetHandle {
 public:
  UniqueInternetHandle() = default;
  explicit UniqueInternetHandle(HINTERNET handle) : m_h(handle) {}
  ~UniqueInternetHandle() { reset(); }
  UniqueInternetHandle(UniqueInternetHandle&& other) noexcept : m_h(other.release()) {}
  UniqueInternetHandle& operator=(UniqueInternetHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueInternetHandle(const UniqueInternetHandle&) = delete;
  UniqueInternetHandle& operator=(const UniqueInternetHandle&) = delete;

  // The handle, still owned here.
  HINTERNET get() const { return m_h; }
  explicit operator bool() const { return m_h != nullptr; }
  // Gives up ownership and returns the handle.
  HINTERNET release() { return std::exchange(m_h, nullptr); }
  // Closes the handle held, if any, and takes `handle` instead.
  void reset(HINTERNET handle = nullptr) {
    const HINTERNET old = std::exchange(m_h, handle);
    if (!old) return;
    const DWORD saved = GetLastError();
    InternetCloseHandle(old);
    SetLastError(saved);
  }

 private:
  HINTERNET m_h = nullptr;
};
