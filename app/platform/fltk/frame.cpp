#include "app/platform/fltk/frame.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/platform/fltk/x11.h"

namespace platform {
namespace {

forms::Point Pointer() {
  return {Fl::event_x(), Fl::event_y()};
}

bool IsButton(const Control* control) {
  return dynamic_cast<const CommandButton*>(control) != nullptr;
}

// FLTK declares the UTF-8 of the old title properties to be Latin-1, which garbles it for whatever
// still reads them.
void MendTitle(const Fl_Window& window) {
  const Atom utf8 = XInternAtom(fl_display, "UTF8_STRING", False);
  for (const Atom property : {XA_WM_NAME, XA_WM_ICON_NAME}) {
    XChangeProperty(fl_display, fl_xid(&window), property, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(window.label()),
                    static_cast<int>(std::strlen(window.label())));
  }
}

// FLTK has the X server wipe a window whenever it is resized.
void KeepContentsOnResize(const Fl_Window& window) {
  XSetWindowAttributes attributes{};
  attributes.bit_gravity = NorthWestGravity;
  XChangeWindowAttributes(fl_display, fl_xid(&window), CWBitGravity, &attributes);
}

}  // namespace

Frame::Frame(int width, int height, std::string_view title) : Fl_Window(width, height) {
  end();  // or FLTK would put every widget made from now on into this window
  copy_label(std::string(title).c_str());
  color(kButtonFace);
  callback([](Fl_Widget* frame) noexcept { static_cast<Frame*>(frame)->OnClose(); });
}

void Frame::Open(std::optional<forms::Point> position) {
  if (position) {
    Fl_Window::position(position->x, position->y);
  }
  show();
  if (position) {
    // FLTK shifts a window that overhangs the screen; ours keep their place.
    XMoveWindow(fl_display, fl_xid(this), position->x, position->y);
  }
  MendTitle(*this);
  KeepContentsOnResize(*this);
  // Loading the fonts and the window manager's framing take about as long, so let them overlap.
  XFlush(fl_display);
  for (const Control* control : controls_) {
    control->LoadFont();
  }
}

int Frame::handle(int event) noexcept {
  switch (event) {
    case FL_FOCUS:
    case FL_UNFOCUS:
      active_ = event == FL_FOCUS;
      space_held_ = space_held_ && active_;
      break;
    case FL_SHORTCUT:  // how a key comes when FLTK knows of no focus
      take_focus();    // or its release would not come at all
      [[fallthrough]];
    case FL_KEYDOWN:
      HandleKey();
      break;
    case FL_KEYUP:
      HandleKeyRelease();
      break;
    case FL_PUSH:
      HandlePress();
      break;
    case FL_RELEASE:
      HandleRelease();
      break;
    case FL_DRAG:
      break;
    default:
      return Fl_Window::handle(event);
  }
  UpdateLooks();
  return 1;
}

void Frame::HandleKey() {
  if (Fl::event_state(FL_CTRL | FL_ALT | FL_META) != 0) {
    return;
  }
  const int key = Fl::event_key();
  if (key == FL_Escape) {
    OnEscape();
  } else if (key == FL_Tab && !tab_order_.empty()) {
    const std::size_t step = Fl::event_shift() != 0 ? tab_order_.size() - 1 : 1;
    focus_ = (focus_ + step) % tab_order_.size();
    space_held_ = false;
  } else if (key == ' ') {
    space_held_ = IsButton(Focused());
  } else if ((key == FL_Enter || key == FL_KP_Enter) && IsButton(Focused())) {
    OnClick(*Focused(), std::nullopt);
  }
}

void Frame::HandleKeyRelease() {
  if (Fl::event_key() == ' ' && std::exchange(space_held_, false)) {
    OnClick(*Focused(), std::nullopt);
  }
}

void Frame::HandlePress() {
  if (Fl::event_button() != FL_LEFT_MOUSE) {
    return;
  }
  held_ = ControlUnderPointer();
  if (IsButton(held_)) {
    focus_ = static_cast<std::size_t>(std::ranges::find(tab_order_, held_) - tab_order_.begin());
  }
}

void Frame::HandleRelease() {
  if (Fl::event_button() != FL_LEFT_MOUSE) {
    return;
  }
  const Control* held = std::exchange(held_, nullptr);
  if (held != nullptr && held == ControlUnderPointer()) {
    OnClick(*held,
            forms::PointerRelease{.on_screen = {Fl::event_x_root(), Fl::event_y_root()},
                                  .milliseconds = static_cast<std::uint32_t>(fl_event_time)});
  }
}

void Frame::UpdateLooks() {
  for (Control* control : tab_order_) {
    const bool focused = active_ && control == Focused();
    const bool pressed =
        (focused && space_held_) || (control == held_ && control->Bounds().Contains(Pointer()));
    control->SetLook({.focused = focused, .pressed = pressed});
  }
}

Control* Frame::ControlUnderPointer() const {
  if (!forms::Rect{0, 0, w(), h()}.Contains(Pointer())) {
    return nullptr;
  }
  const auto topmost = std::ranges::find_if(
      controls_, [](const Control* control) { return control->Bounds().Contains(Pointer()); });
  return topmost == controls_.end() ? nullptr : *topmost;
}

}  // namespace platform
