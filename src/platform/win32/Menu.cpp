// CMenu over the USER32 menu calls.
#include "Menu.h"

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idNewItem, const char* newItem) {
  return ::AppendMenuA(m_hMenu, flags, idNewItem, newItem);
}

int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
