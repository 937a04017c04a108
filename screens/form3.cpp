// The capture step: how to take the frame, and the farewell.
#include <array>

#include "app/forms/form.h"
#include "assets/assets.h"
#include "screens/screens.h"

namespace screens {
namespace {

using namespace forms;

// The spelling and every space are the author's, the last space included.
constexpr std::string_view kInstructions =
    "Ну, теперь можно создавать стоп-кадр. сначала откроем левую панель, чтоб было удобно "
    "захватывать (П.2) Затем передвинем ползунок (П.1) на нужное место. Просто нажмите на "
    "кнопку (П.3)и кадр в Вашей папке, которую Вы указали прошлым шагом в П.2 ";

void OnLoad(Form& self) {
  {
    const auto column = self.Control("Label1");
    RaiseIfFailed(column->PutCaption(kInstructions), *column, "Caption");
  }
  Form& settings_step = self.Reach("Form2");
  RaiseIfFailed(settings_step.Hide(), settings_step, "Hide");
}

void OnCommand1Click(Form& self) {
  self.ShowMessage({
      .prompt = "До скорых встреч!",
      .style = MessageStyle::Question,
      .title = "Закрытие",
  });
  Form& capture_step = self.Reach("Form3");
  RaiseIfFailed(capture_step.Hide(), capture_step, "Hide");
}

// clang-format off
constexpr std::array kControls{
    ControlLayout{
        .Name = "Command1", .Class = ControlClass::CommandButton, .TabIndex = 2,
        .Left = 14640_tw, .Top = 12360_tw, .Width = 3015_tw, .Height = 375_tw,
        .Caption = "Завершить курс",
        .Click = OnCommand1Click,
    },
    ControlLayout{
        .Name = "Picture1", .Class = ControlClass::PictureBox, .TabIndex = 0,
        .Left = 120_tw, .Top = 120_tw, .Width = 14295_tw, .Height = 12135_tw,
        .Picture = assets::kCapturePicture,
    },
    ControlLayout{
        .Name = "Label1", .Class = ControlClass::Label, .TabIndex = 1,
        .Left = 14520_tw, .Top = 120_tw, .Width = 3375_tw, .Height = 13335_tw,
        .Caption = "Label1",
        .Font = {.face = "MS Sans Serif", .points = 18, .weight = kBold, .charset = kCyrillic},
    },
};

}  // namespace

constexpr FormLayout Form3{
    .Name = "Form3",
    .Caption = "Захват кадра клавенто",
    .Icon = assets::kCourseIcon,
    .ClientLeft = 465_tw, .ClientTop = 990_tw, .ClientWidth = 17955_tw, .ClientHeight = 13575_tw,
    .Controls = kControls,
    .Load = OnLoad,
};
// clang-format on

}  // namespace screens
