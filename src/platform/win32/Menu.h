// CMenu: a borrowed menu handle (the window menu belongs to its window, which destroys it).
#pragma once

#include <windows.h>

class CMenu {
 public:
  CMenu() = default;
  explicit CMenu(HMENU hMenu) : m_hMenu(hMenu) {}

  HMENU m_hMenu = nullptr;
  HMENU GetSafeHmenu() const { return m_hMenu; }

  // AppendMenuA: one item (`flags` MF_STRING, MF_SEPARATOR, ...) at the end of the menu.
  BOOL AppendMenu(UINT flags, UINT_PTR idNewItem = 0, const char* newItem = nullptr);
  // The number of items, or -1 for no menu.
  int GetMenuItemCount() const;
};
