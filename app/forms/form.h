// What a handler works with: windows and their labels.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/forms/error.h"
#include "app/forms/layout.h"
#include "app/forms/platform.h"

namespace forms {

class RunTime;

class Label {
 public:
  static constexpr std::string_view kInterface = "Label";

  Label(std::string_view name, Window& window) : name_(name), window_(window) {}

  std::string_view Name() const { return name_; }
  Status PutCaption(std::string_view text) { return window_.SetCaption(name_, text); }

 private:
  std::string_view name_;
  Window& window_;
};

// The one instance of a form. It has no window until its first Show.
class Form {
 public:
  static constexpr std::string_view kInterface = "Form";

  Form(const FormLayout& layout, RunTime& run_time, Platform& platform)
      : layout_(layout), run_time_(run_time), platform_(platform) {}

  std::string_view Name() const { return layout_.Name; }
  bool Visible() const { return visible_; }

  // Modeless. The first call builds the window and runs Load before anything is seen.
  Status Show();
  Status Hide();

  // A counted reference to one of this window's labels.
  std::shared_ptr<Label> Control(std::string_view name) const;

  // The one instance of any form of the project.
  Form& Reach(std::string_view name);

  // Returns once the message is dismissed.
  void ShowMessage(const Message& message) { platform_.ShowMessage(message); }

  // Runs the control's Click handler, if it has one.
  void RaiseClick(std::string_view control);

 private:
  Status Build();

  const FormLayout& layout_;
  RunTime& run_time_;
  Platform& platform_;
  std::unique_ptr<Window> window_;
  std::vector<std::shared_ptr<Label>> labels_;
  bool visible_ = false;
};

}  // namespace forms
