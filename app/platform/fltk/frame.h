#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/forms/platform.h"
#include "app/platform/fltk/controls.h"

namespace platform {

// A top-level window that takes all input for its controls. FLTK's own rules differ from ours: Esc
// closes a window, Enter presses nothing, arrows move the focus, and any mouse button clicks.
class Frame : public Fl_Window {
 public:
  Frame(int width, int height, std::string_view title);

  // Each control lies beneath those added before it.
  template <typename Kind, typename... Arguments>
  Kind& Add(Arguments&&... arguments) {
    auto* control = new Kind(std::forward<Arguments>(arguments)...);
    insert(*control, 0);  // which owns it from here on
    controls_.push_back(control);
    return *control;
  }

  void AddTabStop(Control& control) { tab_order_.push_back(&control); }

  // With the client area's corner at `position`, or else where the window manager likes.
  void Open(std::optional<forms::Point> position);

 protected:
  virtual void OnClick(const Control& control, std::optional<forms::PointerRelease> pointer) = 0;
  virtual void OnClose() = 0;
  virtual void OnEscape() {}

 private:
  // Only the controls. The X server paints the background wherever it is uncovered; painting it
  // again would make the picture flicker, and a second buffer would slow each step by half.
  void draw() noexcept override { draw_children(); }
  int handle(int event) noexcept override;
  void HandleKey();
  void HandleKeyRelease();
  void HandlePress();
  void HandleRelease();
  void UpdateLooks();
  Control* ControlUnderPointer() const;
  Control* Focused() const { return tab_order_.empty() ? nullptr : tab_order_[focus_]; }

  std::vector<Control*> controls_;
  std::vector<Control*> tab_order_;
  std::size_t focus_ = 0;    // in tab_order_
  Control* held_ = nullptr;  // where the left button went down
  bool space_held_ = false;  // on the focused button
  bool active_ = false;
};

// Runs FLTK's loop. Fl::wait() without a time would give up when no window is shown.
inline void WaitUntil(const std::function<bool()>& done) {
  constexpr double kForever = 1e20;
  while (!done()) {
    Fl::wait(kForever);
  }
}

}  // namespace platform
