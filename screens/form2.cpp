// The settings step: how to make the player save captured frames as files.
#include <array>

#include "app/forms/form.h"
#include "assets/assets.h"
#include "screens/screens.h"

namespace screens {
namespace {

using namespace forms;

// The spelling and every space are the author's: the runs of spaces steer the line breaks.
constexpr std::string_view kInstructions =
    "Чтобы в Nero show Time захватить кадр нам надо сначала изменить установки, т.к по "
    "умолчанию он захватывает кадр в буфер обмена. 1.Вызовем настройки  (П.1)         "
    "2.Откроем общие настройки ->  захватить кадр        3. (п.3) поставим галку раядом с "
    "Файл...   4.установим, куда надо сохранить кадр (П.2)  Жмем ОК";

void OnLoad(Form& self) {
  {
    const auto column = self.Control("Label3");
    RaiseIfFailed(column->PutCaption(kInstructions), *column, "Caption");
  }
  Form& start_window = self.Reach("Form1");
  RaiseIfFailed(start_window.Hide(), start_window, "Hide");
}

void OnCommand1Click(Form& self) {
  Form& capture_step = self.Reach("Form3");
  RaiseIfFailed(capture_step.Show(), capture_step, "Show");
}

// clang-format off
constexpr std::array kControls{
    ControlLayout{
        .Name = "Command1", .Class = ControlClass::CommandButton, .TabIndex = 4,
        .Left = 15360_tw, .Top = 12240_tw, .Width = 2535_tw, .Height = 375_tw,
        .Caption = "продолжить курс",
        .Click = OnCommand1Click,
    },
    ControlLayout{
        .Name = "Picture1", .Class = ControlClass::PictureBox, .TabIndex = 1,
        .Left = 240_tw, .Top = 600_tw, .Width = 14295_tw, .Height = 12135_tw,
        .Picture = assets::kSettingsPicture,
    },
    ControlLayout{
        .Name = "Label3", .Class = ControlClass::Label, .TabIndex = 3,
        .Left = 14640_tw, .Top = 240_tw, .Width = 3375_tw, .Height = 12375_tw,
        .Caption = "Label3",
        .Font = {.face = "MS Sans Serif", .points = 18, .weight = kBold, .charset = kCyrillic},
    },
    ControlLayout{
        .Name = "Label1", .Class = ControlClass::Label, .TabIndex = 0,
        .Left = 2280_tw, .Top = 120_tw, .Width = 5175_tw, .Height = 375_tw,
        .Caption = "Захватим кадр в nero Show Time.",
        .Font = {.face = "MS Sans Serif", .points = 13.5, .weight = kBold, .charset = kCyrillic},
    },
};

}  // namespace

constexpr FormLayout Form2{
    .Name = "Form2",
    .Caption = "Захват кадра клавенто",
    .Icon = assets::kCourseIcon,
    .ClientLeft = 465_tw, .ClientTop = 990_tw, .ClientWidth = 18150_tw, .ClientHeight = 12840_tw,
    .Controls = kControls,
    .Load = OnLoad,
};
// clang-format on

}  // namespace screens
