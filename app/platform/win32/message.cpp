#include "app/platform/win32/message.h"

#include "app/platform/win32/win32.h"

namespace platform {
namespace {

static_assert(static_cast<UINT>(forms::MessageStyle::Question) == (MB_OK | MB_ICONQUESTION));
static_assert(static_cast<UINT>(forms::MessageStyle::Error) == (MB_OK | MB_ICONERROR));

BOOL CALLBACK FindShowing(HWND window, LPARAM showing) noexcept {
  if (IsWindowVisible(window) == FALSE) {
    return TRUE;
  }
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the callback's way to pass a pointer
  *reinterpret_cast<HWND*>(showing) = window;
  return FALSE;
}

}  // namespace

void ShowMessage(const forms::Message& message) {
  // The box disables its owner, so that must be the showing window even when it is not active.
  HWND owner = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindShowing, reinterpret_cast<LPARAM>(&owner));
  MessageBoxW(owner, Wide(message.prompt).c_str(), Wide(message.title).c_str(),
              static_cast<UINT>(message.style));
}

}  // namespace platform
