#include "app/forms/run_time.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace forms {

int RunTime::Run() {
  try {
    Form& start = Reach(project_.start_up_form);
    RaiseIfFailed(start.Show(), start, "Show");
    DeliverEvents();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Report(error.what());
    return EXIT_FAILURE;
  }
}

Form& RunTime::Reach(std::string_view name) {
  const auto layout = std::ranges::find(project_.forms, name, &FormLayout::Name);
  if (layout == project_.forms.end()) {
    throw RunTimeError(Status::UnknownName, project_.project_name, "Project", name);
  }
  return slots_.try_emplace((*layout)->Name, **layout, *this, platform_).first->second;
}

void RunTime::DeliverEvents() {
  while (true) {
    const Event event = platform_.WaitForEvent();
    Form& form = Reach(event.form);
    // An event can still be on its way when its window is hidden.
    if (!form.Visible() || CompletesDoubleClick(event)) {
      continue;
    }
    if (event.kind == Event::Kind::Click) {
      form.RaiseClick(event.control);
    }
    if (project_.ends_program(event)) {
      return;
    }
  }
}

// A double click counts once. Toolkits see to that within one window only, but here the first click
// can put another window's button under the pointer, and the second would skip that window unread.
bool RunTime::CompletesDoubleClick(const Event& event) {
  constexpr std::uint32_t kMilliseconds = 500;
  constexpr int kPixels = 4;
  const std::optional<PointerRelease>& click = event.pointer;
  const bool completes = first_click_ && click &&
                         click->milliseconds - first_click_->milliseconds <= kMilliseconds &&
                         std::abs(click->on_screen.x - first_click_->on_screen.x) <= kPixels &&
                         std::abs(click->on_screen.y - first_click_->on_screen.y) <= kPixels;
  first_click_ = completes ? std::nullopt : click;
  return completes;
}

void RunTime::Report(std::string_view error) {
  const std::string prompt = std::string(error) + " Программа будет закрыта.";
  const std::string line = std::string(project_.program_name) + ": " + prompt + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);  // Windows buffers it when it is redirected
  platform_.ShowMessage(
      {.prompt = prompt, .style = MessageStyle::Error, .title = project_.program_name});
}

}  // namespace forms
