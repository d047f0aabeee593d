// The captions and styles of the pipeline's message boxes, with the values the Windows message
// box gives them: one OK button and one icon each. The captions are system texts; use them only
// from translation units compiled as such (code page 936 bytes in the Windows build).
#pragma once

namespace message_style {

constexpr unsigned int kIconMask = 0xF0;
constexpr unsigned int kError = 0x10;     // OK button, error icon
constexpr unsigned int kQuestion = 0x20;  // OK button, question-mark icon
constexpr unsigned int kWarning = 0x30;   // OK button, warning icon

constexpr const char kErrorCaption[] = "错误";
constexpr const char kNoticeCaption[] = "提示";

}  // namespace message_style
