#include "app/course.h"

#include <array>

#include "identity.h"
#include "screens/screens.h"

namespace course {
namespace {

constexpr std::array kForms{&screens::Form1, &screens::Form2, &screens::Form3};

// The user closed the window that is showing, or the finish button's handler has run to its end.
// That no window is visible means nothing: it is so for a moment in every change of step.
bool EndsProgram(const forms::Event& event) {
  return event.kind == forms::Event::Kind::Close ||
         (event.form == "Form3" && event.control == "Command1");
}

}  // namespace

constexpr forms::Project kProject{
    .program_name = identity::kProgramName,
    .project_name = identity::kProductName,
    .help_file = "",
    .product_name = identity::kProductName,
    .forms = kForms,
    .start_up_form = "Form1",
    .ends_program = EndsProgram,
};

}  // namespace course
