// A live main dialog for each test: created modeless from its template, placed on the screen,
// with its message boxes and URL openings recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvaneDlg.h"

namespace corvane::guitest {

struct RecordedBox {
  std::string text, caption;  // ANSI bytes, code page 936
  unsigned int style;
};

// Points the dialog's test seams at recorders.
void RecordInto(CCorvaneDlg& dlg, std::vector<RecordedBox>& boxes, std::vector<std::string>& urls);

class MainDialogTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HWND Dialog() const { return m_dlg->m_hWnd; }
  HWND Item(int id) const { return GetDlgItem(m_dlg->m_hWnd, id); }
  // A control's rectangle in the dialog's client coordinates.
  RECT ItemRect(int id) const;
  RECT ClientRect() const;
  // A point of the dialog's client area in screen coordinates.
  POINT ToScreen(int x, int y) const;
  std::string ItemText(int id) const;

  std::unique_ptr<CCorvaneDlg> m_dlg;
  std::vector<RecordedBox> m_boxes;
  std::vector<std::string> m_urls;
};

// The bytes of a text in code page 936, from the UTF-8 that the sources hold.
std::string Ansi(const char* utf8);

}  // namespace corvane::guitest
