// The Windows platform: the Win32 wide-character API.
#include "app/forms/platform.h"

#include <deque>

#include "app/platform/win32/message.h"
#include "app/platform/win32/window.h"

namespace platform {
namespace {

class Win32Platform final : public forms::Platform {
 public:
  std::unique_ptr<forms::Window> BuildWindow(const forms::WindowPlan& plan) override {
    return platform::BuildWindow(plan, events_);
  }

  forms::Event WaitForEvent() override {
    MSG message{};
    while (events_.empty()) {
      GetMessageW(&message, nullptr, 0, 0);
      if (!HandleKey(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
    forms::Event event = events_.front();
    events_.pop_front();
    // A button reports a click alike for the mouse and for Space; only here is the cause known.
    if (message.message == WM_LBUTTONUP) {
      event.pointer = {.on_screen = {message.pt.x, message.pt.y}, .milliseconds = message.time};
    }
    return event;
  }

  void ShowMessage(const forms::Message& message) override { platform::ShowMessage(message); }

 private:
  std::deque<forms::Event> events_;
};

}  // namespace
}  // namespace platform

std::unique_ptr<forms::Platform> forms::OpenPlatform() {
  // Or a scaled display would stretch the windows: the pictures blur, the buttons leave the screen.
  SetProcessDPIAware();
  return std::make_unique<platform::Win32Platform>();
}
