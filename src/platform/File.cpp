// The portable part of CFile: ownership of the handle. Opening, writing and closing are per
// platform (File_win32.cpp, File_posix.cpp).
#include "File.h"

#include <utility>

CFile::~CFile() { CloseHandleQuietly(); }

CFile::CFile(CFile&& other) noexcept : m_hFile(std::exchange(other.m_hFile, kClosed)) {}

CFile& CFile::operator=(CFile&& other) noexcept {
  if (this != &other) {
    CloseHandleQuietly();
    m_hFile = std::exchange(other.m_hFile, kClosed);
  }
  return *this;
}

bool CFile::IsOpen() const { return m_hFile != kClosed; }
