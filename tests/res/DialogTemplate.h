// An extended dialog template (DLGTEMPLATEEX and its items) read back from resource bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::restest {

// A name-or-number field of a template: a text, a number (0xFFFF form), or nothing.
struct NameOrNumber {
  bool isNumber = false;
  uint16_t number = 0;
  std::wstring text;
};

struct DialogItem {
  uint32_t helpId = 0, exStyle = 0, style = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  int32_t id = 0;
  std::wstring className;  // predefined class numbers become their names: Button, Edit, Static...
  NameOrNumber text;
  uint16_t extraBytes = 0;
};

struct DialogTemplate {
  uint16_t version = 0, signature = 0;
  uint32_t helpId = 0, exStyle = 0, style = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  NameOrNumber menu, windowClass;
  std::wstring title;
  uint16_t pointSize = 0, weight = 0;
  uint8_t italic = 0, charset = 0;
  std::wstring typeface;
  std::vector<DialogItem> items;
};

// Parses an extended template; throws std::runtime_error on any other form or on short data.
DialogTemplate ParseDialogTemplateEx(std::string_view bytes);

}  // namespace corvane::restest
