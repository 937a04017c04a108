// The Linux platform: FLTK on X11.
#include "app/forms/platform.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>

#include "app/platform/fltk/frame.h"
#include "app/platform/fltk/message.h"
#include "app/platform/fltk/window.h"
#include "app/platform/fltk/x11.h"
#include "identity.h"

namespace platform {
namespace {

// Without a display there is nowhere to show a message, and nothing left to close.
[[noreturn]] void ExitWithout(const char* problem) {
  std::fprintf(stderr, "%s: %s (DISPLAY=%s).\n", identity::kProgramName, problem,
               XDisplayName(nullptr));
  std::_Exit(EXIT_FAILURE);
}

// FLTK overlooks a window destroyed from outside, which would leave an invisible process behind.
int CloseDestroyedWindow(void* system_event, void* /*data*/) {
  const auto& event = *static_cast<const XEvent*>(system_event);
  if (event.type == DestroyNotify) {
    if (Fl_Window* window = fl_find(event.xdestroywindow.window)) {
      window->do_callback();
    }
  }
  return 0;
}

void Silence(const char* /*format*/, ...) {}

void OpenDisplay() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    ExitWithout("Не удалось открыть графический дисплей");
  }
  std::signal(SIGPIPE, SIG_IGN);  // so that a failed write reaches the handler below
  XSetIOErrorHandler([](Display*) -> int { ExitWithout("Потеряна связь с графическим дисплеем"); });
  // A request to a window that has just gone is no reason to stop, as Xlib would.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  // Or X would send a release with each repeat of a held key, and FLTK lets some of those through.
  XkbSetDetectableAutoRepeat(display, True, nullptr);

  // FLTK always opens an input method, and the built-in one spends a third of our start-up parsing
  // the compose table. The course takes no text, so we name one that does not exist.
  XSetLocaleModifiers("@im=klavento-takes-no-text");
  const auto warning = std::exchange(Fl::warning, Silence);
  fl_open_display(display);
  Fl::warning = warning;

  Fl::add_system_handler(CloseDestroyedWindow, nullptr);
  Fl_Window::default_xclass(identity::kAsciiName);
}

class FltkPlatform final : public forms::Platform {
 public:
  std::unique_ptr<forms::Window> BuildWindow(const forms::WindowPlan& plan) override {
    return platform::BuildWindow(plan, events_);
  }

  forms::Event WaitForEvent() override {
    WaitUntil([this] { return !events_.empty(); });
    const forms::Event event = events_.front();
    events_.pop_front();
    return event;
  }

  void ShowMessage(const forms::Message& message) override { platform::ShowMessage(message); }

 private:
  std::deque<forms::Event> events_;
};

}  // namespace
}  // namespace platform

std::unique_ptr<forms::Platform> forms::OpenPlatform() {
  platform::OpenDisplay();
  return std::make_unique<platform::FltkPlatform>();
}
