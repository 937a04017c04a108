// The three kinds of control. Buttons and picture boxes are child windows; a label is drawn on its
// form's own surface, and so lies beneath them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/forms/platform.h"
#include "app/platform/win32/fonts.h"

namespace platform {

class Control {
 public:
  explicit Control(const forms::ControlPlan& plan) : plan_(plan) {}

  // Each is false when Windows refuses.
  bool Create(HWND form);
  bool SetCaption(std::string_view caption);  // of a label

  void DrawLabel(HDC form_surface) const;

  const forms::ControlPlan& Plan() const { return plan_; }
  HWND Handle() const { return handle_; }  // null for a label

 private:
  HWND CreateChild(HWND form, const wchar_t* window_class, DWORD style, DWORD extended_style) const;

  forms::ControlPlan plan_;
  OwnedFont font_;
  HWND handle_ = nullptr;  // destroyed with its form
  std::vector<std::wstring> lines_;
};

}  // namespace platform
