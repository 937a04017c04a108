// The Windows API, and the little that makes it meet the forms layer.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/forms/units.h"

namespace platform {

// Owns a handle and gives it to `Release` in the end.
template <typename Handle, auto Release>
struct Releaser {
  void operator()(Handle handle) const { Release(handle); }
};
template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Handle, Release>>;

inline std::wstring Wide(std::string_view utf8) {
  std::wstring wide(utf8.size(), L'\0');  // UTF-16 never needs more units than UTF-8
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size);
  wide.resize(static_cast<std::size_t>(length));
  return wide;
}

inline RECT Corners(const forms::Rect& box) {
  return {box.x, box.y, box.x + box.width, box.y + box.height};
}

// Each of our windows carries a pointer to the object that it stands for.
inline void Attach(HWND window, void* object) {
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
}

template <typename Object>
Object* Attached(HWND window) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Windows keeps it as an integer
  return reinterpret_cast<Object*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// A class of windows with the arrow pointer and the button-face background. Returns its name.
inline const wchar_t* RegisterWindowClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSW description{};
  description.lpfnWndProc = procedure;
  description.hInstance = GetModuleHandleW(nullptr);
  description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  description.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  description.lpszClassName = name;
  RegisterClassW(&description);  // a failure shows when the first window is created
  return name;
}

}  // namespace platform
