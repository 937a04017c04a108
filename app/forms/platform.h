// All that a platform implements. It sees pixels and UTF-8, and never calls a handler: the run time
// asks it for the next event, so no code of the course, and no exception, is ever inside a toolkit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/forms/error.h"
#include "app/forms/layout.h"

namespace forms {

struct ControlPlan {
  std::string_view name;
  ControlClass kind;
  Rect bounds;
  std::string_view caption;
  Font font;
  Bitmap picture;
};

// A stored layout made ready to build. Its views point into constants, so they may be kept.
struct WindowPlan {
  std::string_view name;
  std::string_view title;
  Icon icon;
  Rect client;  // on the screen; the frame lies outside it
  Placement placement;
  std::vector<ControlPlan> controls;        // the topmost first; labels lie beneath all others
  std::vector<std::string_view> tab_order;  // the first has the focus when the window opens
};

struct PointerRelease {
  Point on_screen;
  std::uint32_t milliseconds;  // on a clock that may wrap round
};

// Something the user did.
struct Event {
  enum class Kind { Click, Close };

  Kind kind;
  std::string_view form;
  std::string_view control{};
  std::optional<PointerRelease> pointer{};  // nothing for a click made with a key
};

// Each has a single OK button.
enum class MessageStyle { Error = 16, Question = 32 };

struct Message {
  std::string_view prompt;
  MessageStyle style;
  std::string_view title;
};

class Window {
 public:
  virtual ~Window() = default;

  virtual Status Show() = 0;
  virtual Status Hide() = 0;
  virtual Status SetCaption(std::string_view label, std::string_view text) = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The window starts invisible. Null when the system refuses.
  virtual std::unique_ptr<Window> BuildWindow(const WindowPlan& plan) = 0;

  // Keeps the windows painted and sleeps until there is an event, even with no window visible.
  virtual Event WaitForEvent() = 0;

  // Returns once the message is dismissed. Until then no other window takes input.
  virtual void ShowMessage(const Message& message) = 0;
};

// Defined by the platform that the build picks.
std::unique_ptr<Platform> OpenPlatform();

}  // namespace forms
