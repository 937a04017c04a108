// The start window: a heading that starts the course when it is clicked.
#include <array>

#include "app/forms/form.h"
#include "assets/assets.h"
#include "screens/screens.h"

namespace screens {
namespace {

using namespace forms;

void OnLabel1Click(Form& self) {
  Form& settings_step = self.Reach("Form2");
  RaiseIfFailed(settings_step.Show(), settings_step, "Show");
}

// clang-format off
constexpr std::array kControls{
    ControlLayout{
        .Name = "Label1", .Class = ControlClass::Label, .TabIndex = 0,
        .Left = 120_tw, .Top = 120_tw, .Width = 4455_tw, .Height = 855_tw,
        .Caption = "Клавенто: Как захватить кадр с фильма?",
        .Font = {.face = "MS Sans Serif", .points = 13.5, .weight = kBold, .charset = kCyrillic},
        .Click = OnLabel1Click,
    },
};

}  // namespace

constexpr FormLayout Form1{
    .Name = "Form1",
    .Caption = "Захват кадра клавенто",
    .Icon = assets::kCourseIcon,
    .ClientLeft = 60_tw, .ClientTop = 450_tw, .ClientWidth = 4680_tw, .ClientHeight = 1020_tw,
    .StartUpPosition = Placement::SystemDefault,
    .Controls = kControls,
};
// clang-format on

}  // namespace screens
