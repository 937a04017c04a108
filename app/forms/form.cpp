/*
 * Turns a stored layout into a window on the first Show, then passes the handlers' calls on to
 * that window. Building goes through a plan in which images are checked and twips become pixels,
 * so a damaged image is found before the platform is asked for anything. Labels get their objects
 * once the window stands, so handlers can reach them from Load onwards.
 */
#include "app/forms/form.h"

#include <algorithm>
#include <map>
#include <optional>

#include "app/forms/run_time.h"

namespace forms {
namespace {

std::vector<std::string_view> TabOrder(const FormLayout& layout) {
  // The map sorts by TabIndex, so the order of the stored controls does not matter. Were two to
  // share an index, the later would replace the earlier.
  std::map<int, std::string_view> stops;
  for (const ControlLayout& control : layout.Controls) {
    if (control.Class != ControlClass::Label) {
      stops[control.TabIndex] = control.Name;
    }
  }
  std::vector<std::string_view> names;
  names.reserve(stops.size());
  for (const auto& [index, name] : stops) {
    names.push_back(name);
  }
  return names;
}

// Nothing when one of the layout's images is damaged.
std::optional<WindowPlan> Plan(const FormLayout& layout) {
  const std::optional<Icon> icon = ReadIcon(layout.Icon);
  if (!icon) {
    return std::nullopt;
  }
  std::vector<ControlPlan> controls;
  for (const ControlLayout& control : layout.Controls) {
    // An empty Bitmap stands for a control that has no picture, which leaves nullopt to mean
    // damage alone.
    const std::optional<Bitmap> picture =
        control.Class == ControlClass::PictureBox ? ReadBitmap(control.Picture) : Bitmap{};
    if (!picture) {
      return std::nullopt;
    }
    controls.push_back(
        {.name = control.Name,
         .kind = control.Class,
         .bounds = ToPixels(control.Left, control.Top, control.Width, control.Height),
         .caption = control.Caption,
         .font = control.Font,
         .picture = *picture});
  }
  // Stable, so that the topmost still comes first within both groups.
  std::ranges::stable_partition(
      controls, [](const ControlPlan& control) { return control.kind != ControlClass::Label; });
  return WindowPlan{
      .name = layout.Name,
      .title = layout.Caption,
      .icon = *icon,
      .client =
          ToPixels(layout.ClientLeft, layout.ClientTop, layout.ClientWidth, layout.ClientHeight),
      .placement = layout.StartUpPosition,
      .controls = std::move(controls),
      .tab_order = TabOrder(layout),
  };
}

}  // namespace

Status Form::Show() {
  if (!window_) {
    if (const Status built = Build(); Failed(built)) {
      return built;
    }
    // The window is already set here, so a Show from inside Load neither builds nor loads again.
    if (layout_.Load != nullptr) {
      layout_.Load(*this);
    }
  }
  const Status status = window_->Show();
  if (!Failed(status)) {
    visible_ = true;
  }
  return status;
}

Status Form::Hide() {
  // A form that was never shown has nothing to hide, which counts as success.
  const Status status = window_ ? window_->Hide() : Status::Ok;
  if (!Failed(status)) {
    visible_ = false;
  }
  return status;
}

std::shared_ptr<Label> Form::Control(std::string_view name) const {
  const auto label = std::ranges::find(labels_, name, &Label::Name);
  if (label == labels_.end()) {
    throw RunTimeError(Status::UnknownName, Name(), kInterface, name);
  }
  return *label;
}

Form& Form::Reach(std::string_view name) {
  return run_time_.Reach(name);
}

void Form::RaiseClick(std::string_view control) {
  for (const ControlLayout& candidate : layout_.Controls) {
    if (candidate.Name == control && candidate.Click != nullptr) {
      candidate.Click(*this);
    }
  }
}

Status Form::Build() {
  const std::optional<WindowPlan> plan = Plan(layout_);
  if (!plan) {
    return Status::DamagedImage;
  }
  window_ = platform_.BuildWindow(*plan);
  if (!window_) {
    return Status::Refused;
  }
  // Must follow the building, as each label keeps a reference to the window.
  for (const ControlPlan& control : plan->controls) {
    if (control.kind == ControlClass::Label) {
      labels_.push_back(std::make_shared<Label>(control.name, *window_));
    }
  }
  return Status::Ok;
}

}  // namespace forms
