// Reader of the extended dialog template layout: a fixed header, then DWORD-aligned items.
#include "DialogTemplate.h"

#include <windows.h>

#include <stdexcept>

#include "ModuleResource.h"

namespace corvane::restest {

namespace {

// Consumes the terminating zero too, leaving the reader at the next field. A lone zero gives an
// empty text.
std::wstring ReadText(ByteReader& in) {
  std::wstring text;
  for (uint16_t c = in.U16(); c != 0; c = in.U16()) text.push_back(static_cast<wchar_t>(c));
  return text;
}

// The first word decides the form: 0 is nothing, 0xFFFF announces a number in the next word, and
// anything else is already the first character of a text. The words FFFF 0080 thus give number
// 0x80, which ClassName turns into Button.
NameOrNumber ReadNameOrNumber(ByteReader& in) {
  NameOrNumber field;
  uint16_t first = in.U16();
  if (first == 0) return field;
  if (first == 0xFFFF) {
    field.isNumber = true;
    field.number = in.U16();
    return field;
  }
  // This character has been consumed, so it must be put back in front of what ReadText finds.
  field.text.push_back(static_cast<wchar_t>(first));
  field.text += ReadText(in);
  return field;
}

std::wstring ClassName(const NameOrNumber& field) {
  if (!field.isNumber) return field.text;
  switch (field.number) {
    case 0x80: return L"Button";
    case 0x81: return L"Edit";
    case 0x82: return L"Static";
    case 0x83: return L"ListBox";
    case 0x84: return L"ScrollBar";
    case 0x85: return L"ComboBox";
    // Other numbers stay visible in decimal: 0x86 becomes "#134".
    default: return L"#" + std::to_wstring(field.number);
  }
}

}  // namespace

DialogTemplate ParseDialogTemplateEx(std::string_view bytes) {
  ByteReader in(bytes);
  DialogTemplate dlg;
  try {
    dlg.version = in.U16();
    dlg.signature = in.U16();
    // Version and signature come first and tell this layout from the older one, whose fields have
    // another order, so nothing more is read until they match.
    if (dlg.version != 1 || dlg.signature != 0xFFFF)
      throw std::runtime_error("not an extended dialog template");
    dlg.helpId = in.U32();
    dlg.exStyle = in.U32();
    dlg.style = in.U32();
    // The count sits in the middle of the header but is used only after the variable-length fields
    // and the font.
    uint16_t count = in.U16();
    dlg.x = in.S16();
    dlg.y = in.S16();
    dlg.cx = in.S16();
    dlg.cy = in.S16();
    dlg.menu = ReadNameOrNumber(in);
    dlg.windowClass = ReadNameOrNumber(in);
    dlg.title = ReadText(in);
    // The font fields exist only when this style bit is set. Reading them without it would consume
    // the first item's bytes.
    if (dlg.style & DS_SETFONT) {
      dlg.pointSize = in.U16();
      dlg.weight = in.U16();
      dlg.italic = in.U8();
      dlg.charset = in.U8();
      dlg.typeface = ReadText(in);
    }
    for (uint16_t i = 0; i < count; ++i) {
      // The texts before an item have any length, so the position may be off a DWORD boundary:
      // offset 30 moves on to 32. This is also needed before the first item.
      in.Align(4);
      DialogItem item;
      item.helpId = in.U32();
      item.exStyle = in.U32();
      item.style = in.U32();
      item.x = in.S16();
      item.y = in.S16();
      item.cx = in.S16();
      item.cy = in.S16();
      // The extended form has 32-bit ids, and reading them signed keeps an id of -1 as -1.
      item.id = in.S32();
      item.className = ClassName(ReadNameOrNumber(in));
      item.text = ReadNameOrNumber(in);
      item.extraBytes = in.U16();
      // The creation data is skipped, not kept, so that the next item starts at the right place.
      for (uint16_t b = 0; b < item.extraBytes; ++b) in.U8();
      dlg.items.push_back(item);
    }
  } catch (const std::out_of_range&) {
    // Only running out of data is translated here. The runtime_error thrown above for a wrong form
    // is no out_of_range and passes through unchanged.
    throw std::runtime_error("dialog template ends early");
  }
  return dlg;
}

}  // namespace corvane::restest
