// The two dialog templates as the dialog manager reads them: header, font and every control.
#include <gtest/gtest.h>

#include <windows.h>

#include "DialogTemplate.h"
#include "ModuleResource.h"
#include "resource.h"

using namespace corvane::restest;

namespace {

// Marks a text whose wording is free as long as there is one.
const wchar_t kAnyWording[] = L"\x1";

// The tables below fill this by position, so reordering or inserting a field silently shifts their
// values.
struct ExpectedItem {
  int32_t id;
  const wchar_t* className;
  const wchar_t* text;  // nullptr: the text is a resource number (iconNumber)
  uint16_t iconNumber;
  uint32_t style, exStyle;
  int16_t x, y, cx, cy;
};

// There is no x or y because HeaderAndFont expects 0 for both. Items are listed in template order,
// which ControlsInOrder compares index by index.
struct ExpectedDialog {
  int templateId;
  uint32_t style, exStyle;
  int16_t cx, cy;
  const wchar_t* title;
  std::vector<ExpectedItem> items;
};

// Asks for the Simplified Chinese resource. A missing template throws, which GoogleTest reports as
// a failure of the calling test.
DialogTemplate Load(int id) {
  std::string_view bytes = ResourceBytes(RT_DIALOG, id, MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED));
  if (bytes.empty()) throw std::runtime_error("dialog template missing");
  return ParseDialogTemplateEx(bytes);
}

// Styles are whole values and are compared for equality, so one changed bit in the resource fails
// the test. The icon entry has a null text and carries its resource number instead.
const ExpectedDialog kAbout = {
    IDD_ABOUTBOX, 0x80C800C8, 0, 170, 62, L"关于 Corvane",
    {
        {IDC_STATIC, L"Static", nullptr, IDI_ABOUT, 0x50000003, 0, 14, 14, 21, 20},
        {IDC_STATIC, L"Static", L"Corvane，1.0 版", 0, 0x50020080, 0, 42, 14, 114, 8},
        {IDC_STATIC, L"Static", kAnyWording, 0, 0x50020000, 0, 42, 26, 114, 8},
        {IDOK, L"Button", L"确定", 0, 0x50030001, 0, 113, 41, 50, 14},
    }};

// The order matters beyond this test: the dialog manager creates controls in template order, and
// that is also the tab order.
const ExpectedDialog kMain = {
    IDD_CORVANE_DIALOG, 0x90080048, 0x00040000, 299, 99, L"",
    {
        {IDC_STATIC, L"Button", L"公众号音频文章地址", 0, 0x50000007, 0, 7, 23, 280, 37},
        {IDC_EDIT_URL, L"Edit", L"", 0, 0x50810080, 0, 15, 35, 214, 16},
        {IDC_BTN_START, L"Button", L"开始下载", 0, 0x5001000B, 0, 118, 64, 62, 19},
        {IDC_STATIC_CREDIT, L"Static", L"", 0, 0x50020101, 0x20, 7, 85, 285, 11},
        {IDC_BTN_CLOSE, L"Button", L"关闭", 0, 0x5001000B, 0, 242, 7, 50, 14},
        {IDC_BTN_MIN, L"Button", L"最小化", 0, 0x5001000B, 0, 199, 7, 43, 15},
        {IDC_BTN_PASTE, L"Button", L"粘贴", 0, 0x5001000B, 0, 255, 35, 37, 16},
    }};

// The parameter is a pointer to one of the tables above, which live as long as the program, so
// nothing is copied per test.
class DialogTemplateTest : public testing::TestWithParam<const ExpectedDialog*> {};

TEST_P(DialogTemplateTest, HeaderAndFont) {
  const ExpectedDialog& want = *GetParam();
  DialogTemplate dlg = Load(want.templateId);
  EXPECT_EQ(dlg.style, want.style);
  EXPECT_EQ(dlg.exStyle, want.exStyle);
  EXPECT_EQ(dlg.helpId, 0u);
  EXPECT_EQ(dlg.x, 0);
  EXPECT_EQ(dlg.y, 0);
  EXPECT_EQ(dlg.cx, want.cx);
  EXPECT_EQ(dlg.cy, want.cy);
  // Absent means neither a number nor a text, which is what ReadNameOrNumber returns for a first
  // word of 0.
  EXPECT_FALSE(dlg.menu.isNumber || !dlg.menu.text.empty()) << "no menu";
  // With no class given, the system uses its own dialog window class.
  EXPECT_FALSE(dlg.windowClass.isNumber || !dlg.windowClass.text.empty()) << "standard dialog class";
  EXPECT_EQ(dlg.title, want.title);
  EXPECT_EQ(dlg.typeface, L"MS Shell Dlg");
  EXPECT_EQ(dlg.pointSize, 9);
  // The dialog manager reads weight 0 as normal.
  EXPECT_TRUE(dlg.weight == 0 || dlg.weight == FW_NORMAL) << dlg.weight;
  EXPECT_EQ(dlg.italic, 0);
  EXPECT_EQ(dlg.charset, DEFAULT_CHARSET);
}

TEST_P(DialogTemplateTest, ControlsInOrder) {
  const ExpectedDialog& want = *GetParam();
  DialogTemplate dlg = Load(want.templateId);
  // Must be an ASSERT: the loop indexes both lists by the expected size, and a shorter parsed list
  // would be read past its end.
  ASSERT_EQ(dlg.items.size(), want.items.size());
  for (size_t i = 0; i < want.items.size(); ++i) {
    const ExpectedItem& w = want.items[i];
    const DialogItem& got = dlg.items[i];
    // Adds the index to each failure message, since several controls share IDC_STATIC and the id
    // alone would not tell them apart.
    SCOPED_TRACE("control " + std::to_string(i));
    EXPECT_EQ(got.id, w.id);
    // Window class names ignore case in Windows, and a template may spell the class out instead of
    // using its number, so "BUTTON" and "Button" both pass.
    EXPECT_EQ(0, _wcsicmp(got.className.c_str(), w.className)) << "class";
    EXPECT_EQ(got.style, w.style);
    EXPECT_EQ(got.exStyle, w.exStyle);
    EXPECT_EQ(got.x, w.x);
    EXPECT_EQ(got.y, w.y);
    EXPECT_EQ(got.cx, w.cx);
    EXPECT_EQ(got.cy, w.cy);
    EXPECT_EQ(got.extraBytes, 0);
    // There are three kinds of expectation: a null pointer wants a resource number, kAnyWording
    // wants some text on one line, and anything else wants exactly that text. kAnyWording is
    // recognised by its address, so entries must name the constant and not repeat its contents. An
    // expected L"" means the text must be empty, not that it is ignored.
    if (!w.text) {
      EXPECT_TRUE(got.text.isNumber);
      EXPECT_EQ(got.text.number, w.iconNumber);
    } else if (w.text == kAnyWording) {
      EXPECT_FALSE(got.text.isNumber);
      EXPECT_FALSE(got.text.text.empty());
      EXPECT_EQ(got.text.text.find(L'\n'), std::wstring::npos) << "one line";
    } else {
      EXPECT_FALSE(got.text.isNumber);
      EXPECT_EQ(got.text.text, w.text);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTemplateTest, testing::Values(&kAbout, &kMain),
                         [](const testing::TestParamInfo<const ExpectedDialog*>& info) {
                           // Ends the test names, as in
                           // Dialogs/DialogTemplateTest.ControlsInOrder/About. Two parameters with
                           // the same name would be rejected, so a third dialog needs a case of
                           // its own here.
                           return info.param->templateId == IDD_ABOUTBOX ? "About" : "Main";
                         });

// The group box is the only control without an id of its own, and it is no tab stop.
TEST(MainDialogTemplate, GroupBoxIsTheOnlyUnnumberedControl) {
  // Only the main dialog is checked, as the about box uses IDC_STATIC for three controls.
  DialogTemplate dlg = Load(IDD_CORVANE_DIALOG);
  int unnumbered = 0;
  for (const DialogItem& item : dlg.items) {
    if (item.id == IDC_STATIC) {
      ++unnumbered;
      // The low four bits hold the button type, a value and not separate flags, so they are masked
      // and compared as a whole: 0x50000007 gives 7, BS_GROUPBOX.
      EXPECT_EQ(item.style & 0xF, static_cast<uint32_t>(BS_GROUPBOX));
      EXPECT_EQ(item.style & WS_TABSTOP, 0u);
    }
  }
  // Without this count the loop would also pass if no control had IDC_STATIC.
  EXPECT_EQ(unnumbered, 1);
}

}  // namespace
