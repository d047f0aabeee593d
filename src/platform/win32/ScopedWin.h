// RAII for Win32 handles and GDI objects: one movable, non-copyable owner per handle, and a
// scoped selection that puts the previous object back. Closing never clobbers GetLastError.
#pragma once

#include <windows.h>

#include <utility>

namespace win {

// Keeps the thread's last-error value across a cleanup call.
class KeepLastError {
 public:
  KeepLastError() : m_dwError(::GetLastError()) {}
  ~KeepLastError() { ::SetLastError(m_dwError); }
  KeepLastError(const KeepLastError&) = delete;
  KeepLastError& operator=(const KeepLastError&) = delete;

 private:
  DWORD m_dwError;
};

// Owns one handle described by Traits (its type, its invalid value, how to close it).
template <typename Traits>
class UniqueAny {
 public:
  using pointer = typename Traits::pointer;

  UniqueAny() = default;
  explicit UniqueAny(pointer value) : m_value(value) {}
  ~UniqueAny() { reset(); }
  UniqueAny(UniqueAny&& other) noexcept : m_value(other.release()) {}
  UniqueAny& operator=(UniqueAny&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueAny(const UniqueAny&) = delete;
  UniqueAny& operator=(const UniqueAny&) = delete;

  // The handle, still owned.
  pointer get() const { return m_value; }
  // Closes the current handle and gives the address to receive a new one.
  pointer* put() {
    reset();
    return &m_value;
  }
  // Gives up ownership and returns the handle.
  pointer release() { return std::exchange(m_value, Traits::Invalid()); }
  // Closes the current handle (if any) and takes `value`.
  void reset(pointer value = Traits::Invalid()) {
    const pointer old = std::exchange(m_value, value);
    if (old != Traits::Invalid()) {
      KeepLastError keep;
      Traits::Close(old);
    }
  }
  explicit operator bool() const { return m_value != Traits::Invalid(); }

 private:
  pointer m_value = Traits::Invalid();
};

struct KernelHandleTraits {
  using pointer = HANDLE;
  static pointer Invalid() { return nullptr; }
  static void Close(pointer value) { ::CloseHandle(value); }
};

template <typename T>
struct GdiObjectTraits {
  using pointer = T;
  static pointer Invalid() { return nullptr; }
  static void Close(pointer value) { ::DeleteObject(value); }
};


using UniqueHandle = UniqueAny<KernelHandleTraits>;
using UniqueFont = UniqueAny<GdiObjectTraits<HFONT>>;
using UniqueBitmap = UniqueAny<GdiObjectTraits<HBITMAP>>;

// Selects an object into a device context and puts the previous one back when it ends.
class ScopedSelectObject {
 public:
  ScopedSelectObject(HDC dc, HGDIOBJ object) : m_hDC(dc), m_hPrevious(::SelectObject(dc, object)) {}
  ~ScopedSelectObject() {
    if (m_hPrevious && m_hPrevious != HGDI_ERROR) {
      KeepLastError keep;
      ::SelectObject(m_hDC, m_hPrevious);
    }
  }
  ScopedSelectObject(const ScopedSelectObject&) = delete;
  ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

 private:
  HDC m_hDC;
  HGDIOBJ m_hPrevious;
};

// Closes the clipboard when it ends; made right after a successful OpenClipboard.
class ClipboardCloser {
 public:
  ClipboardCloser() = default;
  ~ClipboardCloser() {
    KeepLastError keep;
    ::CloseClipboard();
  }
  ClipboardCloser(const ClipboardCloser&) = delete;
  ClipboardCloser& operator=(const ClipboardCloser&) = delete;
};

// The screen's device context, released when it ends.
class ScopedScreenDc {
 public:
  ScopedScreenDc() : m_hDC(::GetDC(nullptr)) {}
  ~ScopedScreenDc() {
    if (m_hDC) {
      KeepLastError keep;
      ::ReleaseDC(nullptr, m_hDC);
    }
  }
  ScopedScreenDc(const ScopedScreenDc&) = delete;
  ScopedScreenDc& operator=(const ScopedScreenDc&) = delete;
  HDC get() const { return m_hDC; }

 private:
  HDC m_hDC;
};

// Locks a global memory block (none for a null handle) and unlocks it when it ends.
class ScopedGlobalLock {
 public:
  explicit ScopedGlobalLock(HGLOBAL memory)
      : m_hMemory(memory), m_pData(memory ? ::GlobalLock(memory) : nullptr) {}
  ~ScopedGlobalLock() {
    if (m_pData) {
      KeepLastError keep;
      ::GlobalUnlock(m_hMemory);
    }
  }
  ScopedGlobalLock(const ScopedGlobalLock&) = delete;
  ScopedGlobalLock& operator=(const ScopedGlobalLock&) = delete;
  // The locked bytes, or null when the block could not be locked.
  void* get() const { return m_pData; }

 private:
  HGLOBAL m_hMemory;
  void* m_pData;
};

}  // namespace win
