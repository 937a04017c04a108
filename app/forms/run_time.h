#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "app/forms/form.h"

namespace forms {

// The project description: all that the run time knows of a program.
struct Project {
  std::string_view program_name;
  std::string_view project_name;
  std::string_view help_file;
  std::string_view product_name;
  std::span<const FormLayout* const> forms;
  std::string_view start_up_form;
  // Asked after each event, once its handler has run to its end. Nothing else ends the program,
  // short of a run-time error.
  bool (*ends_program)(const Event& event);
};

class RunTime {
 public:
  RunTime(const Project& project, Platform& platform) : project_(project), platform_(platform) {}

  // Shows the start-up form and delivers events until the program ends. Returns the exit status.
  int Run();

  // The instance in the form's slot, created first if the slot is empty.
  Form& Reach(std::string_view name);

 private:
  void DeliverEvents();
  bool CompletesDoubleClick(const Event& event);
  void Report(std::string_view error);

  const Project& project_;
  Platform& platform_;
  std::map<std::string_view, Form> slots_;
  std::optional<PointerRelease> first_click_;
};

}  // namespace forms
