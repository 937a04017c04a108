/*
 * Builds an FLTK window from a plan and reports its clicks and close requests to a queue that the
 * caller owns. The constructor creates the controls in the plan's order and files them by name;
 * captions and the tab order find them there, and a click is traced back from control to name.
 * Names are held as views, so their text must outlive the window, and so must the queue.
 */
#include "app/platform/fltk/window.h"

#include <FL/Fl_Image.H>

#include <map>
#include <vector>

#include "app/platform/fltk/frame.h"

namespace platform {
namespace {

// For every window opened from now on, so that a message has its form's icon too.
void UseIcon(const forms::Icon& icon) {
  constexpr int kSize = forms::Icon::kSize;
  std::vector<uchar> pixels;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const forms::Rgb pixel = icon.Pixel(x, y);
      pixels.insert(pixels.end(), {pixel.red, pixel.green, pixel.blue});
    }
  }
  const Fl_RGB_Image image(pixels.data(), kSize, kSize);
  // FLTK copies a default icon, so the image and its pixels may go when this returns.
  Fl_Window::default_icon(&image);
}

class FormWindow final : public forms::Window, public Frame {
 public:
  FormWindow(const forms::WindowPlan& plan, std::deque<forms::Event>& events)
      : Frame(plan.client.width, plan.client.height, plan.title),
        name_(plan.name),
        events_(events) {
    UseIcon(plan.icon);
    size_range(1, 1);  // sizable; with no resizable() child, nothing inside follows
    // Otherwise `position_` stays empty, and Open leaves the place to the window manager.
    if (plan.placement == forms::Placement::Manual) {
      position_ = {plan.client.x, plan.client.y};
    }
    for (const forms::ControlPlan& control : plan.controls) {
      by_name_[control.name] = &Build(control);
    }
    for (const std::string_view name : plan.tab_order) {
      // at() throws for a name that no control bears.
      AddTabStop(*by_name_.at(name));
    }
  }

  forms::Status Show() override {
    Open(position_);
    return forms::Status::Ok;
  }

  forms::Status Hide() override {
    hide();
    return forms::Status::Ok;
  }

  forms::Status SetCaption(std::string_view label, std::string_view text) override {
    // An unknown name throws, and so does a control that is not a label.
    dynamic_cast<Label&>(*by_name_.at(label)).SetCaption(text);
    return forms::Status::Ok;
  }

 private:
  Control& Build(const forms::ControlPlan& plan) {
    if (plan.kind == forms::ControlClass::Label) {
      return Add<Label>(plan.bounds, plan.font, plan.caption);
    }
    if (plan.kind == forms::ControlClass::CommandButton) {
      return Add<CommandButton>(plan.bounds, plan.font, plan.caption);
    }
    // Whatever is neither a label nor a button becomes a picture box.
    return Add<PictureBox>(plan.bounds, plan.picture);
  }

  void OnClick(const Control& control, std::optional<forms::PointerRelease> pointer) override {
    for (const auto& [name, candidate] : by_name_) {
      if (candidate == &control) {
        events_.push_back({forms::Event::Kind::Click, name_, name, pointer});
      }
    }
  }

  // The window stays open; whoever reads the event decides whether to hide it.
  void OnClose() override { events_.push_back({forms::Event::Kind::Close, name_}); }

  std::string_view name_;
  std::deque<forms::Event>& events_;
  std::optional<forms::Point> position_;
  std::map<std::string_view, Control*> by_name_;
};

}  // namespace

std::unique_ptr<forms::Window> BuildWindow(const forms::WindowPlan& plan,
                                           std::deque<forms::Event>& events) {
  return std::make_unique<FormWindow>(plan, events);
}

}  // namespace platform
